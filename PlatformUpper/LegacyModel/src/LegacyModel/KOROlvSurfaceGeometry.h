#ifndef KOROlvSurfaceGeometry_h
#define KOROlvSurfaceGeometry_h

#include <vector>

struct KOROlvElement;

// The surface geometry of elements, shared by the routines: every function answers 0 or a code of
// KOROlvCode and writes its outputs only on success. Parameters are (patch, value) in u and in v: the
// value is local to its patch, except on NURBS surfaces (type 47) where it is global.

bool KOROlvIsSurfaceType(int iType);
int KOROlvSurfacePatches(const KOROlvElement& iElement, int& oPatchesU, int& oPatchesV);
// The defined box (iDefined) or the current box of one patch; KOROlvCode::Unbounded with the
// conventional box for an unbounded plane.
int KOROlvPatchBox(const KOROlvElement& iElement, int iPatchU, int iPatchV, bool iDefined, double* oLow,
                   double* oHigh);
int KOROlvSurfaceLimits(const KOROlvElement& iElement, int* oStartPatches, double* oStart, int* oEndPatches,
                        double* oEnd);
// Selection bits: 1 point; 2 (d/du, d/dv); 4 (d2/du2, d2/dudv, d2/dv2); 8 (the four third derivatives);
// three values per vector.
int KOROlvEvalSurface(const KOROlvElement& iElement, int iPatchU, int iPatchV, double iU, double iV, int iSelection,
                      double* oValues);
// The patches and local values of the support's parameters (u, v) as curves on the surface give them.
int KOROlvSurfaceAt(const KOROlvElement& iElement, double iU, double iV, int* oPatches, double* oLocal);
// 0 open, 1 closed in u, 2 in v, 3 in both.
int KOROlvSurfaceClosure(const KOROlvElement& iElement, int& oKind);
// The description of a Bezier curve (type 3) that is the profile of a surface of revolution turned by
// iAngle about its axis: the iso-parametric curve at u = iAngle.
int KOROlvRevolutionIso(const KOROlvElement& iElement, double iAngle, std::vector<double>& oDescription);
// The kind of a Bezier patch grid: 6 a tabulated cylinder (its rules, of degree 1, equal along each patch
// row and all parallel), 7 another ruled surface, 0 any other grid. For 6 and 7, oProfileAlongU is 1 when
// the rules run along v (the profile along u), else 0, and oRule the first rule (not normalised).
int KOROlvRuledKind(const KOROlvElement& iElement, int& oKind, int& oProfileAlongU, double* oRule);

#endif
