#include "KORMathNonLinearTransformation.h"

#include "KORClassNameMacros.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace
{
constexpr double Unbounded = std::numeric_limits<double>::infinity();

// The matrix (by rows) and translation of an affine map, the identity for none.
struct AffineMap3D
{
  double m[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  double t[3] = {0.0, 0.0, 0.0};

  explicit AffineMap3D(const KORMathTransformation* iMap)
  {
    if (!iMap)
      return;
    double coef[12];
    iMap->GetCoef(coef);
    // The coefficients hold the matrix by columns, then the translation.
    for (int i = 0; i < 3; ++i)
    {
      for (int j = 0; j < 3; ++j)
        m[i][j] = coef[3 * j + i];
      t[i] = coef[9 + i];
    }
  }

  void Apply(const double iP[3], double oQ[3]) const
  {
    for (int i = 0; i < 3; ++i)
      oQ[i] = m[i][0] * iP[0] + m[i][1] * iP[1] + m[i][2] * iP[2] + t[i];
  }

  KORMathInterval Row(int iRow, const KORMathInterval iP[3]) const
  {
    return m[iRow][0] * iP[0] + m[iRow][1] * iP[1] + m[iRow][2] * iP[2] + t[iRow];
  }
};

std::unique_ptr<KORMathTransformation> CopyOf(const KORMathTransformation* iMap)
{
  return iMap ? std::make_unique<KORMathTransformation>(*iMap) : nullptr;
}

// oC = iA * iB.
void Multiply(const double iA[3][3], const double iB[3][3], double oC[3][3])
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      oC[i][j] = iA[i][0] * iB[0][j] + iA[i][1] * iB[1][j] + iA[i][2] * iB[2][j];
}

int RowOf(int iCoordinate) { return iCoordinate == 2 ? 1 : (iCoordinate == 3 ? 2 : 0); }
} // namespace

KORMathNonLinearTransformation::KORMathNonLinearTransformation(const KORMathNonLinearTransformation& iOther)
  : _planar(iOther._planar), _right(CopyOf(iOther._right.get())), _left(CopyOf(iOther._left.get()))
{
}

KORMathNonLinearTransformation& KORMathNonLinearTransformation::operator=(const KORMathNonLinearTransformation& iOther)
{
  if (this == &iOther)
    return *this;
  _planar = iOther._planar;
  _right = CopyOf(iOther._right.get());
  _left = CopyOf(iOther._left.get());
  return *this;
}

KORMathNonLinearTransformation::~KORMathNonLinearTransformation() = default;

KORImplementRootIsA(KORMathNonLinearTransformation)

long KORMathNonLinearTransformation::GetNumberOfCoefficients(KORMathNonLinearTransfoType iType)
{
  return KORMathNonLinearTransformation2D::GetNumberOfCoefficients(iType);
}

KORMathNonLinearTransformation* KORMathNonLinearTransformation::Duplicate() const
{
  return new KORMathNonLinearTransformation(*this);
}

void KORMathNonLinearTransformation::ComposeRight(const KORMathTransformation& iB)
{
  _right = std::make_unique<KORMathTransformation>(_right ? (*_right) * iB : iB);
}

void KORMathNonLinearTransformation::ComposeLeft(const KORMathTransformation& iA)
{
  _left = std::make_unique<KORMathTransformation>(_left ? iA * (*_left) : iA);
}

// --- The non-linear part -----------------------------------------------------------------------

double KORMathNonLinearTransformation::ArcReach(double iArcTangentLimit) const
{
  if (GetType() != KORMathNonLinearTransfoBending || !(iArcTangentLimit > 0.0) || !std::isfinite(iArcTangentLimit))
    return Unbounded;
  return std::fabs(GetCoefficients()[0]) * iArcTangentLimit;
}

void KORMathNonLinearTransformation::EvalPlanar(double iX, double iY, double iArcTangentLimit, double oX[3],
                                                double oY[3]) const
{
  const double reach = ArcReach(iArcTangentLimit);
  const double onArc = std::clamp(iX, -reach, reach);
  _planar.Eval(1, onArc, iY, 3, oX);
  _planar.Eval(2, onArc, iY, 3, oY);
  if (onArc == iX)
    return;
  // Beyond the arc: the image of (onArc, y) moved along the unit tangent at the end of the arc,
  // which is the image of the x direction on the neutral line y = 0.
  double tangentX[3];
  double tangentY[3];
  _planar.Eval(1, onArc, 0.0, 3, tangentX);
  _planar.Eval(2, onArc, 0.0, 3, tangentY);
  const double beyond = iX - onArc;
  oX[0] += beyond * tangentX[1];
  oX[1] = tangentX[1];
  oY[0] += beyond * tangentY[1];
  oY[1] = tangentY[1];
}

