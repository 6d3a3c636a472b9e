#include "KOREdgeCurveQuality.h"

#include "Frame/KORCurveKinds.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
constexpr int kSamples = 10;

struct GapMaximum
{
  double squareDistance = -1.0;
  KORCrvParam onCurve1;
  KORCrvParam onCurve2;

  void Offer(const KORCurve* iCurve1, const KORCrvParam& iParam1, const KORCurve* iCurve2, const KORCrvParam& iParam2)
  {
    const double square = KORPointAt(iCurve1, iParam1).SquareDistanceTo(KORPointAt(iCurve2, iParam2));
    if (square <= squareDistance)
      return;
    squareDistance = square;
    onCurve1 = iParam1;
    onCurve2 = iParam2;
  }
};

// sin -> angle, clamped to [-pi/2, pi/2].
double AngleOfSine(double iSine)
{
  if (iSine >= 1.0)
    return KORPIBY2;
  if (iSine <= -1.0)
    return -KORPIBY2;
  return std::asin(iSine);
}

// The surface's own unit normal at a parameter.
KORMathVector NormalOf(const KORSurface* iSurface, const KORSurParam& iParam)
{
  KORMathDirection normal;
  iSurface->EvalNormal(iParam, normal);
  return KORMathVector(normal.GetX(), normal.GetY(), normal.GetZ());
}
} // namespace

KOREdgeCurveQuality::KOREdgeCurveQuality(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve,
                                         const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd,
                                         const KORCurve* iCurve1, const KORCurve* iCurve2)
  : _factory(iFactory), _edgeCurve(iEdgeCurve), _start(iStart), _end(iEnd), _curve1(iCurve1), _curve2(iCurve2)
{
}

double KOREdgeCurveQuality::ComputeMaxGap(KORCrvParam* oOnCurve1, KORCrvParam* oOnCurve2) const
{
  KORCrvParam start1, end1, start2, end2;
  _start->GetParamOn(_curve1, start1);
  _end->GetParamOn(_curve1, end1);
  _start->GetParamOn(_curve2, start2);
  _end->GetParamOn(_curve2, end2);
  GapMaximum maximum;
  maximum.Offer(_curve1, start1, _curve2, start2);
  maximum.Offer(_curve1, end1, _curve2, end2);
  // Ten samples along each curve, matched on the other by the edge curve.
  const auto sampleFrom = [&](const KORCurve* iFrom, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                              const KORCurve* iTo, bool iFromFirst) {
    for (int k = 0; k < kSamples; ++k)
    {
      const KORCrvParam on(k / static_cast<double>(kSamples), iStart, iEnd);
      KORCrvParam image;
      _edgeCurve->GetEquivalentPoint(on, iFrom, iTo, image, 1);
      if (iFromFirst)
        maximum.Offer(_curve1, on, _curve2, image);
      else
        maximum.Offer(_curve1, image, _curve2, on);
    }
  };
  sampleFrom(_curve1, start1, end1, _curve2, true);
  sampleFrom(_curve2, start2, end2, _curve1, false);
  if (oOnCurve1)
    *oOnCurve1 = maximum.onCurve1;
  if (oOnCurve2)
    *oOnCurve2 = maximum.onCurve2;
  return std::sqrt(maximum.squareDistance);
}

KORMathInterval KOREdgeCurveQuality::ComputeMinMaxAngle()
{
  KORMathInterval angles(0.0, 0.0);
  _pCurve1 = KORAsPCurve(_curve1);
  _pCurve2 = KORAsPCurve(_curve2);
  if (!_pCurve1 || !_pCurve2)
    return angles;
  _surface1 = _pCurve1->GetSurface();
  _surface2 = _pCurve2->GetSurface();
  KORCrvParam start1, end1;
  _start->GetParamOn(_curve1, start1);
  _end->GetParamOn(_curve1, end1);

  double lowest = 2.0, highest = -2.0;
  for (int k = 0; k < kSamples; ++k)
  {
    const KORCrvParam on1(k / static_cast<double>(kSamples), start1, end1);
    KORCrvParam on2;
    _edgeCurve->GetEquivalentPoint(on1, _curve1, _curve2, on2, 1);
    double sine = 0.0;
    if (!SignedSine(on1, on2, sine))
      continue;
    lowest = std::fmin(lowest, sine);
    highest = std::fmax(highest, sine);
  }
  angles.SetLow(AngleOfSine(lowest));
  angles.SetHigh(AngleOfSine(highest));
  return angles;
}

double KOREdgeCurveQuality::ComputeMaxCurvature() const { return 0.0; }

bool KOREdgeCurveQuality::SignedSine(const KORCrvParam& iParam1, const KORCrvParam& iParam2, double& oSine) const
{
  KORSurParam uv1;
  KORMathVector2D duv1;
  _pCurve1->EvalUV(iParam1, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv1, &duv1, nullptr, nullptr);
  KORMathVector su, sv;
  _surface1->EvalFirstDeriv(uv1, su, sv);
  const KORMathVector tangent = duv1.GetX() * su + duv1.GetY() * sv;
  if (tangent.SquareNorm() < KOREpsg)
    return false;

  KORMathVector normal1 = su ^ sv;
  if (normal1.SquareNorm() >= KOREpsg)
    normal1 /= normal1.Norm();
  else
    normal1 = NormalOf(_surface1, uv1);
  KORSurParam uv2;
  _pCurve2->EvalUV(iParam2, KORCrvEvalCommand::EvalPoint, &uv2, nullptr, nullptr, nullptr);
  const KORMathVector normal2 = NormalOf(_surface2, uv2);
  const double square1 = normal1.SquareNorm();
  const double square2 = normal2.SquareNorm();
  if (square1 < KOREpsg || square2 < KOREpsg)
    return false;

  const KORMathVector cross = normal1 ^ normal2;
  const double sign = cross * tangent;
  if (cross.SquareNorm() * tangent.SquareNorm() * KOREpsg > sign * sign)
    return false;
  oSine = std::sqrt(cross.SquareNorm() / (square1 * square2));
  if (sign < 0.0)
    oSine = -oSine;
  return true;
}
