#include "KORMathVector.h"

#include "KORClassNameMacros.h"


#include <algorithm>
#include <cmath>

KORMathVector::KORMathVector(const double iCoord[3]) : _x(iCoord[0]), _y(iCoord[1]), _z(iCoord[2]) {}

KORImplementRootIsA(KORMathVector)

void KORMathVector::GetCoord(double& oX, double& oY, double& oZ) const
{
  oX = _x;
  oY = _y;
  oZ = _z;
}

void KORMathVector::GetCoord(double oCoord[3]) const { GetCoord(oCoord[0], oCoord[1], oCoord[2]); }

void KORMathVector::SetCoord(double iX, double iY, double iZ)
{
  _x = iX;
  _y = iY;
  _z = iZ;
}

void KORMathVector::SetCoord(const double iCoord[3]) { SetCoord(iCoord[0], iCoord[1], iCoord[2]); }

double KORMathVector::Norm() const { return std::sqrt(SquareNorm()); }

double KORMathVector::Normalize()
{
  const double norm = Norm();
  if (norm > 0.)
  {
    _x /= norm;
    _y /= norm;
    _z /= norm;
  }
  return norm;
}

void KORMathVector::OrthoComponents(const KORMathVector& iAxis, KORMathVector& oAlong,
                                    KORMathVector& oOrthogonal) const
{
  const double axisSquareNorm = iAxis.SquareNorm();
  oAlong = axisSquareNorm > 0. ? ((*this * iAxis) / axisSquareNorm) * iAxis : KORMathVector();
  oOrthogonal = *this - oAlong;
}

bool KORMathVector::IsParallel(const KORMathVector& iOther, double iTolerance) const
{
  return (*this ^ iOther).Norm() <= iTolerance * Norm() * iOther.Norm();
}

bool KORMathVector::IsOrthogonal(const KORMathVector& iOther, double iTolerance) const
{
  return std::fabs(*this * iOther) <= iTolerance * Norm() * iOther.Norm();
}

double KORMathVector::GetAngleTo(const KORMathVector& iOther) const
{
  return std::atan2((*this ^ iOther).Norm(), *this * iOther);
}

double KORMathVector::GetAngleTo(const KORMathVector& iOther, const KORMathVector& iReference) const
{
  const double angle = GetAngleTo(iOther);
  if (((*this ^ iOther) * iReference) >= 0. || angle == 0.)
    return angle;
  return KOR2PI - angle;
}

double KORMathVector::AngleTo(const KORMathVector& iOther) const { return GetAngleTo(iOther) * KORRadianToDegree; }

double KORMathVector::AngleTo(const KORMathVector& iOther, const KORMathVector& iReference) const
{
  const double angle = GetAngleTo(iOther, iReference);
  return (angle > KORPI ? angle - KOR2PI : angle) * KORRadianToDegree;
}

KORMathVector& KORMathVector::operator+=(const KORMathVector& iOther) { return *this = *this + iOther; }
KORMathVector& KORMathVector::operator-=(const KORMathVector& iOther) { return *this = *this - iOther; }
KORMathVector& KORMathVector::operator*=(double iFactor) { return *this = iFactor * *this; }
KORMathVector& KORMathVector::operator/=(double iDivisor) { return *this = *this / iDivisor; }

double KORVectorNorm3D(const double iVector[3]) { return KORMathVector(iVector).Norm(); }
double KORVectorNorm3D(const KORMathVector& iVector) { return iVector.Norm(); }
