#include "KORMathNonLinearTransformation2D.h"

#include "KORClassNameMacros.h"

#include <cmath>
#include <cstring>

namespace
{
// The six coefficients (a, b, c, d, e, f) of an affine map, the identity for none.
struct AffineMap2D
{
  double a = 1.0;
  double b = 0.0;
  double c = 0.0;
  double d = 1.0;
  double e = 0.0;
  double f = 0.0;

  explicit AffineMap2D(const KORMathTransformation2D* iMap)
  {
    if (!iMap)
      return;
    double coef[6];
    iMap->GetCoef(coef);
    a = coef[0];
    b = coef[1];
    c = coef[2];
    d = coef[3];
    e = coef[4];
    f = coef[5];
  }
};

std::unique_ptr<KORMathTransformation2D> CopyOf(const KORMathTransformation2D* iMap)
{
  return iMap ? std::make_unique<KORMathTransformation2D>(*iMap) : nullptr;
}

// Values and partials (layout of Eval) of g(u, v) = f(a u + c v + e, b u + d v + f) from those of f.
void ThroughRight(const AffineMap2D& iR, int iOrder, double ioValues[6])
{
  if (iOrder >= 2)
  {
    const double fuu = ioValues[3];
    const double fuv = ioValues[4];
    const double fvv = ioValues[5];
    ioValues[3] = iR.a * iR.a * fuu + 2.0 * iR.a * iR.b * fuv + iR.b * iR.b * fvv;
    ioValues[4] = iR.a * iR.c * fuu + (iR.a * iR.d + iR.b * iR.c) * fuv + iR.b * iR.d * fvv;
    ioValues[5] = iR.c * iR.c * fuu + 2.0 * iR.c * iR.d * fuv + iR.d * iR.d * fvv;
  }
  if (iOrder >= 1)
  {
    const double fu = ioValues[1];
    const double fv = ioValues[2];
    ioValues[1] = iR.a * fu + iR.b * fv;
    ioValues[2] = iR.c * fu + iR.d * fv;
  }
}

int OrderOf(long iRequest) { return (iRequest & 4) ? 2 : ((iRequest & 2) ? 1 : 0); }

bool AllFinite(const double* iValues, long iCount)
{
  for (long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}
} // namespace

KORMathNonLinearTransformation2D::KORMathNonLinearTransformation2D(const KORMathNonLinearTransformation2D& iOther)
  : _type(iOther._type), _coefficients(iOther._coefficients), _right(CopyOf(iOther._right.get())),
    _left(CopyOf(iOther._left.get()))
{
}

KORMathNonLinearTransformation2D&
KORMathNonLinearTransformation2D::operator=(const KORMathNonLinearTransformation2D& iOther)
{
  if (this == &iOther)
    return *this;
  _type = iOther._type;
  _coefficients = iOther._coefficients;
  _right = CopyOf(iOther._right.get());
  _left = CopyOf(iOther._left.get());
  return *this;
}

KORMathNonLinearTransformation2D::~KORMathNonLinearTransformation2D() = default;

KORImplementRootIsA(KORMathNonLinearTransformation2D)

const char* KORMathNonLinearTransformation2D::GetTypeName() const
{
  switch (_type)
  {
  case KORMathNonLinearTransfoBending:
    return "Bending";
  case KORMathNonLinearTransfoTwist:
    return "Twist";
  default:
    return "Identity";
  }
}

long KORMathNonLinearTransformation2D::GetNumberOfCoefficients(KORMathNonLinearTransfoType iType)
{
  switch (iType)
  {
  case KORMathNonLinearTransfoBending:
    return 1;
  case KORMathNonLinearTransfoTwist:
    return 3;
  default:
    return 0;
  }
}

KORMathNonLinearTransformation2D* KORMathNonLinearTransformation2D::Duplicate() const
{
  return new KORMathNonLinearTransformation2D(*this);
}

void KORMathNonLinearTransformation2D::ComposeRight(const KORMathTransformation2D& iB)
{
  _right = std::make_unique<KORMathTransformation2D>(_right ? (*_right) * iB : iB);
}

void KORMathNonLinearTransformation2D::ComposeLeft(const KORMathTransformation2D& iA)
{
  _left = std::make_unique<KORMathTransformation2D>(_left ? iA * (*_left) : iA);
}

// --- The non-linear part -----------------------------------------------------------------------

void KORMathNonLinearTransformation2D::EvalCore(double iU, double iV, int iOrder, double oX[6], double oY[6]) const
{
  if (_type == KORMathNonLinearTransfoBending)
  {
    const double r = _coefficients[0];
    const double rho = r - iV;
    const double s = std::sin(iU / r);
    const double c = std::cos(iU / r);
    oX[0] = rho * s;
    oY[0] = r - rho * c;
    if (iOrder < 1)
      return;
    oX[1] = rho * c / r;
    oX[2] = -s;
    oY[1] = rho * s / r;
    oY[2] = c;
    if (iOrder < 2)
      return;
    oX[3] = -rho * s / (r * r);
    oX[4] = -c / r;
    oX[5] = 0.0;
    oY[3] = rho * c / (r * r);
    oY[4] = -s / r;
    oY[5] = 0.0;
    return;
  }
  if (_type == KORMathNonLinearTransfoTwist)
  {
    const double cu = _coefficients[0];
    const double cv = _coefficients[1];
    const double k = _coefficients[2];
    const double du = iU - cu;
    const double dv = iV - cv;
    const double angle = k * (du * du + dv * dv);
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    // X, Y: the turned offset; a_u, a_v: the partials of the angle (its second partials are 2k, 0, 2k).
    const double x = du * c - dv * s;
    const double y = du * s + dv * c;
    oX[0] = cu + x;
    oY[0] = cv + y;
    if (iOrder < 1)
      return;
    const double au = 2.0 * k * du;
    const double av = 2.0 * k * dv;
    const double xu = c - y * au;
    const double xv = -s - y * av;
    const double yu = s + x * au;
    const double yv = c + x * av;
    oX[1] = xu;
    oX[2] = xv;
    oY[1] = yu;
    oY[2] = yv;
    if (iOrder < 2)
      return;
    oX[3] = -s * au - yu * au - y * 2.0 * k;
    oX[4] = -s * av - yv * au;
    oX[5] = -c * av - yv * av - y * 2.0 * k;
    oY[3] = c * au + xu * au + x * 2.0 * k;
    oY[4] = c * av + xv * au;
    oY[5] = -s * av + xv * av + x * 2.0 * k;
    return;
  }
  oX[0] = iU;
  oY[0] = iV;
  if (iOrder < 1)
    return;
  oX[1] = 1.0;
  oX[2] = 0.0;
  oY[1] = 0.0;
  oY[2] = 1.0;
  if (iOrder < 2)
    return;
  for (int i = 3; i < 6; ++i)
  {
    oX[i] = 0.0;
    oY[i] = 0.0;
  }
}

void KORMathNonLinearTransformation2D::EvalCore(const KORMathInterval& iU, const KORMathInterval& iV,
                                                KORMathInterval& oX, KORMathInterval& oY) const
{
  if (_type == KORMathNonLinearTransfoBending)
  {
    const double r = _coefficients[0];
    const KORMathInterval rho = r - iV;
    const KORMathInterval angle = iU / r;
    oX = rho * angle.Sin();
    oY = r - rho * angle.Cos();
    return;
  }
  if (_type == KORMathNonLinearTransfoTwist)
  {
    const double cu = _coefficients[0];
    const double cv = _coefficients[1];
    const KORMathInterval du = iU - cu;
    const KORMathInterval dv = iV - cv;
    const KORMathInterval angle = _coefficients[2] * (du.Square() + dv.Square());
    const KORMathInterval s = angle.Sin();
    const KORMathInterval c = angle.Cos();
    oX = cu + (du * c - dv * s);
    oY = cv + (du * s + dv * c);
    return;
  }
  oX = iU;
  oY = iV;
}

// --- Evaluation --------------------------------------------------------------------------------

void KORMathNonLinearTransformation2D::Eval(int iCoordinate, double iU, double iV, long iRequest,
                                            double oValues[6]) const
{
  const int order = OrderOf(iRequest);
  const AffineMap2D right(_right.get());
  const AffineMap2D left(_left.get());
  double x[6];
  double y[6];
  EvalCore(right.a * iU + right.c * iV + right.e, right.b * iU + right.d * iV + right.f, order, x, y);
  ThroughRight(right, order, x);
  ThroughRight(right, order, y);
  // Row of the left map for the coordinate asked.
  const bool first = iCoordinate != 2;
  const double wx = first ? left.a : left.b;
  const double wy = first ? left.c : left.d;
  const double shift = first ? left.e : left.f;
  const int count = order == 2 ? 6 : (order == 1 ? 3 : 1);
  for (int i = 0; i < count; ++i)
    oValues[i] = wx * x[i] + wy * y[i];
  oValues[0] += shift;
}

double KORMathNonLinearTransformation2D::Eval(int iCoordinate, double iU, double iV) const
{
  double values[6];
  Eval(iCoordinate, iU, iV, 1, values);
  return values[0];
}

KORMathPoint2D KORMathNonLinearTransformation2D::Apply(const KORMathPoint2D& iPoint) const
{
  return KORMathPoint2D(Eval(1, iPoint.GetX(), iPoint.GetY()), Eval(2, iPoint.GetX(), iPoint.GetY()));
}

void KORMathNonLinearTransformation2D::GetJacobian(double iU, double iV, double oJacobian[2][2]) const
{
  for (int i = 0; i < 2; ++i)
  {
    double values[6];
    Eval(i + 1, iU, iV, 3, values);
    oJacobian[i][0] = values[1];
    oJacobian[i][1] = values[2];
  }
}

KORMathInterval KORMathNonLinearTransformation2D::Eval(int iCoordinate, const KORMathInterval& iU,
                                                       const KORMathInterval& iV) const
{
  const AffineMap2D right(_right.get());
  const AffineMap2D left(_left.get());
  KORMathInterval x;
  KORMathInterval y;
  EvalCore(right.a * iU + right.c * iV + right.e, right.b * iU + right.d * iV + right.f, x, y);
  if (iCoordinate != 2)
    return left.a * x + left.c * y + left.e;
  return left.b * x + left.d * y + left.f;
}

// --- Creation ----------------------------------------------------------------------------------

KORMathNonLinearTransformation2D* CreateMathNonLinearTransformation2D(KORMathNonLinearTransfoType iType,
                                                                      const double* iCoefficients,
                                                                      const KORMathTransformation2D* iRight,
                                                                      const KORMathTransformation2D* iLeft)
{
  const long count = KORMathNonLinearTransformation2D::GetNumberOfCoefficients(iType);
  if (count > 0 && (!iCoefficients || !AllFinite(iCoefficients, count)))
    return nullptr;
  if (iType == KORMathNonLinearTransfoBending && iCoefficients[0] == 0.0)
    return nullptr;
  auto* transformation = new KORMathNonLinearTransformation2D;
  transformation->_type = iType;
  if (count > 0)
    transformation->_coefficients.assign(iCoefficients, iCoefficients + count);
  transformation->_right = CopyOf(iRight);
  transformation->_left = CopyOf(iLeft);
  return transformation;
}
