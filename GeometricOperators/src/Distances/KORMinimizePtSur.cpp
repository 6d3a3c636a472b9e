#include "Distances/KORMinimizePtSur.h"

#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kIntervalForms = KORMathFunctionXY::OptionIntervalValue | KORMathFunctionXY::OptionIntervalFirstDeriv |
                                KORMathFunctionXY::OptionIntervalSecondDeriv;
// A Newton box is worth taking only when it cuts the box clearly.
constexpr double kContraction = 0.9;

// The smallest square of a value in the interval.
double LowestSquare(const KORMathInterval& iValue)
{
  if (iValue.IsContaining(0.0))
    return 0.0;
  const double nearest = std::min(std::fabs(iValue.GetLow()), std::fabs(iValue.GetHigh()));
  return nearest * nearest;
}
} // namespace

KORMinimizePtSur::KORMinimizePtSur(const KORMathFunctionXY* iDistance, double iPx, double iPy, double iPz,
                                   const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                   const KORMathFunctionXY* iZ)
  : KORMathMinimizeXY(iDistance), _point{iPx, iPy, iPz}, _coordinates{iX, iY, iZ}
{
}

KORMathDiagnostic KORMinimizePtSur::FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioSolutions,
                                              long iFlags, double& ioBest, long iSamplesX, long iSamplesY)
{
  if (!(iFlags & FlagIntervalSearch) || !GetFunction()->IsOption(kIntervalForms))
    return KORMathMinimizeXY::FMinimize(iBox, ioSolutions, iFlags, ioBest, iSamplesX, iSamplesY);
  RFMinimize(iBox.GetIntervalX(), iBox.GetIntervalY(), ioSolutions, iFlags, ioBest, 0);
  return 0;
}

int KORMinimizePtSur::RFMinimize(const KORMathInterval& iU, const KORMathInterval& iV,
                                 KORMathSetOfPointsND& ioSolutions, long iFlags, double& ioBest, int iDepth)
{
  // ioBest is the recorder's bound: it comes down as minima are recorded.
  const double best = ioBest;
  KORMathInterval gap[3], du[3], dv[3], duu[3], duv[3], dvv[3];
  double lowest = 0.0;
  for (int k = 0; k < 3; ++k)
  {
    gap[k] = _coordinates[k]->Eval(iU, iV) - _point[k];
    lowest += LowestSquare(gap[k]);
    if (lowest > best)
      return 0;
  }
  for (int k = 0; k < 3; ++k)
    _coordinates[k]->Eval(iU, iV, KORMathFunctionXY::OptionIntervalFirstDeriv, nullptr, &du[k], &dv[k], nullptr,
                          nullptr, nullptr);
  const KORMathInterval gu = 2.0 * (gap[0] * du[0] + gap[1] * du[1] + gap[2] * du[2]);
  if (!gu.IsContaining(0.0))
    return 0;
  const KORMathInterval gv = 2.0 * (gap[0] * dv[0] + gap[1] * dv[1] + gap[2] * dv[2]);
  if (!gv.IsContaining(0.0))
    return 0;

  for (int k = 0; k < 3; ++k)
    _coordinates[k]->Eval(iU, iV, KORMathFunctionXY::OptionIntervalSecondDeriv, nullptr, nullptr, nullptr, &duu[k],
                          &duv[k], &dvv[k]);
  KORMathInterval huu(0.0, 0.0), huv(0.0, 0.0), hvv(0.0, 0.0);
  for (int k = 0; k < 3; ++k)
  {
    huu += du[k].Square() + gap[k] * duu[k];
    huv += du[k] * dv[k] + gap[k] * duv[k];
    hvv += dv[k].Square() + gap[k] * dvv[k];
  }
  huu = 2.0 * huu;
  huv = 2.0 * huv;
  hvv = 2.0 * hvv;
  if (huu.GetHigh() < 0.0 || hvv.GetHigh() < 0.0)
    return 0;
  const KORMathInterval det = huu * hvv - huv.Square();
  if (det.GetHigh() < 0.0)
    return 0;

  if (iDepth == MaxDepth)
    return 2;
  const int depth = iDepth + 1;

  const KORMathInterval newtonDet = huu * hvv - huv * huv;
  if (!newtonDet.IsContaining(0.0, KOREpsg))
  {
    const double cu = iU.Middle();
    const double cv = iV.Middle();
    double g1 = 0.0;
    double g2 = 0.0;
    GetFunction()->Eval(cu, cv, KORMathFunctionXY::OptionFirstDeriv, nullptr, &g1, &g2, nullptr, nullptr, nullptr);
    const KORMathInterval newtonU = (cu - (hvv * g1 - huv * g2) / newtonDet).Intersection(iU);
    const KORMathInterval newtonV = (cv - (huu * g2 - huv * g1) / newtonDet).Intersection(iV);
    const bool empty = newtonU.IsEmpty() || newtonV.IsEmpty();
    const double area = empty ? 0.0 : newtonU.Width() * newtonV.Width();
    if (area < kContraction * iU.Width() * iV.Width())
    {
      if (empty)
        return 0;
      if (newtonU.Width() >= KOREpsg && newtonV.Width() >= KOREpsg)
      {
        if (MinimizeIntervalNewton(KORMathInterval2D(newtonU, newtonV)) != -1)
          return 1;
      }
      else
      {
        double start[2] = {newtonU.Middle(), newtonV.Middle()};
        if (MinimizeNewton(start, KORMathInterval2D(newtonU, newtonV)))
          AddMinimum(start[0], start[1]);
        return 1;
      }
    }
  }

  const double mu = iU.Middle();
  const double mv = iV.Middle();
  const KORMathInterval halvesU[2] = {KORMathInterval(iU.GetLow(), mu), KORMathInterval(mu, iU.GetHigh())};
  const KORMathInterval halvesV[2] = {KORMathInterval(iV.GetLow(), mv), KORMathInterval(mv, iV.GetHigh())};
  bool deepest = false;
  for (const KORMathInterval& halfU : halvesU)
    for (const KORMathInterval& halfV : halvesV)
      deepest |= RFMinimize(halfU, halfV, ioSolutions, iFlags, ioBest, depth) == 2;
  if (depth == MaxDepth && deepest)
  {
    DMinimize(KORMathInterval2D(iU, iV), iFlags | FlagIntervalSearch, ioBest, 2, 2);
    return 1;
  }
  return 0;
}
