#ifndef KORMatchCurve_h
#define KORMatchCurve_h

#include "KORCrvParam.h"
#include "KORSkillValue.h"

class KORCurve;
class KORGeoFactory;
class KORPoint;
class KORPointOnCurve;

// Moves one end of a NURBS curve onto a reference: a point (position only) or a point of a reference
// curve, with tangent or curvature continuity to that curve; optionally the change is spread along the
// curve by the free-form solver. The curve is changed in place.
class KORMatchCurve
{
public:
  virtual ~KORMatchCurve() = default;

  virtual void Run() = 0;
  // The end of the curve that moves; a point on another curve makes that curve the one modified.
  virtual void SetLimitPoint(const KORPointOnCurve* iLimit) = 0;
  // A point on a curve also gives the reference curve and parameter.
  virtual void SetReferencePoint(KORPoint* iPoint) = 0;
  // Raises 0x2000c when no reference curve is known.
  virtual void SetReferenceCurveParam(KORCrvParam iParam) = 0;
  // 1 position, 2 tangent, 3 curvature.
  virtual void SetTransitionContinuity(long iContinuity) = 0;
  virtual long GetTransitionContinuity() const = 0;
  // Poles held at the other end when propagating.
  virtual void SetOppositeConstraint(long iCount) = 0;
  virtual long GetOppositeConstraint() const = 0;
  virtual void SetTangencyRatio(double iRatio) = 0;
  virtual double GetTangencyRatio() const = 0;
  virtual void SetPropagation(long iPropagation) = 0;
  virtual long GetPropagation() const = 0;
  virtual void SetTangentOrientation(long iOrientation) = 0;
  virtual long GetTangentOrientation() const = 0;
};

// Null arguments raise 0x20003 ("KORMatchCurve" and "KORPointOnCurve", "KORGeoFactory", "KORPoint",
// then "KORCurve"); a curve that is not a NURBS curve raises 0x2000c. BASIC runs at once.
KORMatchCurve* CreateMatchCurve(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                                const KORCurve* iReferenceCurve, KORCrvParam iReferenceParam, KORSkillValue iSkill);
KORMatchCurve* CreateMatchCurve(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                                KORPoint* iReferencePoint, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORMatchCurve*& ioOperator);

#endif
