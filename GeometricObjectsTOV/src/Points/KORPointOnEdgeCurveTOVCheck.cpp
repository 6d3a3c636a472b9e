#include "KORPointOnEdgeCurveTOV.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KOREdgeCurveIterator.h"
#include "KORError.h"
#include "KORGetEnv.h"
#include "KORMK_CHECKUP.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"
#include "KORTOVCheck.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

// Check-up of the point on an edge curve against its curves.

namespace
{
// How far outside its maximum limits a parameter may lie.
constexpr double PointOnEdgeCurveLimitMargin = 0.1;

KORString PointOnEdgeCurveNumber(const char* iFormat, double iValue)
{
  char text[64];
  std::snprintf(text, sizeof(text), iFormat, iValue);
  return KORString(text);
}

// The reports of one check of a point; nothing is recorded without a run.
class KORPointOnEdgeCurveCheck
{
public:
  KORPointOnEdgeCurveCheck(const KORTOVObject* iPoint, KORMK_CHECKUP* ioRun, double iTolerance)
    : _point(iPoint), _run(ioRun), _tolerance(iTolerance)
  {
  }

  double Tolerance() const { return _tolerance; }

  void Offense(KORTOVCheck::Category iCategory, const char* iName, const char* iDetail,
               std::initializer_list<const KORCurve*> iCurves, std::initializer_list<double> iValues,
               const char* iFormat) const
  {
    if (!_run)
      return;
    const std::vector<const KORTOVObject*> objects = Objects(iCurves);
    const std::vector<KORString> texts = Texts(iValues, iFormat);
    _run->Offense(iCategory, _point, iName, iDetail, static_cast<int>(objects.size()), objects.data(), 0, nullptr,
                  static_cast<int>(texts.size()), texts.data(), 0);
  }

  void Gap(const char* iName, std::initializer_list<const KORCurve*> iCurves, std::initializer_list<int> iIntegers,
           double iDistance) const
  {
    if (!_run)
      return;
    const std::vector<const KORTOVObject*> objects = Objects(iCurves);
    const std::vector<int> integers(iIntegers);
    const std::vector<KORString> texts = Texts({iDistance, _tolerance}, "%g");
    _run->PotDeVin(KORTOVCheck::Incoherent, _point, iName, "Gap", static_cast<int>(objects.size()), objects.data(),
                   static_cast<int>(integers.size()), integers.data(), static_cast<int>(texts.size()), texts.data());
  }

  void OutsideModel(double iModelSize, const KORMathPoint& iPoint) const
  {
    if (!_run || !_run->IsWithRespect())
      return;
    const std::vector<KORString> texts = Texts({iModelSize, iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}, "%g");
    _run->Warning(_point, "ModelSize", "Outside", 0, nullptr, 0, nullptr, static_cast<int>(texts.size()),
                  texts.data());
  }

  // The limit reports of a parameter iParam of iCurve whose point is iAt: nothing while the parameter
  // lies within the margin of the maximum limits, or while the point is within the tolerance of one
  // end of them.
  void Limits(const char* iKind, KORTOVCheck::Category iComplexCategory, const KORCurve* iCurve,
              const KORCrvParam& iParam, const KORMathPoint& iAt, std::initializer_list<const KORCurve*> iNamed) const
  {
    KORCrvLimits limits;
    iCurve->GetMaxLimits(limits);
    if (limits.DistanceTo(iParam) <= PointOnEdgeCurveLimitMargin)
      return;
    KORMathPoint low;
    KORMathPoint high;
    iCurve->Eval(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &low, nullptr, nullptr, nullptr);
    iCurve->Eval(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &high, nullptr, nullptr, nullptr);
    const double distance = std::min(iAt.DistanceTo(low), iAt.DistanceTo(high));
    if (distance <= _tolerance)
      return;
    const double value = iParam.GetParam();
    if (value > limits.GetHighParam() + PointOnEdgeCurveLimitMargin)
      Offense(KORTOVCheck::Incoherent, iKind, "MaxLimitsHigh", iNamed,
              {value, limits.GetHighParam(), PointOnEdgeCurveLimitMargin, distance, _tolerance}, "%12g");
    else if (value < limits.GetLowParam() - PointOnEdgeCurveLimitMargin)
      Offense(KORTOVCheck::Incoherent, iKind, "MaxLimitsLow", iNamed,
              {value, limits.GetLowParam(), PointOnEdgeCurveLimitMargin, distance, _tolerance}, "%12g");
    else
      Offense(iComplexCategory, iKind, "MaxLimitsComplex", iNamed, {distance, _tolerance}, "%12g");
  }

private:
  static std::vector<const KORTOVObject*> Objects(std::initializer_list<const KORCurve*> iCurves)
  {
    std::vector<const KORTOVObject*> objects;
    for (const KORCurve* curve : iCurves)
      objects.push_back(KORTOVObject::GetImpl(curve));
    return objects;
  }
  static std::vector<KORString> Texts(std::initializer_list<double> iValues, const char* iFormat)
  {
    std::vector<KORString> texts;
    for (double value : iValues)
      texts.push_back(PointOnEdgeCurveNumber(iFormat, value));
    return texts;
  }

