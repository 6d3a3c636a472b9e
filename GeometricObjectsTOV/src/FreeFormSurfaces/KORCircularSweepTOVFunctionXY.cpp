#include "KORCircularSweepTOVFunctionXY.h"

#include "KORClassNameMacros.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORCircularSweepSection.h"

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
constexpr const char* kCircularSweepFunctionName = "KORCircularSweepTOVFunctionXY";
namespace CircularSweepSection = KORCircularSweepSection;

// Value and derivatives up to iOrder of one function of one variable (higher
// ones zero).
void CircularSweepFunctionDerivs(const KORMathFunctionX* iFunction, double iX, int iOrder, double oDerivs[4])
{
  oDerivs[0] = iFunction->Eval(iX);
  oDerivs[1] = iOrder >= 1 ? iFunction->EvalFirstDeriv(iX) : 0.0;
  oDerivs[2] = iOrder >= 2 ? iFunction->EvalSecondDeriv(iX) : 0.0;
  oDerivs[3] = iOrder >= 3 ? iFunction->EvalThirdDeriv(iX) : 0.0;
}
} // namespace

KORCircularSweepTOVFunctionXY::KORCircularSweepTOVFunctionXY(const KORMathFunctionX* iC, const KORMathFunctionX* iE,
                                                             const KORMathFunctionX* iH, const KORMathFunctionX* iSigma,
                                                             Ownership iOwnership)
  : _c(iC)
  , _e(iE)
  , _h(iH)
  , _sigma(iSigma)
  , _ownership(iOwnership)
{
}

KORCircularSweepTOVFunctionXY::~KORCircularSweepTOVFunctionXY()
{
  if (_ownership == Ownership::Shared)
    return;
  delete _c;
  delete _e;
  delete _h;
  if (_ownership == Ownership::DeepCopy)
    delete _sigma;
  _c = _e = _h = _sigma = nullptr;
}

int KORCircularSweepTOVFunctionXY::IsOption(long iMask) const
{
  for (const KORMathFunctionX* function : {_c, _e, _h, _sigma})
    if (!function->IsOption(iMask))
      return 0;
  return 1;
}

KORImplementIsA(KORCircularSweepTOVFunctionXY, KORMathFunctionXY)

KORMathFunctionXY* KORCircularSweepTOVFunctionXY::Duplicate() const
{
  return new KORCircularSweepTOVFunctionXY(_c, _e, _h, _sigma);
}

KORMathFunctionXY* KORCircularSweepTOVFunctionXY::DeepDuplicate() const
{
  return new KORCircularSweepTOVFunctionXY(_c->DeepDuplicate(), _e->DeepDuplicate(), _h->DeepDuplicate(),
                                           _sigma->DeepDuplicate(), Ownership::DeepCopy);
}

void KORCircularSweepTOVFunctionXY::Derivatives(double iX, double iY, int iOrder, double* oDerivs) const
{
  double c[4];
  double e[4];
  double h[4];
  double sigma[4];
  CircularSweepFunctionDerivs(_c, iX, iOrder, c);
  CircularSweepFunctionDerivs(_e, iX, iOrder, e);
  CircularSweepFunctionDerivs(_h, iX, iOrder, h);
  CircularSweepFunctionDerivs(_sigma, iX, iOrder, sigma);
  CircularSweepSection::Derivatives(c, e, h, sigma, iY, oDerivs);
}

void KORCircularSweepTOVFunctionXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx,
                                         double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  double d[CircularSweepSection::Count];
  Derivatives(iX, iY, (iMask & 4) ? 2 : 1, d);
  auto put = [](double* oValue, double iValue)
  {
    if (oValue)
      *oValue = iValue;
  };
  if (iMask & 1)
    put(oF, d[CircularSweepSection::F]);
  if (iMask & 2)
  {
    put(oFx, d[CircularSweepSection::Fx]);
    put(oFy, d[CircularSweepSection::Fy]);
  }
  if (iMask & 4)
  {
    put(oFxx, d[CircularSweepSection::Fxx]);
    put(oFxy, d[CircularSweepSection::Fxy]);
    put(oFyy, d[CircularSweepSection::Fyy]);
  }
}

#define KOR_CIRCULAR_SWEEP_DERIV(Name, Order, Index)                                                                   \
  double KORCircularSweepTOVFunctionXY::Name(const double& iX, const double& iY) const                                 \
  {                                                                                                                    \
    double d[CircularSweepSection::Count];                                                                             \
    Derivatives(iX, iY, Order, d);                                                                                     \
    return d[CircularSweepSection::Index];                                                                             \
  }

