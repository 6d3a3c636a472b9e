#include "KORMathVectorialFunctionX.h"

#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrRepartition.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Halvings of one step at most, whatever the deflection asks.
constexpr int kVectorialSampleMaxDepth = 30;

double VectorialDifferenceStep(double iT) { return 1e-5 * (std::fabs(iT) + 1.0); }

struct KORVectorialSampleSteps
{
  double deflection;
  double minStep;
  double maxStep;
  // A step whose chord is no longer than this is kept as it is (0: unused).
  double lengthTolerance;
  // Breaks closer than the minimum step to the previous one are dropped (the domain's ends stay).
  bool enforceMinStep;
};

KORVectorialSampleSteps VectorialSampleSteps(const KORMathInterval& iDomain, const KORMathAttrList* iOptions)
{
  const double width = iDomain.GetHigh() - iDomain.GetLow();
  KORVectorialSampleSteps steps{1e-3 * width, 1e-6 * width, 0.1 * width, 0.0, false};
  const auto* repartition =
    iOptions ? dynamic_cast<const KORMathAttrRepartition*>(iOptions->GetAttribute("KORMathAttrRepartition")) : nullptr;
  if (repartition)
  {
    if (repartition->GetDeflection() > 0.0)
      steps.deflection = repartition->GetDeflection();
    if (repartition->GetMinStep() > 0.0)
      steps.minStep = repartition->GetMinStep();
    if (repartition->GetMaxStep() > 0.0)
      steps.maxStep = repartition->GetMaxStep();
    if (repartition->GetLengthTolerance() > 0.0)
      steps.lengthTolerance = repartition->GetLengthTolerance();
    steps.enforceMinStep = repartition->IsMinStepEnforced() != 0;
  }
  steps.maxStep = std::max(steps.maxStep, steps.minStep);
  return steps;
}

// The domain's ends and the stop parameters strictly inside it, increasing, without near duplicates.
std::vector<double> VectorialSampleBreaks(const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                                          const KORVectorialSampleSteps& iSteps)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  double separation = 1e-12 * (std::fabs(low) + std::fabs(high) + 1.0);
  if (iSteps.enforceMinStep)
    separation = std::max(separation, iSteps.minStep);
  std::vector<double> breaks{low};
  const auto* stops = iOptions ? static_cast<const KORMathSetOfPointsND*>(iOptions->GetPointerValue(AttrStopParam))
                               : nullptr;
  if (stops && stops->GetDimension() == 1)
    for (long i = 0; i < stops->GetNumberOfPoints(); ++i)
    {
      const double stop = stops->GetPoint(i)[0];
      if (stop > low + separation && stop < high - separation)
        breaks.push_back(stop);
    }
  std::sort(breaks.begin() + 1, breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end(),
                           [separation](double iA, double iB) { return iB - iA <= separation; }),
               breaks.end());
  breaks.push_back(high);
  return breaks;
}

double VectorialChordLength(long iDimension, const double* iLow, const double* iHigh)
{
  double square = 0.0;
  for (long k = 0; k < iDimension; ++k)
    square += (iHigh[k] - iLow[k]) * (iHigh[k] - iLow[k]);
  return std::sqrt(square);
}

double VectorialChordDeviation(long iDimension, const double* iLow, const double* iHigh, const double* iMiddle)
{
  double square = 0.0;
  for (long k = 0; k < iDimension; ++k)
  {
    const double gap = iMiddle[k] - 0.5 * (iLow[k] + iHigh[k]);
    square += gap * gap;
  }
  return std::sqrt(square);
}
} // namespace

KORMathVectorialFunctionX::KORMathVectorialFunctionX(long iDimension, double iTolerance)
  : _dimension(iDimension > 0 ? iDimension : 1), _tolerance(iTolerance)
{
}

const char* KORMathVectorialFunctionX::IsA() const { return "KORMathVectorialFunctionX"; }

int KORMathVectorialFunctionX::IsOption(long iMask) const { return (iMask & ~7L) == 0; }

void KORMathVectorialFunctionX::Eval(const double& iT, double* oValue, double* oFirst) const
{
  Eval(iT, oValue);
  EvalFirstDeriv(iT, oFirst);
}