  const KORTOVObject* _point;
  KORMK_CHECKUP* _run;
  double _tolerance;
};
} // namespace

void KORPointOnEdgeCurveTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (HasBeenCheckup())
    return;
  CheckPointOnEdgeCurve(0.0, iRun);
}

void KORPointOnEdgeCurveTOV::CheckPointOnEdgeCurve(double iTolerance, KORMK_CHECKUP* ioCheckUp)
{
  try
  {
    const auto* edgeCurve = _data.entries.empty() ? nullptr : dynamic_cast<const KOREdgeCurve*>(GetCurve());
    if (!edgeCurve || !GetCurve()->IsATypeOf(KOREdgeCurveType))
    {
      if (ioCheckUp)
      {
        const KORTOVObject* named[1] = {GetImpl(GetCurve())};
        ioCheckUp->Offense(KORTOVCheck::Incoherent, this, "EdgeCurve", "undefined", named[0] ? 1 : 0, named, 0,
                           nullptr, 0, nullptr, 0);
      }
      return;
    }
    const Entry& edgeEntry = _data.entries.front();
    const KORMathPoint position = PointOf(edgeEntry);
    const double modelSize = GetModelSize();
    if (std::fabs(position.GetX()) > modelSize || std::fabs(position.GetY()) > modelSize ||
        std::fabs(position.GetZ()) > modelSize)
    {
      KORPointOnEdgeCurveCheck(this, ioCheckUp, 0.0).OutsideModel(modelSize, position);
      return;
    }
    // KOREdgeCurveTol, when set to a value other than 0, replaces the given tolerance.
    double tolerance = KORGetEnvReal("KOREdgeCurveTol");
    if (tolerance == 0.0)
      tolerance = iTolerance;
    if (tolerance == 0.0)
      tolerance = std::max(edgeCurve->GetMaxGap(), 0.1) + KOREpsg;
    const KORPointOnEdgeCurveCheck check(this, ioCheckUp, tolerance);

    for (std::size_t i = 0; i < _data.entries.size(); ++i)
    {
      const Entry& entry = _data.entries[i];
      if (!entry.curve)
        continue;
      const KORCrvParam param = ParamOf(entry);
      const KORMathPoint at = PointOf(entry);
      if (i == 0)
      {
        check.Limits("EdgeCurve", KORTOVCheck::Incoherent, entry.curve, param, at, {entry.curve});
        KOREdgeCurveIterator curves(edgeCurve);
        for (const KORCurve* curve = curves.Next(); curve; curve = curves.Next())
        {
          KORCrvParam onCurve;
          GetParamOn(curve, onCurve);
          KORMathPoint point;
          curve->Eval(onCurve, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
          const double distance = point.DistanceTo(position);
          if (distance > tolerance)
            check.Gap("GeometryComp", {entry.curve, curve}, {}, distance);
        }
        continue;
      }
      check.Limits("PCurve", KORTOVCheck::Incoherent, entry.curve, param, at, {entry.curve});
      const double distance = at.DistanceTo(position);
      if (distance > tolerance)
        check.Gap("GeometrySpec", {entry.curve, edgeEntry.curve}, {static_cast<int>(i)}, distance);
      KORCrvParam equivalent;
      edgeCurve->GetEquivalentPoint(param, entry.curve, edgeEntry.curve, equivalent, 1);
      KORMathPoint onEdge;
      edgeEntry.curve->Eval(equivalent, KORCrvEvalCommand::EvalPoint, &onEdge, nullptr, nullptr, nullptr);
      check.Limits("PCurveReport", KORTOVCheck::Gap, edgeEntry.curve, equivalent, onEdge,
                   {entry.curve, edgeEntry.curve});
    }
  }
  catch (const KORError& error)
  {
    KORTOVOutput::_std_err << error.GetNLSMessage().c_str() << KORTOVOutput::endl;
    KORTOVOutput::_std_err.flush();
    KORPointOnEdgeCurveCheck(this, ioCheckUp, 0.0).Offense(KORTOVCheck::Incoherent, "IsDefined", "Aborted", {}, {}, "%g");
  }
}