KOR_CIRCULAR_SWEEP_DERIV(Eval, 0, F)
KOR_CIRCULAR_SWEEP_DERIV(EvalFirstDerivX, 1, Fx)
KOR_CIRCULAR_SWEEP_DERIV(EvalFirstDerivY, 0, Fy)
KOR_CIRCULAR_SWEEP_DERIV(EvalSecondDerivX2, 2, Fxx)
KOR_CIRCULAR_SWEEP_DERIV(EvalSecondDerivXY, 1, Fxy)
KOR_CIRCULAR_SWEEP_DERIV(EvalSecondDerivY2, 0, Fyy)
KOR_CIRCULAR_SWEEP_DERIV(EvalThirdDerivX3, 3, Fxxx)
KOR_CIRCULAR_SWEEP_DERIV(EvalThirdDerivX2Y, 2, Fxxy)
KOR_CIRCULAR_SWEEP_DERIV(EvalThirdDerivXY2, 1, Fxyy)
KOR_CIRCULAR_SWEEP_DERIV(EvalThirdDerivY3, 0, Fyyy)

#undef KOR_CIRCULAR_SWEEP_DERIV

KORMathFunctionXY* KORCircularSweepTOVFunctionXY::FormalCombination(long iCount,
                                                                    const KORMathFunctionXY* const* iFunctions,
                                                                    const double* iCoefficients, double iConstant) const
{
  if (iCount < 1 || !iFunctions || !iCoefficients)
    return nullptr;
  std::vector<const KORMathFunctionX*> parts[3];
  const KORMathFunctionX* sigma = nullptr;
  for (long k = 0; k < iCount; ++k)
  {
    const KORMathFunctionXY* function = iFunctions[k];
    if (!function || !function->IsAKindOf(kCircularSweepFunctionName))
      return nullptr;
    const auto* sweep = static_cast<const KORCircularSweepTOVFunctionXY*>(function);
    if (k == 0)
      sigma = sweep->_sigma;
    else if (sweep->_sigma != sigma)
      return nullptr;
    parts[0].push_back(sweep->_c);
    parts[1].push_back(sweep->_e);
    parts[2].push_back(sweep->_h);
  }
  const double constants[3] = {iConstant, 0.0, 0.0};
  KORMathFunctionX* combined[3] = {nullptr, nullptr, nullptr};
  for (int p = 0; p < 3; ++p)
    combined[p] = KORMathFunctionX::CreateCombination(iCount, parts[p].data(), iCoefficients, constants[p]);
  return new KORCircularSweepTOVFunctionXY(combined[0], combined[1], combined[2], sigma, Ownership::Combination);
}

// --- Enclosures -----------------------------------------------------------------------------------

namespace
{
// Enclosures of a function of one variable and its first two derivatives over
// iX.
std::array<KORMathInterval, 3> CircularSweepFunctionImages(const KORMathFunctionX* iFunction, const KORMathInterval& iX,
                                                           int iOrder)
{
  std::array<KORMathInterval, 3> images = {iFunction->Eval(iX), KORMathInterval(0.0, 0.0), KORMathInterval(0.0, 0.0)};
  if (iOrder >= 1)
    images[1] = iFunction->EvalFirstDeriv(iX);
  if (iOrder >= 2)
    images[2] = iFunction->EvalSecondDeriv(iX);
  return images;
}
} // namespace

void KORCircularSweepTOVFunctionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask,
                                         KORMathInterval* oF, KORMathInterval* oFx, KORMathInterval* oFy,
                                         KORMathInterval* oFxx, KORMathInterval* oFxy, KORMathInterval* oFyy) const
{
  const int order = (iMask & 4) ? 2 : ((iMask & 2) ? 1 : 0);
  const auto c = CircularSweepFunctionImages(_c, iX, order);
  const auto e = CircularSweepFunctionImages(_e, iX, order);
  const auto h = CircularSweepFunctionImages(_h, iX, order);
  const auto s = CircularSweepFunctionImages(_sigma, iX, order);
  const KORMathInterval phi = s[0] * iY + KORPIBY4;
  const KORMathInterval cosPhi = phi.Cos();
  const KORMathInterval sinPhi = phi.Sin();
  // phi' along x, and the two rotated combinations of the axes.
  const KORMathInterval p = iY * s[1];
  const KORMathInterval along = e[0] * cosPhi + h[0] * sinPhi;
  const KORMathInterval across = h[0] * cosPhi - e[0] * sinPhi;
  if ((iMask & 1) && oF)
    *oF = c[0] + along;
  const KORMathInterval a = e[1] + p * h[0];
  const KORMathInterval b = h[1] - p * e[0];
  if (iMask & 2)
  {
    if (oFx)
      *oFx = c[1] + a * cosPhi + b * sinPhi;
    if (oFy)
      *oFy = s[0] * across;
  }
  if (!(iMask & 4))
    return;
  if (oFxx)
  {
    const KORMathInterval da = e[2] + iY * s[2] * h[0] + p * h[1];
    const KORMathInterval db = h[2] - iY * s[2] * e[0] - p * e[1];
    *oFxx = c[2] + da * cosPhi + db * sinPhi + p * (b * cosPhi - a * sinPhi);
  }
  if (oFxy)
    *oFxy = s[1] * across + s[0] * (h[1] * cosPhi - e[1] * sinPhi) - s[0] * p * along;
  if (oFyy)
    *oFyy = -(s[0].Square() * along);
}