void KORMathVectorialFunctionX::EvalFirstDeriv(const double& iT, double* oFirst) const
{
  const double h = VectorialDifferenceStep(iT);
  std::vector<double> after(static_cast<std::size_t>(2 * _dimension));
  double* before = after.data() + _dimension;
  Eval(iT + h, after.data());
  Eval(iT - h, before);
  for (long k = 0; k < _dimension; ++k)
    oFirst[k] = (after[static_cast<std::size_t>(k)] - before[k]) / (2.0 * h);
}

void KORMathVectorialFunctionX::EvalSecondDeriv(const double& iT, double* oSecond) const
{
  const double h = VectorialDifferenceStep(iT);
  std::vector<double> after(static_cast<std::size_t>(2 * _dimension));
  double* before = after.data() + _dimension;
  EvalFirstDeriv(iT + h, after.data());
  EvalFirstDeriv(iT - h, before);
  for (long k = 0; k < _dimension; ++k)
    oSecond[k] = (after[static_cast<std::size_t>(k)] - before[k]) / (2.0 * h);
}

KORMathDiagnostic KORMathVectorialFunctionX::Sample(const KORMathInterval& iDomain, KORMathSetOfPointsND& oValues,
                                                    KORMathSetOfPointsND& oParameters,
                                                    const KORMathAttrList* iOptions)
{
  oValues.Reset();
  oParameters.Reset();
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (oValues.GetDimension() != _dimension || oParameters.GetDimension() != 1 || !std::isfinite(low) ||
      !std::isfinite(high) || !(high > low))
    return 1;
  _domain = iDomain;
  _diagnostic = 0;
  const KORVectorialSampleSteps steps = VectorialSampleSteps(iDomain, iOptions);
  const std::vector<double> breaks = VectorialSampleBreaks(iDomain, iOptions, steps);
  const auto dimension = static_cast<std::size_t>(_dimension);
  std::vector<double> previous(dimension);
  std::vector<double> next(dimension);

  // Appends the samples of ]iA, iB] after the one at iA (its values in iLow). The middle values of
  // each depth have their own slot, allocated once: a halving reads only its own and shallower slots.
  struct Refiner
  {
    KORMathVectorialFunctionX& function;
    const KORVectorialSampleSteps& steps;
    KORMathSetOfPointsND& values;
    KORMathSetOfPointsND& parameters;
    long dimension;
    std::vector<double> middles;
    bool Run(double iA, const double* iLow, double iB, const double* iHigh, int iDepth)
    {
      const bool shortChord =
        steps.lengthTolerance > 0.0 && VectorialChordLength(dimension, iLow, iHigh) <= steps.lengthTolerance;
      if (iDepth < kVectorialSampleMaxDepth && 0.5 * (iB - iA) >= steps.minStep && !shortChord)
      {
        const double t = 0.5 * (iA + iB);
        double* const mid = middles.data() + iDepth * dimension;
        function.Eval(t, mid);
        if (function.GetDiagnostic() != 0)
          return false;
        if (VectorialChordDeviation(dimension, iLow, iHigh, mid) > steps.deflection)
          return Run(iA, iLow, t, mid, iDepth + 1) && Run(t, mid, iB, iHigh, iDepth + 1);
      }
      values.AddPoint(iHigh);
      parameters.AddPoint(&iB);
      return true;
    }
  };
  Refiner refiner{*this, steps, oValues, oParameters, _dimension,
                  std::vector<double>(static_cast<std::size_t>(kVectorialSampleMaxDepth) * dimension)};

  Eval(low, previous.data());
  if (GetDiagnostic() != 0)
    return GetDiagnostic();
  oValues.AddPoint(previous.data());
  oParameters.AddPoint(&low);
  for (std::size_t piece = 1; piece < breaks.size(); ++piece)
  {
    const double a = breaks[piece - 1];
    const double b = breaks[piece];
    const double width = b - a;
    const long count = std::max(1L, static_cast<long>(std::ceil(width / steps.maxStep - 1e-9)));
    double from = a;
    for (long i = 1; i <= count; ++i)
    {
      const double to = i == count ? b : a + width * static_cast<double>(i) / static_cast<double>(count);
      Eval(to, next.data());
      if (GetDiagnostic() != 0 || !refiner.Run(from, previous.data(), to, next.data(), 0))
        return GetDiagnostic() != 0 ? GetDiagnostic() : 1;
      previous.swap(next);
      from = to;
    }
  }
  return 0;
}
