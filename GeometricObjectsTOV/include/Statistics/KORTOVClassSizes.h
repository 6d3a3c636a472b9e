#ifndef KORTOVClassSizes_h
#define KORTOVClassSizes_h

struct KORTOVClassConstants;

// Instance sizes and constants of the modeler's classes, registered by their class tails when the
// library is loaded (KORTOVClassTailImpl.h); the size statistics read the sizes, and the tests check the
// pooled classes against the stream vocabulary and the size report.

// Records the size of a class; the first registration of a name is kept. Returns 0.
int KORTOVRegisterClassSize(const char* iClassName, long iSize);
// Records the size of a pooled class and its constants (which live as long as the program); the
// first registration of a name is kept. Returns 0.
int KORTOVRegisterPooledClass(const KORTOVClassConstants& iConstants, long iSize);
// The registered size of a class, or 0 when no class of that name is in this build.
long KORTOVClassSize(const char* iClassName);
// The pooled classes of this build (those of tests included), by class name.
int KORTOVPooledClassCount();
// Null past the end.
const KORTOVClassConstants* KORTOVPooledClass(int iIndex);

#endif
