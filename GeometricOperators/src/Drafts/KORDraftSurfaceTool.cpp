#include "KORDraftSurfaceTool.h"

#include "KORCrvParam.h"
#include "KORDraftSurfaceSampler.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORCrvParam.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathConstants.h"
#include "KORMathDraftRailsInterpol.h"
#include "KORMathSetOfPointsND.h"

#include <cmath>
#include <memory>

namespace
{
// Derivatives whose square exceeds this at an end are replaced by the chord.
constexpr double kDraftToolEndLimit = 1000000.0;

void DraftToolRepairEnd(long iEnd, long iNeighbour, KORMathSetOfPointsND& iParameters, KORMathSetOfPointsND& iPoints,
                        KORMathSetOfPointsND& ioFirst, KORMathSetOfPointsND& ioSecond)
{
  bool wild = false;
  for (int k = 0; k < 6; ++k)
  {
    const double first = ioFirst.GetPoint(iEnd)[k];
    const double second = ioSecond.GetPoint(iEnd)[k];
    wild = wild || first * first > kDraftToolEndLimit || second * second > kDraftToolEndLimit;
  }
  if (!wild)
    return;
  const long low = std::min(iEnd, iNeighbour);
  const long high = std::max(iEnd, iNeighbour);
  const double step = iParameters.GetPoint(high)[0] - iParameters.GetPoint(low)[0];
  double chord[6];
  const double zero[6] = {};
  for (int k = 0; k < 6; ++k)
    chord[k] = (iPoints.GetPoint(high)[k] - iPoints.GetPoint(low)[k]) / step;
  ioFirst.SetPoint(iEnd, chord);
  ioSecond.SetPoint(iEnd, zero);
}

KORMathSetOfPointsND* DraftToolSet(KORMathSetOfPointsND*& ioSet, long iDimension)
{
  if (!ioSet)
    ioSet = new KORMathSetOfPointsND(iDimension, 20);
  return ioSet;
}
} // namespace

KORDraftSurfaceTool::KORDraftSurfaceTool(KORCurve* iCurve, const KORMathInterval& iInterval,
                                         const KORMathDirection& iDirection, double iAngle, double iStart,
                                         double iEnd, const KORListPtrKORCrvParam* iBreakParameters)
  : _curve(iCurve)
  , _interval(iInterval)
  , _direction(iDirection)
  , _angle(iAngle)
  , _start(iStart)
  , _end(iEnd)
  , _breakParameters(iBreakParameters)
{
}

void KORDraftSurfaceTool::GetResultData(KORMathSetOfPointsND*& ioParameters, KORMathSetOfPointsND*& ioPoints,
                                        KORMathSetOfPointsND*& ioFirstDerivatives,
                                        KORMathSetOfPointsND*& ioSecondDerivatives,
                                        KORMathSetOfPointsND* oMapping) const
{
  KORMathSetOfPointsND& parameters = *DraftToolSet(ioParameters, 1);
  KORMathSetOfPointsND& points = *DraftToolSet(ioPoints, 6);
  KORMathSetOfPointsND& first = *DraftToolSet(ioFirstDerivatives, 6);
  KORMathSetOfPointsND& second = *DraftToolSet(ioSecondDerivatives, 6);

  KORMathSetOfPointsND stops(1);
  if (_breakParameters)
    for (int i = 1; i <= _breakParameters->Size(); ++i)
      if (const KORCrvParam* stop = (*_breakParameters)[i])
      {
        const double value = stop->GetParam();
        stops.AddPoint(&value);
      }
  const KORMathAttrPointerValue stopAttribute(AttrStopParam, &stops);
  const KORMathAttrList options(stopAttribute);
  KORDraftSurfaceSampler sampler(_curve, _direction, _angle, _start * 0.5, _end * 0.5, _interval.GetLow(),
                                 _interval.GetHigh());
  KORMathSetOfPointsND samples(6, 20);
  KORMathSetOfPointsND sampled(1, 20);
  if (sampler.Sample(_interval, samples, sampled, _breakParameters ? &options : nullptr) != 0)
    KORGeoThrowInternalError(0x20002, "KORDraftSurfaceTool");

  KORMathDraftRailsInterpol interpolation(sampler);
  interpolation.SetExactPoints(KORMathExplicitInterpol::MatchParameters(stops, sampled, KORSqrtEpsilon));
  KORMathSetOfPointsND sources(1);
  if (interpolation.Run(sampled, parameters, points, first, second, &sources) != 0)
    KORGeoThrowInternalError(0x20002, "KORDraftSurfaceTool");

  const long count = parameters.GetNumberOfPoints();
  DraftToolRepairEnd(0, 1, parameters, points, first, second);
  DraftToolRepairEnd(count - 1, count - 2, parameters, points, first, second);
  if (!oMapping)
    return;
  oMapping->Reset();
  for (long i = 0; i < count; ++i)
  {
    const double pair[2] = {sources.GetPoint(i)[0], parameters.GetPoint(i)[0]};
    oMapping->AddPoint(pair);
  }
}
