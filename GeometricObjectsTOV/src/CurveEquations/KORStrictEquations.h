#ifndef KORStrictEquations_h
#define KORStrictEquations_h

#include "KORGeoThrow.h"
#include "KORGeometryTOV.h"

// The strict equation mode (KORGeometryTOV::KORTOVEquationThrow): equations are read only between
// Lock and Unlock of their curve, and cleared only outside; a breach raises the internal error 16
// "GeoObInOpenEquation".
inline bool KORIsEquationModeStrict() { return KORGeometryTOV::KORTOVEquationThrow != 0; }

[[noreturn]] inline void KORRaiseOpenEquation() { KORGeoThrowIntError(16, "GeoObInOpenEquation"); }

#endif
