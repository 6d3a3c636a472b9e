#include "KORMathTransformation.h"

#include "KORClassNameMacros.h"
#include "KORMath3x3Matrix.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"

#include <algorithm>
#include <cmath>

KORMathTransformation::KORMathTransformation() : KORMathTransformation(KORMath3x3Matrix(), KORMathVector()) {}

KORMathTransformation::KORMathTransformation(double iC0, double iC1, double iC2, double iC3, double iC4, double iC5,
                                             double iC6, double iC7, double iC8, double iC9, double iC10,
                                             double iC11)
  : _c{iC0, iC1, iC2, iC3, iC4, iC5, iC6, iC7, iC8, iC9, iC10, iC11}
{
}

KORMathTransformation::KORMathTransformation(const double iCoefficients[12])
  : KORMathTransformation(iCoefficients[0], iCoefficients[1], iCoefficients[2], iCoefficients[3], iCoefficients[4],
                          iCoefficients[5], iCoefficients[6], iCoefficients[7], iCoefficients[8], iCoefficients[9],
                          iCoefficients[10], iCoefficients[11])
{
}

KORMathTransformation::KORMathTransformation(const KORMath3x3Matrix& iMatrix, const KORMathVector& iTranslation)
{
  for (int column = 0; column < 3; ++column)
    iMatrix.GetColumn(column).GetCoord(_c + 3 * column);
  iTranslation.GetCoord(_c + 9);
}

KORMathTransformation::KORMathTransformation(const KORMathVector& iTranslation)
  : KORMathTransformation(KORMath3x3Matrix(), iTranslation)
{
}

KORMathTransformation::KORMathTransformation(double iAngle, const KORMathLine& iAxis)
{
  // Rodrigues: R = cos I + sin [d]x + (1 - cos) d d^T, then the axis point stays fixed.
  const KORMathDirection& d = iAxis.GetDirection();
  if (d.IsNull())
  {
    *this = KORMathTransformation();
    return;
  }
  const double cosine = std::cos(iAngle);
  const double sine = std::sin(iAngle);
  const KORMath3x3Matrix cross(0., -d.GetZ(), d.GetY(), d.GetZ(), 0., -d.GetX(), -d.GetY(), d.GetX(), 0.);
  const KORMath3x3Matrix rotation =
    KORMath3x3Matrix(cosine) + sine * cross + (1. - cosine) * KORMath3x3Matrix::OuterProduct(d, d);
  const KORMathVector origin = iAxis.GetOrigin() - KORMathO;
  *this = KORMathTransformation(rotation, origin - rotation * origin);
}

KORMathTransformation::KORMathTransformation(const KORMathPoint& iCenter, double iRatio)
  : KORMathTransformation(KORMath3x3Matrix(iRatio), (1. - iRatio) * (iCenter - KORMathO))
{
}

KORMathTransformation::KORMathTransformation(const KORMathAxis& iFrom, const KORMathAxis& iTo)
{
  const KORMath3x3Matrix from(iFrom.GetFirstDirection(), iFrom.GetSecondDirection(), iFrom.GetThirdDirection());
  const KORMath3x3Matrix to(iTo.GetFirstDirection(), iTo.GetSecondDirection(), iTo.GetThirdDirection());
  KORMath3x3Matrix fromInverse;
  if (!from.Inverse(fromInverse))
  {
    *this = KORMathTransformation(KORMath3x3Matrix(0.), iTo.GetOrigin() - KORMathO);
    return;
  }
  const KORMath3x3Matrix linear = to * fromInverse;
  *this = KORMathTransformation(linear, (iTo.GetOrigin() - KORMathO) - linear * (iFrom.GetOrigin() - KORMathO));
}

KORMathTransformation::KORMathTransformation(const float iPlacement[16])
  : KORMathTransformation(iPlacement[0], iPlacement[1], iPlacement[2], iPlacement[4], iPlacement[5], iPlacement[6],
                          iPlacement[8], iPlacement[9], iPlacement[10], iPlacement[12], iPlacement[13], iPlacement[14])
{
}

