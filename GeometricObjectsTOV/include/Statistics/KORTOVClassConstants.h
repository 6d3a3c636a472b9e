#ifndef KORTOVClassConstants_h
#define KORTOVClassConstants_h

// Constants of a pooled class of the modeler, declared beside the class as <Class>Constants:
// persistent type number (what GetType returns and the stream carries; 0 for a class that carries
// only the pool), geometric type code (IsATypeOf) and blocks per chunk of the class pool.
// KORImplementTOVClass and KORImplementTOVPool (KORTOVClassTailImpl.h) read them and register them with
// the classes of the build (KORTOVClassSizes.h).
struct KORTOVClassConstants
{
  const char* className;
  int typeNumber;
  unsigned int typeCode;
  int blocksPerChunk;
};

#endif
