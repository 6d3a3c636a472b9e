#include "KORMathPlane.h"

#include "KORClassNameMacros.h"
#include "KORMathFrame.h"
#include "KORMathInternal.h"
#include "KORMathLine.h"

#include <algorithm>
#include <cmath>

const KORMathPlane KORMathOIJ(KORMathO, KORMathI, KORMathJ);
const KORMathPlane KORMathOJK(KORMathO, KORMathJ, KORMathK);
const KORMathPlane KORMathOKI(KORMathO, KORMathK, KORMathI);

KORMathPlane::KORMathPlane() : KORMathPlane(KORMathO, KORMathI, KORMathJ) {}

KORMathPlane::KORMathPlane(const KORMathPoint& iOrigin, const KORMathVector& iFirst, const KORMathVector& iSecond)
  : _origin(iOrigin)
{
  SetDirections(iFirst, iSecond);
}

KORMathPlane::KORMathPlane(const KORMathPoint& iP0, const KORMathPoint& iP1, const KORMathPoint& iP2)
  : KORMathPlane(iP0, iP1 - iP0, iP2 - iP0)
{
}

KORMathPlane::KORMathPlane(const KORMathPoint& iOrigin, const KORMathVector& iNormal) : _origin(iOrigin)
{
  const KORMathDirection normal = iNormal.IsNull() ? KORMathK : KORMathDirection(iNormal);
  const KORMathDirection first = KORMathAnyOrthogonal(normal);
  SetDirections(first, normal ^ first);
}

KORImplementRootIsA(KORMathPlane)

void KORMathPlane::GetDirections(KORMathDirection& oFirst, KORMathDirection& oSecond) const
{
  oFirst = _first;
  oSecond = _second;
}

void KORMathPlane::SetDirections(const KORMathVector& iFirst, const KORMathVector& iSecond)
{
  KORMathOrthonormalize(iFirst, iSecond, _first, _second);
  _normal = _first ^ _second;
}

KORMathPoint KORMathPlane::EvalPoint(double iU, double iV) const { return _origin + iU * _first + iV * _second; }

void KORMathPlane::Project(const KORMathPoint& iPoint, double& oU, double& oV) const
{
  const KORMathVector w = iPoint - _origin;
  oU = w * _first;
  oV = w * _second;
}

KORMathPoint KORMathPlane::Project(const KORMathPoint& iPoint) const
{
  return iPoint - Distance(iPoint) * _normal;
}

double KORMathPlane::Distance(const KORMathPoint& iPoint) const { return (iPoint - _origin) * _normal; }

void Projection(const KORMathPoint& iPoint, const KORMathPlane& iPlane, double& oU, double& oV)
{
  iPlane.Project(iPoint, oU, oV);
}

KORMathPoint Projection(const KORMathPoint& iPoint, const KORMathPlane& iPlane) { return iPlane.Project(iPoint); }

double Distance(const KORMathPoint& iPoint, const KORMathPlane& iPlane) { return iPlane.Distance(iPoint); }

int Intersect(const KORMathPlane& iPlane1, const KORMathPlane& iPlane2, KORMathLine& oLine)
{
  const KORMathDirection& n1 = iPlane1.GetNormal();
  const KORMathDirection& n2 = iPlane2.GetNormal();
  if (n1.IsParallel(n2))
  {
    const double size = (iPlane1.GetOrigin() - KORMathO).Norm() + (iPlane2.GetOrigin() - KORMathO).Norm();
    const double tolerance = std::max(KORMathRelativeTolerance * size, KOREpsg);
    return std::fabs(iPlane1.Distance(iPlane2.GetOrigin())) <= tolerance ? 2 : 0;
  }
  // The point of the line nearest the first origin is O1 + a N1 + b N2.
  const KORMathVector direction = n1 ^ n2;
  const double c = n1 * n2;
  const double e = -iPlane2.Distance(iPlane1.GetOrigin());
  const double b = e / direction.SquareNorm();
  const double a = -c * b;
  oLine = KORMathLine(iPlane1.GetOrigin() + a * n1 + b * n2, KORMathDirection(direction));
  return 1;
}

int Intersect(const KORMathPlane& iPlane, const KORMathLine& iLine, double& oLineParam, double& oU, double& oV)
{
  const KORMathDirection& normal = iPlane.GetNormal();
  if (iLine.GetScale() == 0. || iLine.GetDirection().IsOrthogonal(normal))
    return 0;
  oLineParam = -iPlane.Distance(iLine.GetOrigin()) / (iLine.GetVector() * normal);
  iPlane.Project(iLine.EvalPoint(oLineParam), oU, oV);
  return 1;
}