KORImplementRootIsA(KORMathTransformation)

void KORMathTransformation::GetCoef(double oCoef[12]) const { std::copy(_c, _c + 12, oCoef); }

void KORMathTransformation::SetCoef(const double iCoef[12]) { std::copy(iCoef, iCoef + 12, _c); }

KORMath3x3Matrix KORMathTransformation::GetMatrix() const
{
  return KORMath3x3Matrix(KORMathVector(_c), KORMathVector(_c + 3), KORMathVector(_c + 6));
}

void KORMathTransformation::GetMatrix(KORMath3x3Matrix& oMatrix) const { oMatrix = GetMatrix(); }

KORMathVector KORMathTransformation::GetVector() const { return KORMathVector(_c + 9); }

void KORMathTransformation::GetVector(KORMathVector& oTranslation) const { oTranslation = GetVector(); }

bool KORMathTransformation::Inverse(KORMathTransformation& oInverse) const
{
  KORMath3x3Matrix inverse;
  if (!GetMatrix().Inverse(inverse))
    return false;
  oInverse = KORMathTransformation(inverse, -(inverse * GetVector()));
  return true;
}

bool KORMathTransformation::IsIdentity(double iTolerance) const
{
  return GetMatrix().IsIdentity(iTolerance) && GetVector().Norm() <= iTolerance;
}

bool KORMathTransformation::IsIsometry(double iTolerance) const { return GetMatrix().IsIsometry(iTolerance); }

bool KORMathTransformation::IsScaling(double& oRatio, double iTolerance) const
{
  double ratio = 1.;
  oRatio = 1.;
  if (!GetMatrix().IsScaling(ratio, iTolerance) || GetVector().Norm() > iTolerance)
    return false;
  oRatio = ratio;
  return true;
}

bool KORMathTransformation::IsScaling(KORMathPoint& oCenter, double& oRatio, double iTolerance) const
{
  double ratio = 1.;
  oRatio = 1.;
  if (!GetMatrix().IsScaling(ratio, iTolerance))
    return false;
  const KORMathVector translation = GetVector();
  if (std::fabs(ratio - 1.) <= iTolerance)
  {
    if (translation.Norm() > iTolerance)
      return false;
    oCenter = KORMathO;
  }
  else
    oCenter = KORMathO + translation / (1. - ratio);
  oRatio = ratio;
  return true;
}

bool KORMathTransformation::IsSimilitude(double& oRatio, double iTolerance) const
{
  return GetMatrix().IsSimilitude(oRatio, iTolerance);
}

bool KORMathTransformation::IsRotation(KORMathLine& oAxis, double& oAngle, double iTolerance) const
{
  const KORMath3x3Matrix matrix = GetMatrix();
  if (!matrix.IsIsometry(iTolerance) || matrix.Determinant() < 0. || matrix.IsIdentity(iTolerance))
    return false;
  const double trace = matrix.GetCoef(0, 0) + matrix.GetCoef(1, 1) + matrix.GetCoef(2, 2);
  const double cosine = std::clamp(0.5 * (trace - 1.), -1., 1.);
  // (M + M^T) / 2 - cos I = (1 - cos) d d^T: its largest column gives the axis up to its sign,
  // which the skew part (2 sin [d]x) then fixes.
  const KORMath3x3Matrix symmetric = 0.5 * (matrix + matrix.Transpose()) - KORMath3x3Matrix(cosine);
  KORMathVector axis;
  for (int column = 0; column < 3; ++column)
    if (symmetric.GetColumn(column).SquareNorm() > axis.SquareNorm())
      axis = symmetric.GetColumn(column);
  const KORMathVector skew(matrix.GetCoef(2, 1) - matrix.GetCoef(1, 2), matrix.GetCoef(0, 2) - matrix.GetCoef(2, 0),
                           matrix.GetCoef(1, 0) - matrix.GetCoef(0, 1));
  if (axis * skew < 0.)
    axis = -axis;
  const KORMathDirection direction(axis);
  const double sine = 0.5 * (skew * direction);
  const double angle = std::atan2(std::max(sine, 0.), cosine);

  // A translation along the axis makes a screw motion.
  const KORMathVector translation = GetVector();
  if (std::fabs(translation * direction) > iTolerance * std::max(translation.Norm(), 1.))
    return false;
  // The fixed point nearest the origin: (t_perp + cot(angle / 2) d ^ t) / 2.
  const KORMathVector across = translation - (translation * direction) * direction;
  const KORMathPoint center = KORMathO + 0.5 * (across + (direction ^ translation) / std::tan(0.5 * angle));
  oAxis = KORMathLine(center, direction);
  oAngle = angle;
  return true;
}

