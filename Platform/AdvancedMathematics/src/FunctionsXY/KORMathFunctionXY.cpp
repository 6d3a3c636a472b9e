#include "KORMathFunctionXY.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "FunctionsXY/KORMathCompositionXYX.h"
#include "FunctionsXY/KORMathDerivativeXY.h"
#include "FunctionsXY/KORMathIsoparXY.h"
#include "Functions/KORIntervalFunctions.h"
#include "KORClassNameMacros.h"
#include "KORSampling.h"
#include "KORMathIntervalND.h"
#include "KORMathStream.h"

#include <cmath>
#include <queue>
#include <vector>

namespace
{
using KORDifferenceSteps::Step;

// The optimal image stops splitting when this many rectangles were split.
constexpr long kXYImageBudget = 1000;
constexpr double kXYImageRelativeTolerance = 1e-13;

// A rectangle of the optimal image's subdivision, worst first: its excess is an upper bound of how
// far its enclosure passes the values met.
struct ImageCell
{
  double excess;
  KORMathInterval x;
  KORMathInterval y;
  KORMathInterval image;
  bool operator<(const ImageCell& iOther) const { return excess < iOther.excess; }
};

double Excess(const KORMathInterval& iReached, const KORMathInterval& iImage)
{
  const double excess = std::fmax(iReached.GetLow() - iImage.GetLow(), iImage.GetHigh() - iReached.GetHigh());
  return std::isnan(excess) ? INFINITY : excess;
}

bool Splits(const KORMathInterval& iSide)
{
  const double middle = iSide.Middle();
  return middle > iSide.GetLow() && middle < iSide.GetHigh();
}
} // namespace

int KORMathFunctionXY::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionThirdDeriv)) == 0;
}

KORImplementRootIsA(KORMathFunctionXY)

KORMathFunctionXY* KORMathFunctionXY::DeepDuplicate() const
{
  return Duplicate();
}

short KORMathFunctionXY::GetStreamType() const
{
  return -1;
}

void KORMathFunctionXY::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(-1);
}

int KORMathFunctionXY::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFunctionXY));
}

void KORMathFunctionXY::Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                             KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
                             KORMathInterval* oFyy) const
{
  if ((iMask & (OptionValue | OptionIntervalValue)) && oF)
    *oF = Eval(iX, iY);
  if (iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv))
  {
    if (oFx)
      *oFx = EvalFirstDerivX(iX, iY);
    if (oFy)
      *oFy = EvalFirstDerivY(iX, iY);
  }
  if (iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv))
  {
    if (oFxx)
      *oFxx = EvalSecondDerivX2(iX, iY);
    if (oFxy)
      *oFxy = EvalSecondDerivXY(iX, iY);
    if (oFyy)
      *oFyy = EvalSecondDerivY2(iX, iY);
  }
}

KORMathInterval KORMathFunctionXY::Eval(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

void KORMathFunctionXY::Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx,
                             double* oFy, double* oFxx, double* oFxy, double* oFyy) const
{
  if (!iCounts || iBox.GetDimension() < 2 || iCounts[0] <= 0 || iCounts[1] <= 0)
    return;
  const long countX = iCounts[0];
  const long countY = iCounts[1];
  const auto at = [](double* iArray, long iIndex) { return iArray ? iArray + iIndex : nullptr; };
  for (long i = 0; i < countX; ++i)
  {
    const double x = KORMathGridNode(iBox.GetInterval(0), countX, i);
    for (long j = 0; j < countY; ++j)
    {
      const long k = i * countY + j;
      Eval(x, KORMathGridNode(iBox.GetInterval(1), countY, j), iMask, at(oF, k), at(oFx, k), at(oFy, k),
           at(oFxx, k), at(oFxy, k), at(oFyy, k));
    }
  }
}

void KORMathFunctionXY::Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                             double* oFxx, double* oFxy, double* oFyy) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iX, iY);
  if (iMask & OptionFirstDeriv)
  {
    if (oFx)
      *oFx = EvalFirstDerivX(iX, iY);
    if (oFy)
      *oFy = EvalFirstDerivY(iX, iY);
  }
  if (iMask & OptionSecondDeriv)
  {
    if (oFxx)
      *oFxx = EvalSecondDerivX2(iX, iY);
    if (oFxy)
      *oFxy = EvalSecondDerivXY(iX, iY);
    if (oFyy)
      *oFyy = EvalSecondDerivY2(iX, iY);
  }
}

