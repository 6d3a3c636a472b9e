#ifndef KORMixCurves_h
#define KORMixCurves_h

#include "KORSkillValue.h"

class KORGeoFactory;
class KORNurbsCurve;

// A new NURBS curve on A's knot vector whose poles are a x (pole of A) + b x (pole of B); a
// non-rational curve counts as weight 1 when the other is rational.
class KORMixCurves
{
public:
  virtual ~KORMixCurves() = default;
  // Each run creates a new curve in the factory, never removed by the operator.
  virtual void Run() = 0;
  // The curve of the last Run, null before.
  virtual KORNurbsCurve* GetMixedCurve() const = 0;
};

// b = 1 - a.
KORMixCurves* CreateMixCurves(KORGeoFactory* iFactory, const KORNurbsCurve* iA, const KORNurbsCurve* iB,
                              double iCoefA, KORSkillValue iSkill);
// A null curve or factory raises 0x20003 ("KORMixCurves" with "KORNurbsCurve" or "KORGeoFactory"); B with
// a pole count other than A's and a coefficient that is not finite raise 0x20008. BASIC runs at once.
KORMixCurves* CreateMixCurves(KORGeoFactory* iFactory, const KORNurbsCurve* iA, const KORNurbsCurve* iB,
                              double iCoefA, double iCoefB, KORSkillValue iSkill);
// Deletes the operator (null accepted) and nulls the pointer.
void Remove(KORMixCurves*& ioOperator);

#endif