void KORMathTransformation::Apply(const double* iXYZ, double* oXYZ) const
{
  // About the origin, as a point is: O + ((x c0 + y c3 + z c6) + t) per coordinate.
  const double origin[3] = {KORMathO.GetX(), KORMathO.GetY(), KORMathO.GetZ()};
  const double v[3] = {iXYZ[0] - origin[0], iXYZ[1] - origin[1], iXYZ[2] - origin[2]};
  for (int d = 0; d < 3; ++d)
    oXYZ[d] = origin[d] + (((v[0] * _c[d] + v[1] * _c[3 + d]) + v[2] * _c[6 + d]) + _c[9 + d]);
}

KORMathPoint KORMathTransformation::Apply(const KORMathPoint& iPoint) const
{
  const double xyz[3] = {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()};
  double moved[3];
  Apply(xyz, moved);
  return KORMathPoint(moved[0], moved[1], moved[2]);
}

KORMathVector KORMathTransformation::Apply(const KORMathVector& iVector) const
{
  return iVector.GetX() * KORMathVector(_c) + iVector.GetY() * KORMathVector(_c + 3) +
         iVector.GetZ() * KORMathVector(_c + 6);
}

KORMathTransformation operator*(const KORMathTransformation& iFirst, const KORMathTransformation& iSecond)
{
  return KORMathTransformation(iFirst.GetMatrix() * iSecond.GetMatrix(),
                               iFirst.Apply(iSecond.GetVector()) + iFirst.GetVector());
}

KORMathPoint operator*(const KORMathTransformation& iT, const KORMathPoint& iPoint) { return iT.Apply(iPoint); }

KORMathVector operator*(const KORMathTransformation& iT, const KORMathVector& iVector) { return iT.Apply(iVector); }

KORMathDirection operator*(const KORMathTransformation& iT, const KORMathDirection& iDirection)
{
  return KORMathDirection(iT.Apply(static_cast<const KORMathVector&>(iDirection)));
}

KORMathPlane operator*(const KORMathTransformation& iT, const KORMathPlane& iPlane)
{
  return KORMathPlane(iT.Apply(iPlane.GetOrigin()), iT.Apply(static_cast<const KORMathVector&>(iPlane.GetFirstDirection())),
                      iT.Apply(static_cast<const KORMathVector&>(iPlane.GetSecondDirection())));
}

KORMathAxis operator*(const KORMathTransformation& iT, const KORMathAxis& iAxis)
{
  return KORMathAxis(iT.Apply(iAxis.GetOrigin()), iT.Apply(static_cast<const KORMathVector&>(iAxis.GetFirstDirection())),
                     iT.Apply(static_cast<const KORMathVector&>(iAxis.GetSecondDirection())),
                     iT.Apply(static_cast<const KORMathVector&>(iAxis.GetThirdDirection())));
}

KORMathLine operator*(const KORMathTransformation& iT, const KORMathLine& iLine)
{
  return KORMathLine(iT.Apply(iLine.GetOrigin()), iT.Apply(iLine.GetVector()));
}

KORMathBox operator*(const KORMathTransformation& iT, const KORMathBox& iBox)
{
  KORMathBox image;
  if (iBox.IsEmpty())
    return image;
  KORMathPoint corners[8];
  iBox.GetCorners(corners);
  for (const KORMathPoint& corner : corners)
    image.AddInside(iT.Apply(corner));
  return image;
}