void KORMathNonLinearTransformation::EvalPlanar(const KORMathInterval& iX, const KORMathInterval& iY,
                                                double iArcTangentLimit, KORMathInterval& oX,
                                                KORMathInterval& oY) const
{
  const double reach = ArcReach(iArcTangentLimit);
  if (reach == Unbounded)
  {
    oX = _planar.Eval(1, iX, iY);
    oY = _planar.Eval(2, iX, iY);
    return;
  }
  oX = KORMathInterval::Empty();
  oY = KORMathInterval::Empty();
  if (iX.IsEmpty())
    return;
  const KORMathInterval arc = iX.Intersection(KORMathInterval(-reach, reach));
  if (!arc.IsEmpty())
  {
    oX = _planar.Eval(1, arc, iY);
    oY = _planar.Eval(2, arc, iY);
  }
  // Each flat part is affine in (x, y): its enclosure is the exact range of that piece.
  for (const double end : {-reach, reach})
  {
    const bool before = end < 0.0;
    if (before ? iX.GetLow() >= end : iX.GetHigh() <= end)
      continue;
    const KORMathInterval flat = before ? KORMathInterval(iX.GetLow(), std::min(iX.GetHigh(), end))
                                        : KORMathInterval(std::max(iX.GetLow(), end), iX.GetHigh());
    double tangentX[3];
    double tangentY[3];
    _planar.Eval(1, end, 0.0, 3, tangentX);
    _planar.Eval(2, end, 0.0, 3, tangentY);
    const KORMathInterval atEnd(end);
    const KORMathInterval beyond = flat - end;
    oX = oX.Hull(_planar.Eval(1, atEnd, iY) + beyond * tangentX[1]);
    oY = oY.Hull(_planar.Eval(2, atEnd, iY) + beyond * tangentY[1]);
  }
}

// --- Evaluation --------------------------------------------------------------------------------

KORMathPoint KORMathNonLinearTransformation::Apply(const KORMathPoint& iPoint, double iArcTangentLimit) const
{
  double p[3];
  iPoint.GetCoord(p);
  double q[3];
  AffineMap3D(_right.get()).Apply(p, q);
  double x[3];
  double y[3];
  EvalPlanar(q[0], q[1], iArcTangentLimit, x, y);
  const double n[3] = {x[0], y[0], q[2]};
  double image[3];
  AffineMap3D(_left.get()).Apply(n, image);
  return KORMathPoint(image);
}

void KORMathNonLinearTransformation::GetJacobian(const KORMathPoint& iPoint, double oJacobian[3][3],
                                                 double iArcTangentLimit) const
{
  const AffineMap3D right(_right.get());
  const AffineMap3D left(_left.get());
  double p[3];
  iPoint.GetCoord(p);
  double q[3];
  right.Apply(p, q);
  double x[3];
  double y[3];
  EvalPlanar(q[0], q[1], iArcTangentLimit, x, y);
  const double planar[3][3] = {{x[1], x[2], 0.0}, {y[1], y[2], 0.0}, {0.0, 0.0, 1.0}};
  double throughRight[3][3];
  Multiply(planar, right.m, throughRight);
  Multiply(left.m, throughRight, oJacobian);
}

KORMathInterval KORMathNonLinearTransformation::Eval(int iCoordinate, const KORMathInterval& iX,
                                                     const KORMathInterval& iY, const KORMathInterval& iZ,
                                                     double iArcTangentLimit) const
{
  const AffineMap3D right(_right.get());
  const KORMathInterval box[3] = {iX, iY, iZ};
  const KORMathInterval q[3] = {right.Row(0, box), right.Row(1, box), right.Row(2, box)};
  KORMathInterval n[3];
  EvalPlanar(q[0], q[1], iArcTangentLimit, n[0], n[1]);
  n[2] = q[2];
  if (!_left)
    return n[RowOf(iCoordinate)];
  return AffineMap3D(_left.get()).Row(RowOf(iCoordinate), n);
}

// --- Creation ----------------------------------------------------------------------------------

KORMathNonLinearTransformation* CreateMathNonLinearTransformation(KORMathNonLinearTransfoType iType,
                                                                  const double* iCoefficients,
                                                                  const KORMathTransformation* iRight,
                                                                  const KORMathTransformation* iLeft)
{
  // The plane transformation of the type checks the coefficients.
  const std::unique_ptr<KORMathNonLinearTransformation2D> planar(
    CreateMathNonLinearTransformation2D(iType, iCoefficients, nullptr, nullptr));
  if (!planar)
    return nullptr;
  auto* transformation = new KORMathNonLinearTransformation;
  transformation->_planar = *planar;
  transformation->_right = CopyOf(iRight);
  transformation->_left = CopyOf(iLeft);
  return transformation;
}
