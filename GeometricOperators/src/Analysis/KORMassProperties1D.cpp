#include "KORMassProperties1D.h"

#include "Frame/KORCurveArcEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREquationNormDerivCrv.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathGaussKronrodRule.h"
#include "KORMathInterval.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
constexpr long kMaxNewtonSteps = 10;
// Gauss-Legendre points per piece of the length estimate, and pieces per arc.
constexpr long kEstimateOrder = 4;

// The resolution of the curve's factory; a curve outside any factory has none.
double FactoryResolution(const KORCurve& iCurve)
{
  const KORGeoFactory* factory = iCurve.GetContainer();
  if (!factory)
    KORGeoOpeThrowInternalError(0x20005);
  return factory->GetResolution(KORResolutionC0);
}

// |C'(t)| of a curve that hands out no equations, read from its first derivative at the global value t.
class EvaluatedSpeed : public KORMathFunctionX
{
public:
  explicit EvaluatedSpeed(const KORCurve& iCurve) : _curve(&iCurve) {}
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override
  {
    KORCrvParam param;
    _curve->CreateParam(iT, param);
    return _curve->EvalFirstDeriv(param).Norm();
  }
  KORMathFunctionX* Duplicate() const override { return new (std::nothrow) EvaluatedSpeed(*this); }

private:
  const KORCurve* _curve;
};

// |C'| on the curve's global parameter, with the tolerance that bounds the absolute error of its
// integrals over one interval by the resolution: relative to a length estimate of that interval.
class ArcLength
{
public:
  ArcLength(const KORCurve& iCurve, double iLow, double iHigh, double iResolution, bool iEquations)
    : ArcLength(std::unique_ptr<KORMathFunctionX>(iEquations ? CreateFunctionNormDerivCrv(&iCurve)
                                                             : new EvaluatedSpeed(iCurve)),
                iLow, iHigh, iResolution, iCurve.GetNumberOfComponent())
  {
  }
  // |C'| given as a function of the global parameter over iArcs arcs.
  ArcLength(std::unique_ptr<KORMathFunctionX> iSpeed, double iLow, double iHigh, double iResolution, long iArcs)
    : ArcLength(*iSpeed, iLow, iHigh, iResolution, iArcs)
  {
    _owned = std::move(iSpeed);
  }
  // The same on a borrowed |C'|.
  ArcLength(const KORMathFunctionX& iSpeed, double iLow, double iHigh, double iResolution, long iArcs)
    : _speed(&iSpeed)
  {
    const double estimate =
      std::fabs(_speed->GaussLegendre(KORMathInterval(iLow, iHigh), kEstimateOrder, std::max(iArcs, 1L)));
    _relative = iResolution / (estimate + 1.0);
  }

  double Speed(double iT) const { return _speed->Eval(iT); }

  // The integral from iFrom to iTo, signed.
  double Between(double iFrom, double iTo) const
  {
    if (iFrom == iTo)
      return 0.0;
    const double length = _speed->IntegrateRelative(KORMathInterval(std::min(iFrom, iTo), std::max(iFrom, iTo)), _relative);
    return iTo > iFrom ? length : -length;
  }

private:
  std::unique_ptr<KORMathFunctionX> _owned;
  const KORMathFunctionX* _speed;
  double _relative = 0.0;
};

// The length of the arcs that iForEachArc hands to its integrator (speed, local domain): one
// Gauss-Kronrod rule per arc, and only when their error estimates add up beyond the tolerance of the
// whole interval (the resolution relative to the length plus one), an adaptive integral per arc to
// that tolerance.
template <class ForEachArc>
double LengthOfArcs(const ForEachArc& iForEachArc, double iResolution)
{
  double length = 0.0;
  double error = 0.0;
  iForEachArc([&](const KORMathFunctionX& iSpeed, const KORMathInterval& iDomain) {
    double value = 0.0;
    double estimate = 0.0;
    KORMathGaussKronrodRule(iSpeed, iDomain, value, estimate);
    length += value;
    error += estimate;
  });
  const double relative = iResolution / (std::fabs(length) + 1.0);
  if (!(error <= std::fmax(relative * std::fabs(length), KOREpsg)))
  {
    length = 0.0;
    iForEachArc([&](const KORMathFunctionX& iSpeed, const KORMathInterval& iDomain) {
      length += iSpeed.IntegrateRelative(iDomain, relative);
    });
  }
  return length;
}

