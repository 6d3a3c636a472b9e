#include "KORMathFunctionX.h"

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORClassNameMacros.h"
#include "KORMathCombinationX.h"
#include "KORMathCompositionX.h"
#include "KORMathCompositionXDel.h"
#include "KORMathDerivativeX.h"
#include "KORMathStream.h"
#include "KORMeanValueEnclosure.h"
#include "KORSampling.h"

#include <cmath>
#include <cstring>
#include <queue>
#include <vector>

namespace
{
// The optimal image stops splitting at this depth or when this many boxes were looked at.
constexpr long kImageBudget = 1000;
constexpr double kImageRelativeTolerance = 1e-13;
} // namespace

KORImplementRootIsA(KORMathFunctionX)

int KORMathFunctionX::IsATypeOf(const char* iClassName) const
{
  return IsAKindOf(iClassName);
}

int KORMathFunctionX::IsOption(long iMask) const
{
  return (iMask & ~(OptionValue | OptionFirstDeriv | OptionSecondDeriv | OptionThirdDeriv)) == 0;
}

void KORMathFunctionX::Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF, KORMathInterval* oD1,
                            KORMathInterval* oD2) const
{
  if ((iMask & (OptionValue | OptionIntervalValue)) && oF)
    *oF = Eval(iDomain);
  if ((iMask & (OptionFirstDeriv | OptionIntervalFirstDeriv)) && oD1)
    *oD1 = EvalFirstDeriv(iDomain);
  if ((iMask & (OptionSecondDeriv | OptionIntervalSecondDeriv)) && oD2)
    *oD2 = EvalSecondDeriv(iDomain);
}

KORMathInterval KORMathFunctionX::Eval(const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

void KORMathFunctionX::Eval(const KORMathInterval& iDomain, long iCount, long iMask, double* oF, double* oD1,
                            double* oD2) const
{
  for (long i = 0; i < iCount; ++i)
    Eval(KORMathGridNode(iDomain, iCount, i), iMask, oF ? oF + i : nullptr, oD1 ? oD1 + i : nullptr,
         oD2 ? oD2 + i : nullptr);
}

void KORMathFunctionX::Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iT);
  if ((iMask & OptionFirstDeriv) && oD1)
    *oD1 = EvalFirstDeriv(iT);
  if ((iMask & OptionSecondDeriv) && oD2)
    *oD2 = EvalSecondDeriv(iT);
}

