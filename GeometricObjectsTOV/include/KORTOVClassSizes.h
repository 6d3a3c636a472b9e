#ifndef KORTOVClassSizes_h
#define KORTOVClassSizes_h

// Instance sizes of the modeler's classes, registered by their class tails when the library is loaded
// (KORTOVClassTail.h); the size statistics read them.

// Records the size of a class; the first registration of a name is kept. Returns 0.
int KORTOVRegisterClassSize(const char* iClassName, long iSize);
// The registered size of a class, or 0 when no class of that name is in this build.
long KORTOVClassSize(const char* iClassName);

#endif