#define KOR_CIRCULAR_SWEEP_ENCLOSURE(Name, Mask, Output)                                                               \
  KORMathInterval KORCircularSweepTOVFunctionXY::Name(const KORMathInterval& iX, const KORMathInterval& iY) const      \
  {                                                                                                                    \
    KORMathInterval out[6];                                                                                            \
    Eval(iX, iY, Mask, &out[0], &out[1], &out[2], &out[3], &out[4], &out[5]);                                          \
    return out[Output];                                                                                                \
  }

KOR_CIRCULAR_SWEEP_ENCLOSURE(Eval, 1, 0)
KOR_CIRCULAR_SWEEP_ENCLOSURE(EvalFirstDerivX, 2, 1)
KOR_CIRCULAR_SWEEP_ENCLOSURE(EvalFirstDerivY, 2, 2)
KOR_CIRCULAR_SWEEP_ENCLOSURE(EvalSecondDerivX2, 4, 3)
KOR_CIRCULAR_SWEEP_ENCLOSURE(EvalSecondDerivXY, 4, 4)
KOR_CIRCULAR_SWEEP_ENCLOSURE(EvalSecondDerivY2, 4, 5)

#undef KOR_CIRCULAR_SWEEP_ENCLOSURE

// --- Grid -----------------------------------------------------------------------------------------

namespace
{
// The abscissa iIndex of iCount over [iLow, iHigh], the last one exactly iHigh.
double CircularSweepGridAbscissa(double iLow, double iHigh, long iCount, long iIndex)
{
  if (iCount <= 1)
    return iLow;
  if (iIndex == iCount - 1)
    return iHigh;
  return iLow + (iHigh - iLow) * static_cast<double>(iIndex) / static_cast<double>(iCount - 1);
}
} // namespace

void KORCircularSweepTOVFunctionXY::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF,
                                         double* oFx, double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (!iCounts || iBox.GetDimension() < 2 || iCounts[0] < 1 || iCounts[1] < 1)
    return;
  const long nX = iCounts[0];
  const long nY = iCounts[1];
  const double lowY = iBox.GetMin(1);
  const double highY = iBox.GetMax(1);
  const double stepY = nY > 1 ? (highY - lowY) / static_cast<double>(nY - 1) : 0.0;
  const int order = (iMask & 4) ? 2 : 1;
  for (long i = 0; i < nX; ++i)
  {
    const double x = CircularSweepGridAbscissa(iBox.GetMin(0), iBox.GetMax(0), nX, i);
    double c[4];
    double e[4];
    double h[4];
    double s[4];
    CircularSweepFunctionDerivs(_c, x, order, c);
    CircularSweepFunctionDerivs(_e, x, order, e);
    CircularSweepFunctionDerivs(_h, x, order, h);
    CircularSweepFunctionDerivs(_sigma, x, order, s);
    const double rotationCos = std::cos(s[0] * stepY);
    const double rotationSin = std::sin(s[0] * stepY);
    double cosPhi = std::cos(s[0] * lowY + KORPIBY4);
    double sinPhi = std::sin(s[0] * lowY + KORPIBY4);
    for (long j = 0; j < nY; ++j)
    {
      const double y = CircularSweepGridAbscissa(lowY, highY, nY, j);
      if (j > 0 && j == nY - 1)
      {
        cosPhi = std::cos(s[0] * highY + KORPIBY4);
        sinPhi = std::sin(s[0] * highY + KORPIBY4);
      }
      else if (j > 0)
      {
        const double previous = cosPhi;
        cosPhi = previous * rotationCos - sinPhi * rotationSin;
        sinPhi = previous * rotationSin + sinPhi * rotationCos;
      }
      const long node = i * nY + j;
      const double along = e[0] * cosPhi + h[0] * sinPhi;
      const double across = h[0] * cosPhi - e[0] * sinPhi;
      const double p = y * s[1];
      const double a = e[1] + p * h[0];
      const double b = h[1] - p * e[0];
      if ((iMask & 1) && oF)
        oF[node] = c[0] + along;
      if ((iMask & 2) && oFx)
        oFx[node] = c[1] + a * cosPhi + b * sinPhi;
      if ((iMask & 2) && oFy)
        oFy[node] = s[0] * across;
      if (!(iMask & 4))
        continue;
      if (oFxx)
      {
        const double da = e[2] + y * s[2] * h[0] + p * h[1];
        const double db = h[2] - y * s[2] * e[0] - p * e[1];
        oFxx[node] = c[2] + da * cosPhi + db * sinPhi + p * (b * cosPhi - a * sinPhi);
      }
      if (oFxy)
        oFxy[node] = s[1] * across + s[0] * (h[1] * cosPhi - e[1] * sinPhi) - s[0] * p * along;
      if (oFyy)
        oFyy[node] = -s[0] * s[0] * along;
    }
  }
}
