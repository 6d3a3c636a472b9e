#ifndef KORFrFCurvePoles_h
#define KORFrFCurvePoles_h

#include "KORKnotVector.h"
#include "KORMathPoint.h"
#include "KORNurbsCurve.h"
#include "KORPNurbs.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include "KORSkillValue.h"

#include <cmath>
#include <memory>

// The poles of the NURBS curve or of the p-NURBS (u, v, 0) that the curve operators change in
// place, ranked from 1. Exactly one of the two curves is set.
class KORFrFCurvePoles
{
public:
  KORFrFCurvePoles(KORNurbsCurve* iCurve, KORPNurbs* iPCurve) : _curve(iCurve), _pcurve(iPCurve) {}

  long Dimension() const { return _curve ? 3 : 2; }
  const KORKnotVector* Knots() const { return _curve ? _curve->GetKnotVector() : _pcurve->GetKnotVector(); }
  long Count() const
  {
    const KORKnotVector* knots = Knots();
    return knots ? knots->GetNumberOfControlPoints() : 0;
  }
  KORMathPoint Get(long iIndex) const
  {
    if (_curve)
    {
      KORMathPoint pole;
      _curve->GetOneControlPoint(iIndex, pole);
      return pole;
    }
    KORSurParam uv;
    _pcurve->GetOneControlPoint(iIndex, uv);
    return KORMathPoint(uv.GetParamU(), uv.GetParamV(), 0.0);
  }
  // A p-NURBS takes the first two coordinates as (u, v) on its support.
  void Set(long iIndex, const KORMathPoint& iPole) const
  {
    if (_curve)
    {
      _curve->SetOneControlPoint(iIndex, iPole);
      return;
    }
    KORSurParam uv;
    _pcurve->GetSurface()->CreateParam(iPole.GetX(), iPole.GetY(), uv);
    _pcurve->SetOneControlPoint(iIndex, uv);
  }

private:
  KORNurbsCurve* _curve;
  KORPNurbs* _pcurve;
};

inline bool KORFrFIsFinitePoint(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

// Hands the new operator over after running it when the skill is BASIC; a failing run frees it.
template <class TOperator> TOperator* KORFrFRunIfBasic(TOperator* iOperator, KORSkillValue iSkill)
{
  std::unique_ptr<TOperator> guard(iOperator);
  if (iSkill == BASIC)
    guard->Run();
  return guard.release();
}

#endif