// The signed length from iFrom to iTo, arc by arc on each arc's own equations, so that no evaluation
// looks for its arc.
double LengthOverArcs(const KORCurve& iCurve, const KORCrvParam& iFrom, const KORCrvParam& iTo, double iResolution,
                      bool iEquations)
{
  const bool reversed = iTo.GetParam() < iFrom.GetParam();
  const KORCrvParam& low = reversed ? iTo : iFrom;
  const KORCrvParam& high = reversed ? iFrom : iTo;
  const auto forEachArc = [&](auto&& iIntegrate) {
    KORCrvLimits limits;
    for (long arc = low.GetArcNumber(); arc <= high.GetArcNumber(); ++arc)
    {
      KORArcLimits(&iCurve, arc, iEquations, limits);
      const double a = arc == low.GetArcNumber() ? low.GetLocalParam() : limits.GetLowLocalParam();
      const double b = arc == high.GetArcNumber() ? high.GetLocalParam() : limits.GetHighLocalParam();
      if (!(a < b))
        continue;
      if (!iEquations)
      {
        // The arc read through the curve's evaluations, in its local parameter.
        const KORCurveArcEvaluation evaluation(&iCurve, arc);
        iIntegrate(KOREquationNormDerivCrv(evaluation.X(), evaluation.Y(), evaluation.Z()), KORMathInterval(a, b));
        continue;
      }
      const KORMathFunctionX* x = nullptr;
      const KORMathFunctionX* y = nullptr;
      const KORMathFunctionX* z = nullptr;
      iCurve.GetEquation(arc, x, y, z);
      iIntegrate(KOREquationNormDerivCrv(x, y, z), KORMathInterval(a, b));
    }
  };
  const double length = LengthOfArcs(forEachArc, iResolution);
  return reversed ? -length : length;
}

// The root of h(t) = (length from t0 to t) - L, which grows with t, from t0 (h = -L) in the bracket
// [iLow, iHigh]: safeguarded Newton steps, bisections where the speed vanishes. The last iterate when
// it does not converge.
double SolveForLength(const ArcLength& iArc, double iStart, double iLength, double iLow, double iHigh, double iTolerance)
{
  double t = iStart;
  double h = -iLength;
  double low = iLow;
  double high = iHigh;
  const auto moveTo = [&](double iT) {
    t = iT;
    h = iArc.Between(iStart, t) - iLength;
    (h > 0.0 ? high : low) = t;
  };
  const auto open = [&] { return std::fabs(h) > iTolerance && high - low > KOREpsg; };
  const auto bisectStationary = [&] {
    while (iArc.Speed(t) < KOREpsg && open())
      moveTo(0.5 * (low + high));
  };
  bisectStationary();
  for (long step = 0; step < kMaxNewtonSteps && open(); ++step)
  {
    double next = t - h / iArc.Speed(t);
    if (!(next > low && next < high))
      next = 0.5 * (low + high);
    moveTo(next);
    bisectStationary();
  }
  return t;
}

// The parameter reached from iStart by walking iLength within the side [iLow, iHigh] that holds it:
// that side's end when the walk reaches it within the tolerance, an error when the side is shorter.
double Walk(const ArcLength& iArc, double iStart, double iLength, double iLow, double iHigh, double iTolerance)
{
  const bool forwards = iLength > 0.0;
  const double end = forwards ? iHigh : iLow;
  const double available = iArc.Between(iStart, end) - iLength;
  if (std::fabs(available) < iTolerance)
    return end;
  if ((forwards ? available : -available) < 0.0)
    KORGeoOpThrowInError("GeoOpInParameterFromLength_ERR_3150");
  return SolveForLength(iArc, iStart, iLength, iLow, iHigh, iTolerance);
}
} // namespace

KORMassProperties1D::KORMassProperties1D(const KORCurve* iCurve) : _curve(iCurve) {}

