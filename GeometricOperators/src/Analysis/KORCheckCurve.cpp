#include "KORCheckCurve.h"

#include "Analysis/KORCurveSquareSpeed.h"
#include "Confusions/KORConfusionBuilders.h"
#include "Frame/KORCurveKinds.h"
#include "KORConfusionPtOnCrvPtOnCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveQuality.h"
#include "KOREquationSquareNormDerivCrv.h"
#include "KORGeoFactory.h"
#include "KORGeoObIntError.h"
#include "KORGeoThrow.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrString.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Curves of an edge curve farther apart than this, and than the edge curve's declared gap, are bad.
constexpr double kLargestAcceptedGap = 0.1;
// A constant speed known in closed form clears the tangent check only this far above the threshold,
// clear of the round-off by which the minimisation's own evaluation may differ.
constexpr double kClosedFormSpeedMargin = 1e-6;

// A point made for the time of a nested check, removed from its factory on every exit.
class TemporaryPoint
{
public:
  TemporaryPoint(KORGeoFactory* iFactory, const KOREdgeCurve* iEdgeCurve, const KORCrvParam& iParam)
    : _factory(iFactory), _point(iFactory->CreatePointOnEdgeCurve(iEdgeCurve, iParam, iEdgeCurve))
  {
  }
  ~TemporaryPoint()
  {
    if (_point)
      _factory->Remove(_point, KORITOVContainer::KORRemoveObjectOnly);
  }
  TemporaryPoint(const TemporaryPoint&) = delete;
  TemporaryPoint& operator=(const TemporaryPoint&) = delete;

  const KORPointOnEdgeCurve* Get() const { return _point; }

private:
  KORGeoFactory* _factory;
  KORPointOnEdgeCurve* _point;
};

// A finding with its key and, when it has one, its parameter as the first message parameter.
KORError* NewFinding(unsigned int iId, const char* iKey, const char* iParameter = nullptr)
{
  auto* error = new KORGeoObIntError(iId, iKey, KORGeometricObjectsCatalog);
  if (iParameter)
    error->SetParameters(1, iParameter);
  return error;
}

// The limits between the parameters of two points of an edge curve on one of its curves.
KORCrvLimits LimitsBetween(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd, const KORCurve* iCurve)
{
  KORCrvParam start, end;
  iStart->GetParamOn(iCurve, start);
  iEnd->GetParamOn(iCurve, end);
  return KORCrvLimits(start, end, KORVerifyOrder);
}
} // namespace

KORCheckCurve::KORCheckCurve(KORGeoFactory* iFactory, KORCurve* iCurve) : KORTOVOperator(iFactory), _curve(iCurve)
{
  _curve->GetLimits(_limits);
}

void KORCheckCurve::SetLimits(const KORCrvLimits& iLimits) { _limits = iLimits; }

void KORCheckCurve::SetEdgeCurveLimits(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd)
{
  if (!KORAsEdgeCurve(_curve))
    return;
  _start = iStart;
  _end = iEnd;
  _limits = LimitsBetween(iStart, iEnd, _curve);
}

void KORCheckCurve::SetConsoleOutput() { _console = true; }

int KORCheckCurve::Run()
{
  _findings = Findings();
  _findings = Check(_curve, _limits, _start, _end, _console);
  return 1;
}

KORConfusionPtOnCrvPtOnCrv* KORCheckCurve::CreatePointConfusion(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                                const KORCurve* iCurve, double iTolerance)
{
  return KORNewConfusionPtOnCrvPtOnCrv(iParam1, iParam2, iCurve, iTolerance);
}

KORCheckCurve::Findings KORCheckCurve::Check(const KORCurve* iCurve, const KORCrvLimits& iLimits,
                                             const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                             bool iConsole)
{
  const double tolerance = GetFactory()->GetResolution(KORResolutionC0);
  Findings findings;
  findings.tooShort = AreConfused(iCurve, iLimits.GetStartParam(), iLimits.GetEndParam(), tolerance);
  CheckArcs(iCurve, iLimits, tolerance, iConsole, findings);
  CheckTangent(iCurve, iLimits, tolerance, iConsole, findings);
  const KOREdgeCurve* edgeCurve = KORAsEdgeCurve(iCurve);
  if (edgeCurve && iStart && iEnd)
    findings.badGeometry = HasBadCurves(edgeCurve, iStart, iEnd);
  return findings;
}

bool KORCheckCurve::AreConfused(const KORCurve* iCurve, const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                double iTolerance)
{
  const std::unique_ptr<KORConfusionPtOnCrvPtOnCrv> confusion(
    CreatePointConfusion(iParam1, iParam2, iCurve, iTolerance));
  confusion->Run();
  return confusion->GetConfusion() != 0;
}

void KORCheckCurve::CheckArcs(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iTolerance, bool iConsole,
                              Findings& ioFindings)
{
  for (long arc = iLimits.GetLowArcNumber(); arc <= iLimits.GetHighArcNumber(); ++arc)
  {
    KORCrvLimits arcLimits;
    iCurve->GetInternalMaxLimits(arc, arcLimits);
    if (arcLimits.IsEmpty() || !AreConfused(iCurve, arcLimits.GetStartParam(), arcLimits.GetEndParam(), iTolerance))
      continue;
    ioFindings.arcTooShort = true;
    ioFindings.lastShortArc = arc;
    if (iConsole)
      KORTOVOutput::_std_out << "Arc number " << arc << " too short" << KORTOVOutput::endl;
  }
}

