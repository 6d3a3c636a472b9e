#ifndef KORTOVThreadManager_h
#define KORTOVThreadManager_h

// The process-wide switch of mutual exclusion in the modeler: locks are taken only while _mode is
// non-zero. Set it before the threads start; each locking call reads it once.
class KORTOVThreadManager
{
public:
  static int _mode;
};

#endif
