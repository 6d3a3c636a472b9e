#ifndef KORInterpolPtToNurbsCrv_h
#define KORInterpolPtToNurbsCrv_h

#include "KORSkillValue.h"

class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORMathSetOfPointsND;
class KORNurbsCurve;

// Interpolation of three coordinates (picked by index) of every point of an N-dimensional point set by
// one 3D NURBS form: the piecewise cubic Hermite curve through the points with the set's parameters and
// tangents, on a cubic knot vector with one knot per point, or on an imposed knot vector whose knot
// values are the points' parameters (the result then takes its degree). Two points without an imposed
// knot vector give the segment between them on [0, 1].
class KORInterpolPtToNurbsCrv
{
public:
  virtual ~KORInterpolPtToNurbsCrv() = default;
  virtual void Run() = 0;
  // Replaces the points and the indices and drops an imposed knot vector.
  virtual void SetGlobalPoints(const KORMathSetOfPointsND* iPoints, const long& iIndex1, const long& iIndex2,
                               const long& iIndex3) = 0;
  // A copy of the knot vector is held; its knot values are the points' parameters, in order.
  virtual void SetImposedKnotVector(const KORKnotVector* iKnots) = 0;
  // The result as a curve of the factory, created at the first call and refilled at the later ones;
  // null before a Run.
  virtual KORNurbsCurve* GetNurbsCurve() = 0;
  // A new copy of the result, owned by the caller; null before a Run.
  virtual KORFrFNurbsMultiForm* GetNurbsMultiForm() const = 0;
};

// The interpolation of coordinates iIndex1, iIndex2, iIndex3 of the points; BASIC runs it at once.
KORInterpolPtToNurbsCrv* CreateInterpolPtToNurbsCrv(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints,
                                                    const long& iIndex1, const long& iIndex2, const long& iIndex3,
                                                    KORSkillValue iSkill);
// Deletes the operator and nulls the pointer; a null pointer is left alone.
void Remove(KORInterpolPtToNurbsCrv*& ioOperator);

#endif
