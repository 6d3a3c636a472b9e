#include "SurfaceIntersections/KORSurSurBorderCrossing.h"

#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval2D.h"
#include "KORMathLine.h"
#include "KORMathMinimizeXY.h"
#include "KORMathPoint.h"
#include "KORMathSquareDistXYs.h"
#include "KORMathVector.h"

namespace
{
// A border curve read through its global equation over its limits.
struct BorderSamples
{
  const KORMathFunctionX* equation[3] = {nullptr, nullptr, nullptr};
  double low = 0.0;
  double high = 0.0;
  KORMathPoint points[3];
  long count = 0;

  BorderSamples(const KORCurve& iCurve, long iCount) : count(iCount)
  {
    iCurve.GetGlobalEquation(equation[0], equation[1], equation[2]);
    KORCrvLimits limits;
    iCurve.GetLimits(limits);
    limits.GetExtremities(low, high);
    for (long i = 0; i < count; ++i)
      points[i] = PointAt(low + (high - low) * double(i) / double(count - 1));
  }
  KORMathPoint PointAt(double iT) const
  {
    return KORMathPoint(equation[0]->Eval(iT), equation[1]->Eval(iT), equation[2]->Eval(iT));
  }
  KORMathVector TangentAt(double iT) const
  {
    return KORMathVector(equation[0]->EvalFirstDeriv(iT), equation[1]->EvalFirstDeriv(iT),
                         equation[2]->EvalFirstDeriv(iT));
  }
  bool IsDegenerate(double iSquareResolution) const
  {
    return (points[1] - points[0]).SquareNorm() < iSquareResolution;
  }
};

// The closest pair of segments of the two polylines whose feet lie on both segments: their ratios
// along each polyline, false when no pair has such feet.
bool ClosestSegments(const BorderSamples& iFirst, const BorderSamples& iSecond, double& oRatio1, double& oRatio2,
                     double& oDistance)
{
  oDistance = 1e20;
  bool found = false;
  for (long i = 0; i + 1 < iFirst.count; ++i)
  {
    const KORMathLine line1(iFirst.points[i], iFirst.points[i + 1]);
    for (long j = 0; j + 1 < iSecond.count; ++j)
    {
      const KORMathLine line2(iSecond.points[j], iSecond.points[j + 1]);
      double s = 0.0;
      double t = 0.0;
      double distance = 0.0;
      if (line1.DistanceTo(line2, s, t, &distance) != 1 || s < 0.0 || s > 1.0 || t < 0.0 || t > 1.0 ||
          !(distance < oDistance))
        continue;
      oDistance = distance;
      oRatio1 = (double(i) + s) / double(iFirst.count - 1);
      oRatio2 = (double(j) + t) / double(iSecond.count - 1);
      found = true;
    }
  }
  return found;
}
} // namespace

bool KORCrossBorderCurves(const KORCurve* iCurve1, const KORCurve* iCurve2, double iResolution, KORCrvParam& oParam1,
                          KORCrvParam& oParam2)
{
  using namespace KORCurveTypeCode;
  if (!iCurve1 || !iCurve2)
    return false;
  const bool lines = iCurve1->IsATypeOf(Line) && iCurve2->IsATypeOf(Line);
  const long count = lines ? 2 : 3;
  const BorderSamples first(*iCurve1, count);
  const BorderSamples second(*iCurve2, count);
  const double squareResolution = iResolution * iResolution;
  if (first.IsDegenerate(squareResolution) || second.IsDegenerate(squareResolution))
    return false;
  double ratio1 = 0.0;
  double ratio2 = 0.0;
  double distance = 0.0;
  if (!ClosestSegments(first, second, ratio1, ratio2, distance))
    return false;
  KORCrvLimits limits1;
  KORCrvLimits limits2;
  iCurve1->GetLimits(limits1);
  iCurve2->GetLimits(limits2);
  if (lines)
  {
    oParam1 = KORCrvParam(ratio1, limits1);
    oParam2 = KORCrvParam(ratio2, limits2);
    return distance < iResolution;
  }
  const KORMathSquareDistXYs squareDistance(3, first.equation, second.equation);
  KORMathMinimizeXY minimizer(&squareDistance);
  double t[2] = {first.low + ratio1 * (first.high - first.low), second.low + ratio2 * (second.high - second.low)};
  minimizer.MinimizeNewton(t, KORMathInterval2D(first.low, first.high, second.low, second.high));
  if (!(squareDistance.Eval(t[0], t[1]) < squareResolution))
    return false;
  const KORMathVector tangent1 = first.TangentAt(t[0]);
  const KORMathVector tangent2 = second.TangentAt(t[1]);
  if ((tangent1 ^ tangent2).SquareNorm() < 1e-4 * tangent1.SquareNorm() * tangent2.SquareNorm())
    return false;
  iCurve1->CreateParam(t[0], oParam1);
  iCurve2->CreateParam(t[1], oParam2);
  return true;
}