// The smallest squared speed below tol^2 is a null tangent, unless a p-curve meets it where its
// surface degenerates (a pole), where a null speed is the surface's doing.
void KORCheckCurve::CheckTangent(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iTolerance, bool iConsole,
                                 Findings& ioFindings) const
{
  const double squareTolerance = iTolerance * iTolerance;
  double constantSquare = 0.0;
  if (KORConstantSquareSpeed(iCurve, iLimits, constantSquare) &&
      constantSquare > squareTolerance * (1.0 + kClosedFormSpeedMargin))
    return;
  const KORMathAttrDoubleValue limitValue(AttrFunctionXLimitValue, squareTolerance);
  const KORMathAttrString absolute(AttrFunctionXAbsoluteExtremum, 1);
  const KORMathAttrString discretization(AttrFunctionXDiscretizationMethod, 1);
  KORMathAttrList options(limitValue);
  options.AddAttribute(absolute);
  options.AddAttribute(discretization);
  KORMathSetOfPointsND minima(1);
  {
    const KOREquationSquareNormDerivCrv squareSpeed(iCurve);
    squareSpeed.Minimize(KORMathInterval(iLimits.GetLowParam(), iLimits.GetHighParam()), minima, &options);
  }
  if (minima.GetNumberOfPoints() == 0)
    return;
  const double t = minima.GetPoint(0)[0];
  if (const KORPCurve* pCurve = KORAsPCurve(iCurve))
  {
    KORSurParam uv;
    pCurve->EvalUV(KORCrvParam(t, iCurve->GetParamReference()), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr,
                   nullptr);
    KORMathVector su, sv;
    pCurve->GetSurface()->EvalFirstDeriv(uv, su, sv);
    if (su.SquareNorm() < squareTolerance || sv.SquareNorm() < squareTolerance)
      return;
  }
  ioFindings.nullTangent = true;
  ioFindings.nullTangentParam = t;
  if (iConsole)
    KORTOVOutput::_std_out << "Tangent null at global parameter " << t << KORTOVOutput::endl;
}

// Each curve of the edge curve against the reference curve, nested edge curves by a check of their own.
bool KORCheckCurve::HasBadCurves(const KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                                 const KORPointOnEdgeCurve* iEnd)
{
  const KORCurve* reference = iEdgeCurve->GetRefCurve();
  for (const KORCurve* curve = iEdgeCurve->Next(nullptr); curve; curve = iEdgeCurve->Next(curve))
  {
    if (const KOREdgeCurve* nested = KORAsEdgeCurve(curve))
    {
      if (NestedCheckFinds(nested, iStart, iEnd))
        return true;
      continue;
    }
    if (curve == reference)
      continue;
    const KOREdgeCurveQuality quality(GetFactory(), const_cast<KOREdgeCurve*>(iEdgeCurve), iStart, iEnd, reference,
                                      curve);
    const double gap = quality.ComputeMaxGap(nullptr, nullptr);
    if (gap > kLargestAcceptedGap && gap > iEdgeCurve->GetMaxGap())
      return true;
  }
  return false;
}

// The nested edge curve between points of its own at the parameters of the outer points on it; no echo.
bool KORCheckCurve::NestedCheckFinds(const KOREdgeCurve* iNested, const KORPointOnEdgeCurve* iStart,
                                     const KORPointOnEdgeCurve* iEnd)
{
  KORCrvParam start, end;
  iStart->GetParamOn(iNested, start);
  iEnd->GetParamOn(iNested, end);
  const TemporaryPoint nestedStart(GetFactory(), iNested, start);
  const TemporaryPoint nestedEnd(GetFactory(), iNested, end);
  const KORCrvLimits limits = LimitsBetween(nestedStart.Get(), nestedEnd.Get(), iNested);
  return Check(iNested, limits, nestedStart.Get(), nestedEnd.Get(), false).Any();
}

KORError** KORCheckCurve::GetCheckResult(long& oCount) const
{
  std::vector<KORError*> errors;
  char text[32];
  if (_findings.tooShort)
    errors.push_back(NewFinding(14, "GeoObIntCurveToSmall"));
  if (_findings.arcTooShort)
  {
    std::snprintf(text, sizeof(text), "%ld", _findings.lastShortArc);
    errors.push_back(NewFinding(15, "GeoObIntArcOfCurveToSmall", text));
  }
  if (_findings.nullTangent)
  {
    std::snprintf(text, sizeof(text), "%g", _findings.nullTangentParam);
    errors.push_back(NewFinding(17, "GeoObIntNullTangentCurve", text));
  }
  if (_findings.badGeometry)
    errors.push_back(NewFinding(13, "GeoObIntBadGeometry"));
  oCount = static_cast<long>(errors.size());
  if (errors.empty())
    return nullptr;
  auto** result = new KORError*[errors.size()];
  std::copy(errors.begin(), errors.end(), result);
  return result;
}
