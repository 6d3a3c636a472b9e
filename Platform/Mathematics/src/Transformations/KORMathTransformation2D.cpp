#include "KORMathTransformation2D.h"

#include "KORClassNameMacros.h"
#include "KORMathPoint2D.h"

#include <algorithm>
#include <cmath>

KORMathTransformation2D::KORMathTransformation2D(double iA, double iB, double iC, double iD, double iE, double iF)
  : _a(iA), _b(iB), _c(iC), _d(iD), _e(iE), _f(iF)
{
}

KORMathTransformation2D::KORMathTransformation2D(const KORMathPoint2D& iCenter, double iAngle,
                                                 KORMathTransfoType iType)
  : _a(std::cos(iAngle)), _b(std::sin(iAngle)), _c(-_b), _d(_a), _type(iType)
{
  // The centre stays fixed: t = C - R C.
  _e = iCenter.GetX() - (_a * iCenter.GetX() + _c * iCenter.GetY());
  _f = iCenter.GetY() - (_b * iCenter.GetX() + _d * iCenter.GetY());
}

KORImplementRootIsA(KORMathTransformation2D)

void KORMathTransformation2D::GetCoef(double oCoef[6]) const
{
  const double coefficients[6] = {_a, _b, _c, _d, _e, _f};
  std::copy(coefficients, coefficients + 6, oCoef);
}

void KORMathTransformation2D::SetCoef(const double iCoef[6])
{
  *this = KORMathTransformation2D(iCoef[0], iCoef[1], iCoef[2], iCoef[3], iCoef[4], iCoef[5]);
}

int KORMathTransformation2D::SetFromPoints(const KORMathPoint2D iFrom[3], const KORMathPoint2D iTo[3])
{
  // The map of the source frame (P0; P1 - P0, P2 - P0) onto the image frame.
  const KORMathTransformation2D source(iFrom[1].GetX() - iFrom[0].GetX(), iFrom[1].GetY() - iFrom[0].GetY(),
                                       iFrom[2].GetX() - iFrom[0].GetX(), iFrom[2].GetY() - iFrom[0].GetY(),
                                       iFrom[0].GetX(), iFrom[0].GetY());
  const KORMathTransformation2D image(iTo[1].GetX() - iTo[0].GetX(), iTo[1].GetY() - iTo[0].GetY(),
                                      iTo[2].GetX() - iTo[0].GetX(), iTo[2].GetY() - iTo[0].GetY(), iTo[0].GetX(),
                                      iTo[0].GetY());
  KORMathTransformation2D sourceInverse;
  if (!source.Inverse(sourceInverse))
    return 0;
  *this = image * sourceInverse;
  return 1;
}

bool KORMathTransformation2D::Inverse(KORMathTransformation2D& oInverse) const
{
  const double determinant = Determinant();
  if (determinant == 0. || std::fabs(determinant) <= KOREpsg * std::hypot(_a, _b) * std::hypot(_c, _d))
    return false;
  const double a = _d / determinant;
  const double b = -_b / determinant;
  const double c = -_c / determinant;
  const double d = _a / determinant;
  oInverse = KORMathTransformation2D(a, b, c, d, -(a * _e + c * _f), -(b * _e + d * _f));
  return true;
}

bool KORMathTransformation2D::IsIdentity(double iTolerance) const
{
  return std::max({std::fabs(_a - 1.), std::fabs(_b), std::fabs(_c), std::fabs(_d - 1.)}) <= iTolerance &&
         std::hypot(_e, _f) <= iTolerance;
}

bool KORMathTransformation2D::IsIsometry(double iTolerance) const
{
  double ratio = 1.;
  return IsSimilitude(ratio, iTolerance) && std::fabs(std::fabs(ratio) - 1.) <= iTolerance;
}

bool KORMathTransformation2D::IsScaling(double& oRatio, double iTolerance) const
{
  oRatio = 1.;
  const double ratio = 0.5 * (_a + _d);
  const double deviation = std::max({std::fabs(_a - ratio), std::fabs(_d - ratio), std::fabs(_b), std::fabs(_c)});
  if (deviation > iTolerance * std::max(std::fabs(ratio), 1.) || std::hypot(_e, _f) > iTolerance)
    return false;
  oRatio = ratio;
  return true;
}

