#include "KORRollingEdgeEquationCrvPln.h"

#include "KORSurLimits.h"
#include "KORSurface.h"

KORRollingEdgeEquationCrvPln::KORRollingEdgeEquationCrvPln(KORCurve* iCurve, KORSurface* iPlane, long iOrientation,
                                                           double iRadius)
  : KORRollingEdgeEquation(iCurve, iPlane, iOrientation, iRadius, true)
{
  // The plane is affine in (u, v): its point and partials at the origin of the parameters give it all.
  const KORFilletSupportEquation plane(iPlane);
  KORFilletSupportEquation::Jet jet;
  plane.Eval(0.0, 0.0, 0, jet);
  _normal = jet.normal;
  _u = jet.su;
  _v = jet.sv;
  const double reach = plane.GetOffset() + iOrientation * iRadius;
  _origin = KORMathVector(jet.point.GetX(), jet.point.GetY(), jet.point.GetZ()) + reach * _normal;
}

std::unique_ptr<KORRollingEdgeEquation> KORRollingEdgeEquationCrvPln::CreateFresh() const
{
  return std::make_unique<KORRollingEdgeEquationCrvPln>(GetCurve(), GetSurface(), GetOrientation(), GetRadius());
}

bool KORRollingEdgeEquationCrvPln::EvalCentre(double iU, double iV, int, Centre& oCentre) const
{
  oCentre.p = _origin + iU * _u + iV * _v;
  oCentre.pu = _u;
  oCentre.pv = _v;
  oCentre.su = _u;
  oCentre.sv = _v;
  oCentre.normal = _normal;
  oCentre.contact = oCentre.p - (GetOrientation() * GetRadius()) * _normal;
  return true;
}