KORMathInterval KORMathFunctionXY::EvalFirstDerivX(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionXY::EvalFirstDerivX(const double& iX, const double& iY) const
{
  const double h = Step(iX, KORDifferenceSteps::kFirst);
  return (Eval(iX + h, iY) - Eval(iX - h, iY)) / (2.0 * h);
}

KORMathInterval KORMathFunctionXY::EvalFirstDerivY(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionXY::EvalFirstDerivY(const double& iX, const double& iY) const
{
  const double h = Step(iY, KORDifferenceSteps::kFirst);
  return (Eval(iX, iY + h) - Eval(iX, iY - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionXY::EvalSecondDerivX2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionXY::EvalSecondDerivX2(const double& iX, const double& iY) const
{
  const double h = Step(iX, KORDifferenceSteps::kSecond);
  return (EvalFirstDerivX(iX + h, iY) - EvalFirstDerivX(iX - h, iY)) / (2.0 * h);
}

KORMathInterval KORMathFunctionXY::EvalSecondDerivXY(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionXY::EvalSecondDerivXY(const double& iX, const double& iY) const
{
  const double h = Step(iY, KORDifferenceSteps::kSecond);
  return (EvalFirstDerivX(iX, iY + h) - EvalFirstDerivX(iX, iY - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionXY::EvalSecondDerivY2(const KORMathInterval&, const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionXY::EvalSecondDerivY2(const double& iX, const double& iY) const
{
  const double h = Step(iY, KORDifferenceSteps::kSecond);
  return (EvalFirstDerivY(iX, iY + h) - EvalFirstDerivY(iX, iY - h)) / (2.0 * h);
}

double KORMathFunctionXY::EvalThirdDerivX3(const double& iX, const double& iY) const
{
  const double h = Step(iX, KORDifferenceSteps::kThird);
  return (EvalSecondDerivX2(iX + h, iY) - EvalSecondDerivX2(iX - h, iY)) / (2.0 * h);
}

double KORMathFunctionXY::EvalThirdDerivX2Y(const double& iX, const double& iY) const
{
  const double h = Step(iY, KORDifferenceSteps::kThird);
  return (EvalSecondDerivX2(iX, iY + h) - EvalSecondDerivX2(iX, iY - h)) / (2.0 * h);
}

double KORMathFunctionXY::EvalThirdDerivXY2(const double& iX, const double& iY) const
{
  const double h = Step(iX, KORDifferenceSteps::kThird);
  return (EvalSecondDerivY2(iX + h, iY) - EvalSecondDerivY2(iX - h, iY)) / (2.0 * h);
}

double KORMathFunctionXY::EvalThirdDerivY3(const double& iX, const double& iY) const
{
  const double h = Step(iY, KORDifferenceSteps::kThird);
  return (EvalSecondDerivY2(iX, iY + h) - EvalSecondDerivY2(iX, iY - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionXY::EnclosureOn(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  const KORMathInterval natural = Eval(iX, iY);
  if (!IsOption(OptionIntervalFirstDeriv) || !KORIsBounded(iX) || !KORIsBounded(iY))
    return natural;
  // Mean-value form f(m) + fx(box) (x - mx) + fy(box) (y - my), f(m) enclosed by the interval form.
  const KORMathInterval middleX(iX.Middle());
  const KORMathInterval middleY(iY.Middle());
  const KORMathInterval meanValue = Eval(middleX, middleY) + EvalFirstDerivX(iX, iY) * (iX - middleX) +
                                    EvalFirstDerivY(iX, iY) * (iY - middleY);
  const KORMathInterval both = natural.Intersection(meanValue);
  return both.IsEmpty() ? natural : both;
}

KORMathInterval KORMathFunctionXY::ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  if (iX.IsEmpty() || iY.IsEmpty())
    return KORMathInterval::Empty();
  if (!IsOption(OptionIntervalValue))
    return KORMathInterval::WholeLine();
  if (!KORIsBounded(iX) || !KORIsBounded(iY))
    return Eval(iX, iY);
  // Branch and bound, worst rectangle first: a rectangle is split while its enclosure passes the
  // values met so far by more than the tolerance. The values met only grow, so a rectangle's excess
  // only shrinks: the heap keeps an upper bound of it, brought up to date when it comes out on top.
  KORMathInterval reached = KORMathInterval::Empty();
  const auto meet = [this, &reached](double iAtX, double iAtY)
  {
    const double value = Eval(iAtX, iAtY);
    if (std::isfinite(value))
      reached.ExtendToPoint(value);
  };
  for (double x : {iX.GetLow(), iX.GetHigh()})
    for (double y : {iY.GetLow(), iY.GetHigh()})
      meet(x, y);
  if (reached.IsEmpty())
    return Eval(iX, iY);
  const double tolerance = kXYImageRelativeTolerance * (reached.Norm() + reached.Width());
  const bool slopes = IsOption(OptionIntervalFirstDeriv);
  const auto cell = [this, &reached](const KORMathInterval& iCellX, const KORMathInterval& iCellY)
  {
    const KORMathInterval image = RComputeOptimalImage(iCellX, iCellY);
    return ImageCell{Excess(reached, image), iCellX, iCellY, image};
  };
  // Split where the function moves most: along the side of the larger slope times width when the
  // slopes have enclosures, else along the side that is the larger part of its domain side.
  const auto splitX = [&](const ImageCell& iCell)
  {
    if (!Splits(iCell.y))
      return true;
    if (!Splits(iCell.x))
      return false;
    if (slopes)
    {
      const double movesX = iCell.x.Width() * EvalFirstDerivX(iCell.x, iCell.y).Norm();
      const double movesY = iCell.y.Width() * EvalFirstDerivY(iCell.x, iCell.y).Norm();
      if (std::isfinite(movesX) && std::isfinite(movesY) && movesX != movesY)
        return movesX > movesY;
    }
    return iCell.x.Width() * iY.Width() >= iCell.y.Width() * iX.Width();
  };
  std::priority_queue<ImageCell> cells;
  std::vector<ImageCell> settled;
  cells.push(cell(iX, iY));
  long splits = 0;
  while (!cells.empty() && cells.top().excess > tolerance && splits < kXYImageBudget)
  {
    ImageCell worst = cells.top();
    cells.pop();
    if (!Splits(worst.x) && !Splits(worst.y))
    {
      settled.push_back(worst);
      continue;
    }
    const double excess = Excess(reached, worst.image);
    if (excess < worst.excess && !cells.empty() && excess < cells.top().excess)
    {
      worst.excess = excess;
      cells.push(worst);
      continue;
    }
    ++splits;
    meet(worst.x.Middle(), worst.y.Middle());
    if (splitX(worst))
    {
      const double middle = worst.x.Middle();
      cells.push(cell(KORMathInterval(worst.x.GetLow(), middle), worst.y));
      cells.push(cell(KORMathInterval(middle, worst.x.GetHigh()), worst.y));
    }
    else
    {
      const double middle = worst.y.Middle();
      cells.push(cell(worst.x, KORMathInterval(worst.y.GetLow(), middle)));
      cells.push(cell(worst.x, KORMathInterval(middle, worst.y.GetHigh())));
    }
  }
  // The values met are part of the range: a wrong interval form cannot hide them.
  KORMathInterval image = reached;
  for (; !cells.empty(); cells.pop())
    image = image.Hull(cells.top().image);
  for (const ImageCell& done : settled)
    image = image.Hull(done.image);
  return image;
}

KORMathInterval KORMathFunctionXY::RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const
{
  return EnclosureOn(iX, iY);
}

KORMathFunctionXY* KORMathFunctionXY::CreateDerivX() const
{
  return new KORMathDerivativeXY(this, KORMathDerivativeXY::AlongX);
}

KORMathFunctionXY* KORMathFunctionXY::CreateDerivY() const
{
  return new KORMathDerivativeXY(this, KORMathDerivativeXY::AlongY);
}

KORMathFunctionX* KORMathFunctionXY::CreateIsoparX(const double& iX) const
{
  return new KORMathIsoparXY(this, KORMathIsoparXY::FixedX, iX);
}

KORMathFunctionX* KORMathFunctionXY::CreateIsoparY(const double& iY) const
{
  return new KORMathIsoparXY(this, KORMathIsoparXY::FixedY, iY);
}

KORMathFunctionX* KORMathFunctionXY::CreateCompositionX(const KORMathFunctionX* iX, const KORMathFunctionX* iY) const
{
  return new KORMathCompositionXYX(this, iX, iY);
}

KORMathFunctionXY* KORMathFunctionXY::FormalCombination(long, const KORMathFunctionXY* const*, const double*,
                                                        double) const
{
  return nullptr;
}

void KORMathFunctionXY::StreamFunction(KORMathStream& ioStream, const KORMathFunctionXY* iFunction)
{
  if (iFunction)
    iFunction->Stream(ioStream);
  else
    ioStream.WriteShort(-1);
}