bool KORMathTransformation2D::IsSimilitude(double& oRatio, double iTolerance) const
{
  oRatio = 1.;
  // A map declared affine is taken as the similitude of the same area scale and handedness.
  if (_type == KORMathTransfoAffine)
  {
    const double det = Determinant();
    if (det == 0.)
      return false;
    oRatio = det < 0. ? -std::sqrt(-det) : std::sqrt(det);
    return true;
  }
  // Columns (a, b) and (c, d) of equal length and orthogonal.
  const double first = _a * _a + _b * _b;
  const double second = _c * _c + _d * _d;
  const double squareRatio = 0.5 * (first + second);
  if (squareRatio == 0. ||
      std::max(std::fabs(first - second), 2. * std::fabs(_a * _c + _b * _d)) > iTolerance * squareRatio)
    return false;
  const double ratio = std::sqrt(squareRatio);
  oRatio = Determinant() < 0. ? -ratio : ratio;
  return true;
}

int KORMathTransformation2D::SetType(KORMathTransfoType iType, double iTolerance)
{
  double ratio = 1.;
  if (iType == KORMathTransfoRotation && !(IsIsometry(iTolerance) && Determinant() > 0.))
    return 0;
  if (iType == KORMathTransfoSimilitude && !IsSimilitude(ratio, iTolerance))
    return 0;
  if (iType == KORMathTransfoRotation || iType == KORMathTransfoSimilitude)
  {
    // The nearest exact form: direct (a, b, -b, a) or mirror (a, b, b, -a), scaled to the ratio.
    const bool direct = Determinant() > 0.;
    double a = direct ? 0.5 * (_a + _d) : 0.5 * (_a - _d);
    double b = direct ? 0.5 * (_b - _c) : 0.5 * (_b + _c);
    const double scale = (iType == KORMathTransfoRotation ? 1. : std::fabs(ratio)) / std::hypot(a, b);
    a *= scale;
    b *= scale;
    _a = a;
    _b = b;
    _c = direct ? -b : b;
    _d = direct ? a : -a;
  }
  _type = iType;
  return 1;
}

KORMathPoint2D KORMathTransformation2D::Apply(const KORMathPoint2D& iPoint) const
{
  return KORMathPoint2D(_a * iPoint.GetX() + _c * iPoint.GetY() + _e, _b * iPoint.GetX() + _d * iPoint.GetY() + _f);
}

KORMathVector2D KORMathTransformation2D::Apply(const KORMathVector2D& iVector) const
{
  return KORMathVector2D(_a * iVector.GetX() + _c * iVector.GetY(), _b * iVector.GetX() + _d * iVector.GetY());
}

bool KORMathTransformation2D::operator==(const KORMathTransformation2D& iOther) const
{
  return _a == iOther._a && _b == iOther._b && _c == iOther._c && _d == iOther._d && _e == iOther._e &&
         _f == iOther._f;
}

KORMathTransformation2D operator*(const KORMathTransformation2D& iFirst, const KORMathTransformation2D& iSecond)
{
  double first[6];
  double second[6];
  iFirst.GetCoef(first);
  iSecond.GetCoef(second);
  const KORMathVector2D column1 = iFirst.Apply(KORMathVector2D(second[0], second[1]));
  const KORMathVector2D column2 = iFirst.Apply(KORMathVector2D(second[2], second[3]));
  const KORMathPoint2D translation = iFirst.Apply(KORMathPoint2D(second[4], second[5]));
  return KORMathTransformation2D(column1.GetX(), column1.GetY(), column2.GetX(), column2.GetY(), translation.GetX(),
                                 translation.GetY());
}

KORMathPoint2D operator*(const KORMathTransformation2D& iT, const KORMathPoint2D& iPoint) { return iT.Apply(iPoint); }

KORMathVector2D operator*(const KORMathTransformation2D& iT, const KORMathVector2D& iVector)
{
  return iT.Apply(iVector);
}