KORCrvParam KORMassProperties1D::GetParamFromLength(const KORCrvParam& iStart, const double& iLength)
{
  if (std::fabs(iLength) < KOREpsg)
    return iStart;
  KORCrvParam result;
  if (_curve->IsATypeOf(KORCurveTypeCode::Line))
  {
    _curve->CreateParam(iStart.GetParam() + iLength, result);
    return result;
  }
  const double tolerance = FactoryResolution(*_curve);
  KORCrvLimits maxLimits;
  _curve->GetMaxLimits(maxLimits);
  if (!maxLimits.IsContaining(iStart, tolerance))
    KORGeoThrowInError(0, "GeoObInParameterOutsideLimits_ERR_1000");

  const double t0 = iStart.GetParam();
  const bool forwards = iLength > 0.0;
  const double low = forwards ? t0 : maxLimits.GetLowParam();
  const double high = forwards ? maxLimits.GetHighParam() : t0;
  const KORHeldEquations use(_curve);
  const bool equations = use.Offered();
  const ArcLength arc(*_curve, low, high, tolerance, equations);
  _curve->CreateParam(Walk(arc, t0, iLength, low, high, tolerance), result);
  return result;
}

double KORMassProperties1D::LengthOfArc(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                      const KORMathFunctionX* iZ, double iFrom, double iTo, double iResolution)
{
  return LengthOfArc(KOREquationNormDerivCrv(iX, iY, iZ), iFrom, iTo, iResolution);
}

double KORMassProperties1D::LengthOfArc(const KORMathFunctionX& iSpeed, double iFrom, double iTo, double iResolution)
{
  return LengthOfArcs(
    [&](auto&& iIntegrate) {
      if (iFrom < iTo)
        iIntegrate(iSpeed, KORMathInterval(iFrom, iTo));
    },
    iResolution);
}

double KORMassProperties1D::LengthOfArcSpeeds(const KORMathFunctionX* const* iSpeeds, const double* iEnds, long iArcs,
                                         double iResolution)
{
  return LengthOfArcs(
    [&](auto&& iIntegrate) {
      for (long arc = 0; arc < iArcs; ++arc)
        if (0.0 < iEnds[arc])
          iIntegrate(*iSpeeds[arc], KORMathInterval(0.0, iEnds[arc]));
    },
    iResolution);
}

double KORMassProperties1D::ParamFromLength(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                            const KORMathFunctionX* iZ, long iArcs, double iLow, double iHigh,
                                            double iStart, double iLength, double iResolution)
{
  if (std::fabs(iLength) < KOREpsg)
    return iStart;
  return ParamFromLength(KOREquationNormDerivCrv(iX, iY, iZ), iArcs, iLow, iHigh, iStart, iLength, iResolution);
}

double KORMassProperties1D::ParamFromLength(const KORMathFunctionX& iSpeed, long iArcs, double iLow, double iHigh,
                                            double iStart, double iLength, double iResolution)
{
  if (std::fabs(iLength) < KOREpsg)
    return iStart;
  const bool forwards = iLength > 0.0;
  const double low = forwards ? iStart : iLow;
  const double high = forwards ? iHigh : iStart;
  const ArcLength arc(iSpeed, low, high, iResolution, iArcs);
  return Walk(arc, iStart, iLength, low, high, iResolution);
}

double KORMassProperties1D::GetLengthFromParams(const KORCrvParam& iParam1, const KORCrvParam& iParam2)
{
  if (_curve->IsATypeOf(KORCurveTypeCode::Line))
    return iParam2 - iParam1;
  const double tolerance = FactoryResolution(*_curve);
  const double t1 = iParam1.GetParam();
  const double t2 = iParam2.GetParam();
  // A curve without equations is integrated through its evaluations.
  const KORHeldEquations use(_curve);
  const bool equations = use.Offered();
  // Parameters that do not order their arcs like their values are integrated in the global parameter.
  const bool arcsInOrder = (t1 <= t2) == (iParam1.GetArcNumber() <= iParam2.GetArcNumber()) ||
                           iParam1.GetArcNumber() == iParam2.GetArcNumber();
  if (arcsInOrder && iParam1.GetArcNumber() >= 1 && iParam2.GetArcNumber() >= 1)
    return LengthOverArcs(*_curve, iParam1, iParam2, tolerance, equations);
  return ArcLength(*_curve, std::min(t1, t2), std::max(t1, t2), tolerance, equations).Between(t1, t2);
}

double KORMassProperties1D::GetLength()
{
  KORCrvParam start, end;
  _curve->GetStartLimit(start);
  _curve->GetEndLimit(end);
  return GetLengthFromParams(start, end);
}
