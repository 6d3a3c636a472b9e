#ifndef KORComputeDu2Dv2_h
#define KORComputeDu2Dv2_h

class KORMathVector;
class KORSurParam;
class KORSurface;

// The mixed fourth derivative d4S/du2dv2 of the surface at the parameter, from the equations of the
// patch that holds it (in its local coordinates): exact for polynomial and rational patches, by
// differences of step 1e-4 otherwise, the stencils centred iShiftU steps away in u and iShiftV steps
// in v so that a caller near a border keeps them inside the domain. Null for planes, cylinders,
// cones and tabulated cylinders, which have none.
void KORComputeDu2Dv2(const KORSurface* iSurface, const KORSurParam* iParam, KORMathVector& oResult, long iShiftU,
                      long iShiftV);

#endif
