#ifndef KORCreateNoAttribute_h
#define KORCreateNoAttribute_h

class KORTOVAttribute;

// The creation function of the definitions whose class is abstract, or whose instances the outside
// code provides: it creates nothing.
inline KORTOVAttribute* KORCreateNoAttribute() { return nullptr; }

#endif
