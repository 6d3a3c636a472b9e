#include "KORConstantFilletCrvCrvInit.h"

#include "KORFilletCurveEquation.h"
#include "KORMathConstants.h"
#include "KORMathInterval2D.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSystemXY.h"

#include <cmath>

// On the circle Q(theta) = P + r (U cos theta + V sin theta), the centres seen from the other curve
// at s: F = (Q - c(s)).c'(s), G = |Q - c(s)|^2 - r^2.
class KORConstantFilletCrvCrvInitSystem : public KORMathSystemXY
{
public:
  KORConstantFilletCrvCrvInitSystem(const KORMathVector& iCentre, const KORMathVector& iU, const KORMathVector& iV,
                                    const KORFilletCurveEquation& iCurve, double iRadius)
    : _centre(iCentre), _u(iU), _v(iV), _curve(iCurve), _radius(iRadius)
  {
  }

  const char* IsA() const override { return "KORConstantFilletCrvCrvInitSystem"; }
  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  double EvalF(const double& iTheta, const double& iS) const override
  {
    KORMathVector c;
    KORMathVector d;
    _curve.Eval(iS, 1, c, &d, nullptr);
    return (Circle(iTheta) - c) * d;
  }
  double EvalG(const double& iTheta, const double& iS) const override
  {
    KORMathVector c;
    _curve.Eval(iS, 0, c, nullptr, nullptr);
    return (Circle(iTheta) - c).SquareNorm() - _radius * _radius;
  }
  KORMathVector Circle(double iTheta) const
  {
    return _centre + _radius * (std::cos(iTheta) * _u + std::sin(iTheta) * _v);
  }

private:
  KORMathVector _centre;
  KORMathVector _u;
  KORMathVector _v;
  const KORFilletCurveEquation& _curve;
  double _radius;
};

KORConstantFilletCrvCrvInit::KORConstantFilletCrvCrvInit(double iRadius) : KORConnectInit(4), _radius(iRadius) {}

KORConstantFilletCrvCrvInit::~KORConstantFilletCrvCrvInit() = default;

void KORConstantFilletCrvCrvInit::CircleFrame(const KORMathVector& iTangent, KORMathVector& oU, KORMathVector& oV)
{
  const double length = iTangent.Norm();
  const KORMathVector t = length > 0.0 ? iTangent / length : KORMathVector(0., 0., 1.);
  KORMathVector w = t ^ KORMathVector(1., 0., 0.);
  if (w.SquareNorm() < KORSquareEpsilon)
    w = t ^ KORMathVector(0., 1., 0.);
  oV = w / w.Norm();
  const KORMathVector u = oV ^ t;
  oU = u / u.Norm();
}

void KORConstantFilletCrvCrvInit::Rebuild()
{
  _inits.Reset();
  _system.reset();
  if (_other)
    _system = std::make_unique<KORConstantFilletCrvCrvInitSystem>(_centre, _u, _v, *_other, _radius);
}

void KORConstantFilletCrvCrvInit::SetCircle(const KORMathVector& iPoint, const KORMathVector& iTangent)
{
  _centre = iPoint;
  CircleFrame(iTangent, _u, _v);
  Rebuild();
}

void KORConstantFilletCrvCrvInit::SetOtherCurve(const KORFilletCurveEquation& iCurve, const KORCrvLimits& iLimits)
{
  _other = &iCurve;
  _limits = iLimits;
  Rebuild();
}

long KORConstantFilletCrvCrvInit::Run()
{
  _inits.Reset();
  if (!_system)
    return 0;
  double low = 0.0;
  double high = 0.0;
  _limits.GetExtremities(low, high);
  const double mins[2] = {0.0, low};
  const double maxs[2] = {KOR2PI, high};
  KORMathSetOfPointsND roots(2);
  _system->Solve(KORMathIntervalND(2, mins, maxs), roots);
  for (long k = 0; k < roots.GetNumberOfPoints(); ++k)
  {
    const double* root = roots.GetPoint(k);
    const KORMathVector q = _system->Circle(root[0]);
    const double start[4] = {root[1], q.GetX(), q.GetY(), q.GetZ()};
    _inits.AddPoint(start);
  }
  return 0;
}
