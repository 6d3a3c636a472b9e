#include "KORMathLine.h"

#include "KORClassNameMacros.h"
#include "KORMathInternal.h"

#include <algorithm>
#include <cmath>

KORMathLine::KORMathLine(const KORMathPoint& iOrigin, const KORMathVector& iVector) : _origin(iOrigin)
{
  SetVector(iVector);
}

KORMathLine::KORMathLine(const KORMathPoint& iStart, const KORMathPoint& iEnd) : KORMathLine(iStart, iEnd - iStart) {}

KORImplementIsA(KORMathLine, KORMathCurve)

KORMathCurve* KORMathLine::Duplicate() const { return new KORMathLine(*this); }

void KORMathLine::SetVector(const KORMathVector& iVector)
{
  _direction = iVector;
  _scale = iVector.Norm();
}

KORMathPoint KORMathLine::EvalPoint(double iParam) const { return _origin + (iParam * _scale) * _direction; }

double KORMathLine::GetParam(const KORMathPoint& iPoint) const
{
  if (_scale == 0. || _direction.IsNull())
    return 0.;
  return ((iPoint - _origin) * _direction) / _scale;
}

int KORMathLine::Project(const KORMathPoint& iPoint, double& oParam) const
{
  if (_scale == 0. || _direction.IsNull())
    return 0;
  oParam = GetParam(iPoint);
  return 1;
}

int KORMathLine::GetParam(const KORMathPoint& iPoint, double* oParams, double iTolerance, double iLow,
                          double iHigh) const
{
  double param = 0.;
  if (!Project(iPoint, param) || iPoint.DistanceTo(EvalPoint(param)) > iTolerance)
    return 0;
  return KORMathAcceptInRange(param, iLow, iHigh, iTolerance / _scale, oParams[0]) ? 1 : 0;
}

double KORMathLine::DistanceTo(const KORMathPoint& iPoint) const { return iPoint.DistanceTo(EvalPoint(GetParam(iPoint))); }

int KORMathLine::DistanceTo(const KORMathLine& iOther, double& oThisParam, double& oOtherParam,
                            double* oDistance) const
{
  const KORMathVector u = GetVector();
  const KORMathVector v = iOther.GetVector();
  const double a = u * u;
  const double c = v * v;
  if (a == 0. || c == 0.)
    return 0;
  const KORMathVector w = _origin - iOther._origin;
  const double b = u * v;
  const double d = u * w;
  const double e = v * w;
  int diagnostic = 1;
  if (u.IsParallel(v))
  {
    oThisParam = 0.;
    oOtherParam = e / c;
    diagnostic = 2;
  }
  else
  {
    const double denominator = a * c - b * b;
    oThisParam = (b * e - c * d) / denominator;
    oOtherParam = (a * e - b * d) / denominator;
  }
  if (oDistance)
    *oDistance = EvalPoint(oThisParam).DistanceTo(iOther.EvalPoint(oOtherParam));
  return diagnostic;
}

KORMathPoint Projection(const KORMathPoint& iPoint, const KORMathLine& iLine, double& oParam)
{
  oParam = iLine.GetParam(iPoint);
  return iLine.EvalPoint(oParam);
}

int Intersect(const KORMathLine& iLine1, const KORMathLine& iLine2, double iLow1, double iHigh1, double iLow2,
              double iHigh2, double iTolerance, double& oParam1, double& oParam2)
{
  double param1 = 0.;
  double param2 = 0.;
  double distance = 0.;
  if (iLine1.DistanceTo(iLine2, param1, param2, &distance) != 1 || distance > iTolerance)
    return 0;
  if (!KORMathAcceptInRange(param1, iLow1, iHigh1, iTolerance / iLine1.GetScale(), param1) ||
      !KORMathAcceptInRange(param2, iLow2, iHigh2, iTolerance / iLine2.GetScale(), param2))
    return 0;
  oParam1 = param1;
  oParam2 = param2;
  return 1;
}