KORMathInterval KORMathFunctionX::EvalFirstDeriv(const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionX::EvalFirstDeriv(const double& iT) const
{
  const double h = KORDifferenceSteps::Step(iT, KORDifferenceSteps::kFirst);
  return (Eval(iT + h) - Eval(iT - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionX::EvalSecondDeriv(const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionX::EvalSecondDeriv(const double& iT) const
{
  const double h = KORDifferenceSteps::Step(iT, KORDifferenceSteps::kSecond);
  return (EvalFirstDeriv(iT + h) - EvalFirstDeriv(iT - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionX::EvalThirdDeriv(const KORMathInterval&) const
{
  return KORMathInterval::WholeLine();
}

double KORMathFunctionX::EvalThirdDeriv(const double& iT) const
{
  const double h = KORDifferenceSteps::Step(iT, KORDifferenceSteps::kThird);
  return (EvalSecondDeriv(iT + h) - EvalSecondDeriv(iT - h)) / (2.0 * h);
}

KORMathInterval KORMathFunctionX::EnclosureOn(const KORMathInterval& iBox) const
{
  if (!IsOption(OptionIntervalFirstDeriv) || !std::isfinite(iBox.GetLow()) || !std::isfinite(iBox.GetHigh()))
    return Eval(iBox);
  return KORMeanValueEnclosure(*this, iBox, EvalFirstDeriv(iBox));
}

KORMathInterval KORMathFunctionX::ComputeOptimalImage(const KORMathInterval& iDomain) const
{
  if (iDomain.IsEmpty() || !IsOption(OptionIntervalValue))
    return iDomain.IsEmpty() ? iDomain : KORMathInterval::WholeLine();
  if (!std::isfinite(iDomain.GetLow()) || !std::isfinite(iDomain.GetHigh()))
    return Eval(iDomain);
  // Branch and bound, worst box first: a box is split while its enclosure passes the values met so
  // far by more than the tolerance. When the budget runs out, what is left is the least wrong. The
  // values met only grow, so a box's excess only shrinks: the heap keeps an upper bound of it, brought
  // up to date when the box comes out on top.
  KORMathInterval reached(Eval(iDomain.GetLow()));
  reached.ExtendToPoint(Eval(iDomain.GetHigh()));
  const double tolerance = kImageRelativeTolerance * (reached.Norm() + reached.Width());
  struct Box
  {
    double excess;
    KORMathInterval domain;
    KORMathInterval image;
    bool operator<(const Box& iOther) const { return excess < iOther.excess; }
  };
  const auto box = [this, &reached](const KORMathInterval& iBox)
  {
    const KORMathInterval image = RComputeOptimalImage(iBox);
    const double excess = std::fmax(reached.GetLow() - image.GetLow(), image.GetHigh() - reached.GetHigh());
    return Box{std::isnan(excess) ? INFINITY : excess, iBox, image};
  };
  std::priority_queue<Box> boxes;
  std::vector<Box> settled;
  boxes.push(box(iDomain));
  long splits = 0;
  while (!boxes.empty() && boxes.top().excess > tolerance && splits < kImageBudget)
  {
    Box worst = boxes.top();
    boxes.pop();
    const double excess = std::fmax(reached.GetLow() - worst.image.GetLow(), worst.image.GetHigh() - reached.GetHigh());
    const double middle = worst.domain.Middle();
    if (middle <= worst.domain.GetLow() || middle >= worst.domain.GetHigh())
    {
      settled.push_back(worst);
      continue;
    }
    if (excess < worst.excess && !boxes.empty() && excess < boxes.top().excess)
    {
      worst.excess = excess;
      boxes.push(worst);
      continue;
    }
    ++splits;
    reached.ExtendToPoint(Eval(middle));
    boxes.push(box(KORMathInterval(worst.domain.GetLow(), middle)));
    boxes.push(box(KORMathInterval(middle, worst.domain.GetHigh())));
  }
  // The values met are part of the range: a wrong interval form cannot hide them.
  KORMathInterval image = reached;
  for (; !boxes.empty(); boxes.pop())
    image = image.Hull(boxes.top().image);
  for (const Box& done : settled)
    image = image.Hull(done.image);
  return image;
}

KORMathInterval KORMathFunctionX::RComputeOptimalImage(const KORMathInterval& iBox) const
{
  return EnclosureOn(iBox);
}

KORMathFunctionX* KORMathFunctionX::DeepDuplicate() const
{
  return Duplicate();
}

short KORMathFunctionX::GetStreamType() const
{
  return -1;
}

void KORMathFunctionX::Stream(KORMathStream& ioStream) const
{
  ioStream.WriteShort(-1);
}

int KORMathFunctionX::GetSize() const
{
  return static_cast<int>(sizeof(KORMathFunctionX));
}

KORMathFunctionX* KORMathFunctionX::CreateDeriv() const
{
  return new KORMathDerivativeX(this);
}

KORMathFunctionX* KORMathFunctionX::FormalCompositionX(const KORMathFunctionX*) const
{
  return nullptr;
}

KORMathFunctionX* KORMathFunctionX::FormalCombination(long, const KORMathFunctionX* const*, const double*, double) const
{
  return nullptr;
}

KORMathFunctionX* KORMathFunctionX::CreateCompositionX(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner)
{
  return new KORMathCompositionX(iOuter, iInner);
}

KORMathFunctionX* KORMathFunctionX::CreateCompositionXDel(const KORMathFunctionX* iOuter,
                                                          const KORMathFunctionX* iInner)
{
  return new KORMathCompositionXDel(iOuter, iInner);
}

KORMathFunctionX* KORMathFunctionX::CreateCombination(long iCount, const KORMathFunctionX* const* iFunctions,
                                                      const double* iCoefficients, double iConstant)
{
  return new KORMathCombinationX(iCount, iFunctions, iCoefficients, iConstant);
}

KORMathFunctionX* KORMathFunctionX::CreateCombination(const KORMathFunctionX* iFunction, double iCoefficient,
                                                      double iConstant)
{
  return CreateCombination(1, &iFunction, &iCoefficient, iConstant);
}

void KORMathFunctionX::StreamFunction(KORMathStream& ioStream, const KORMathFunctionX* iFunction)
{
  if (iFunction)
    iFunction->Stream(ioStream);
  else
    ioStream.WriteShort(-1);
}

KORMathFunctionX* CreateCombination(long iCount, const KORMathFunctionX* const* iFunctions, const double* iCoefficients,
                                    double iConstant)
{
  return KORMathFunctionX::CreateCombination(iCount, iFunctions, iCoefficients, iConstant);
}

KORMathFunctionX* CreateCombination(const KORMathFunctionX* iFunction, double iCoefficient, double iConstant)
{
  return KORMathFunctionX::CreateCombination(iFunction, iCoefficient, iConstant);
}
