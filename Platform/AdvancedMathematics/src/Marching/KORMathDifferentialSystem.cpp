#include "KORMathDifferentialSystem.h"

#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>

namespace
{
// Dormand-Prince 5(4): nodes, stages, fifth-order weights and the difference to the fourth order.
constexpr double kDopriC[7] = {0.0, 1.0 / 5.0, 3.0 / 10.0, 4.0 / 5.0, 8.0 / 9.0, 1.0, 1.0};
constexpr double kDopriA[7][6] = {
  {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  {1.0 / 5.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  {3.0 / 40.0, 9.0 / 40.0, 0.0, 0.0, 0.0, 0.0},
  {44.0 / 45.0, -56.0 / 15.0, 32.0 / 9.0, 0.0, 0.0, 0.0},
  {19372.0 / 6561.0, -25360.0 / 2187.0, 64448.0 / 6561.0, -212.0 / 729.0, 0.0, 0.0},
  {9017.0 / 3168.0, -355.0 / 33.0, 46732.0 / 5247.0, 49.0 / 176.0, -5103.0 / 18656.0, 0.0},
  {35.0 / 384.0, 0.0, 500.0 / 1113.0, 125.0 / 192.0, -2187.0 / 6784.0, 11.0 / 84.0}};
constexpr double kDopriE[7] = {71.0 / 57600.0,      0.0, -71.0 / 16695.0, 71.0 / 1920.0, -17253.0 / 339200.0,
                               22.0 / 525.0, -1.0 / 40.0};

// Steps per integration at least (keeps the recorded states dense enough to be interpolated).
constexpr double kDopriMinStepsPerSpan = 50.0;
constexpr long kDopriMaxSteps = 200000;
constexpr int kDopriMaxLocation = 200;
constexpr double kDopriFaceTolerance = 1e-9;

// How far y lies outside the box (> 0 outside, <= 0 inside: minus the distance to the nearest face),
// and the component and face that decide it.
double DopriOutside(const KORMathIntervalND& iBox, const double* iY, long& oAxis, bool& oHigh)
{
  double worst = -HUGE_VAL;
  oAxis = 0;
  oHigh = false;
  for (long k = 0; k < iBox.GetDimension(); ++k)
  {
    const double below = iBox.GetMin(k) - iY[k];
    const double above = iY[k] - iBox.GetMax(k);
    if (below > worst)
    {
      worst = below;
      oAxis = k;
      oHigh = false;
    }
    if (above > worst)
    {
      worst = above;
      oAxis = k;
      oHigh = true;
    }
  }
  return worst;
}

bool DopriFinite(long iCount, const double* iValues)
{
  for (long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}
} // namespace

// One integration's buffers and the single step of the pair.
struct KORMathDifferentialSystem::Stepper
{
  KORMathDifferentialSystem& system;
  long n;
  double* k[7];
  double* trial;
  double* next;

  Stepper(KORMathDifferentialSystem& iSystem, std::vector<double>& ioWork)
    : system(iSystem), n(iSystem.GetDimension())
  {
    ioWork.assign(static_cast<std::size_t>(9 * n), 0.0);
    for (int i = 0; i < 7; ++i)
      k[i] = ioWork.data() + i * n;
    trial = ioWork.data() + 7 * n;
    next = ioWork.data() + 8 * n;
  }

  // From (iS, iY) with k[0] = f(iS, iY): next = y(iS + iH) of fifth order, k[6] = f there. Returns the
  // scaled error (> 1: reject), or a negative value when f was not finite.
  double Step(double iS, const double* iY, double iH)
  {
    for (int stage = 1; stage < 7; ++stage)
    {
      double* target = stage == 6 ? next : trial;
      for (long i = 0; i < n; ++i)
      {
        double sum = 0.0;
        for (int j = 0; j < stage; ++j)
          sum += kDopriA[stage][j] * k[j][i];
        target[i] = iY[i] + iH * sum;
      }
      system.Eval(iS + kDopriC[stage] * iH, target, k[stage]);
      if (!DopriFinite(n, k[stage]) || !DopriFinite(n, target))
        return -1.0;
    }
    const double accuracy = system.GetAccuracy();
    double error = 0.0;
    for (long i = 0; i < n; ++i)
    {
      double sum = 0.0;
      for (int j = 0; j < 7; ++j)
        sum += kDopriE[j] * k[j][i];
      const double scale = accuracy * (1.0 + std::max(std::fabs(iY[i]), std::fabs(next[i])));
      error = std::max(error, std::fabs(iH * sum) / scale);
    }
    return error;
  }
};

KORMathDifferentialSystem::KORMathDifferentialSystem(long iDimension) : _dimension(iDimension > 0 ? iDimension : 1)
{
}

void KORMathDifferentialSystem::InitializeSolverConstants() {}

void KORMathDifferentialSystem::SetAccuracy(double iAccuracy)
{
  if (std::isfinite(iAccuracy) && iAccuracy > 0.0)
    _accuracy = iAccuracy;
}

KORMathDiagnostic KORMathDifferentialSystem::Solve(const double* iY0, double iS0, double iS1,
                                                   const KORMathIntervalND& iBox, KORMathSetOfPointsND& oStates,
                                                   KORMathSetOfPointsND& oVariables, long& oEndCode)
{
  oEndCode = 0;
  oStates.Reset();
  oVariables.Reset();
  InitializeSolverConstants();
  if (!iY0 || oStates.GetDimension() != _dimension || oVariables.GetDimension() != 1 ||
      iBox.GetDimension() > _dimension || !std::isfinite(iS0) || !std::isfinite(iS1) || !DopriFinite(_dimension, iY0))
    return 128;
  const double faceTolerance = kDopriFaceTolerance * iBox.Width();
  long axis = 0;
  bool high = false;
  if (iBox.GetDimension() > 0 && DopriOutside(iBox, iY0, axis, high) > faceTolerance)
    return 128;

  Stepper stepper(*this, _work);
  std::vector<double> y(iY0, iY0 + _dimension);
  double s = iS0;
  oStates.AddPoint(y.data());
  oVariables.AddPoint(&s);
  const double span = iS1 - iS0;
  if (span == 0.0)
    return 0;
  const double direction = span > 0.0 ? 1.0 : -1.0;
  const double maxStep = std::fabs(span) / kDopriMinStepsPerSpan;
  const double minStep = 1e-13 * (std::fabs(iS0) + std::fabs(iS1) + std::fabs(span));
  Eval(s, y.data(), stepper.k[0]);
  if (!DopriFinite(_dimension, stepper.k[0]))
    return 4;

  double h = maxStep;
  for (long count = 0; count < kDopriMaxSteps; ++count)
  {
    const double remaining = std::fabs(iS1 - s);
    const bool last = h >= remaining;
    const double taken = last ? remaining : h;
    const double error = stepper.Step(s, y.data(), direction * taken);
    if (error < 0.0 || error > 1.0)
    {
      h = error < 0.0 ? 0.25 * taken : taken * std::max(0.2, 0.9 * std::pow(error, -0.2));
      if (h < minStep)
        return 4;
      continue;
    }
    if (iBox.GetDimension() > 0 && DopriOutside(iBox, stepper.next, axis, high) > 0.0)
    {
      // Left the box during this step: find where along it the state meets the face.
      double inside = 0.0;
      double insideValue = DopriOutside(iBox, y.data(), axis, high);
      if (insideValue >= -faceTolerance)
        return oEndCode = 1, 0;
      double outside = taken;
      double outsideValue = DopriOutside(iBox, stepper.next, axis, high);
      int lastSide = 0;
      bool located = false;
      for (int iteration = 0; iteration < kDopriMaxLocation && !located; ++iteration)
      {
        // Regula falsi, Illinois variant, with a bisection guard.
        double trialStep = outside - outsideValue * (outside - inside) / (outsideValue - insideValue);
        if (!(trialStep > inside && trialStep < outside))
          trialStep = 0.5 * (inside + outside);
        if (stepper.Step(s, y.data(), direction * trialStep) < 0.0)
          return 4;
        const double value = DopriOutside(iBox, stepper.next, axis, high);
        if (std::fabs(value) <= faceTolerance)
          located = true;
        else if (value > 0.0)
        {
          outside = trialStep;
          outsideValue = value;
          if (lastSide == 1)
            insideValue *= 0.5;
          lastSide = 1;
        }
        else
        {
          inside = trialStep;
          insideValue = value;
          if (lastSide == -1)
            outsideValue *= 0.5;
          lastSide = -1;
        }
        if (!located && outside - inside <= minStep)
          return 4;
        if (located)
        {
          stepper.next[axis] = high ? iBox.GetMax(axis) : iBox.GetMin(axis);
          s += direction * trialStep;
        }
      }
      if (!located)
        return 4;
      oStates.AddPoint(stepper.next);
      oVariables.AddPoint(&s);
      oEndCode = 1;
      return 0;
    }
    s = last ? iS1 : s + direction * taken;
    std::copy(stepper.next, stepper.next + _dimension, y.begin());
    std::copy(stepper.k[6], stepper.k[6] + _dimension, stepper.k[0]);
    oStates.AddPoint(y.data());
    oVariables.AddPoint(&s);
    if (last)
      return 0;
    h = std::min(maxStep, taken * std::min(5.0, 0.9 * std::pow(std::max(error, 1e-10), -0.2)));
  }
  return 4;
}
