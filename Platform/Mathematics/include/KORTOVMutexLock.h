#ifndef KORTOVMutexLock_h
#define KORTOVMutexLock_h

class KORTOVMutex;

// Holds a KORTOVMutex for a scope when the thread manager's mode is on. The mode is read once, at
// construction, and the release follows that reading, so a change of mode inside the scope cannot
// unbalance the mutex.
class KORTOVMutexLock
{
public:
  explicit KORTOVMutexLock(KORTOVMutex& ioMutex);
  ~KORTOVMutexLock();
  KORTOVMutexLock(const KORTOVMutexLock&) = delete;
  KORTOVMutexLock& operator=(const KORTOVMutexLock&) = delete;

  // 1 when the mutex was taken.
  int IsLocked() const { return _mutex ? 1 : 0; }

private:
  KORTOVMutex* _mutex = nullptr;
};

#endif
