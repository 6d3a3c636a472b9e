#include "Frame/KORCurveEvaluation.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORCreateExtrapolation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPSpline.h"
#include "KORSplineCurve.h"
#include "KORSurParam.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace
{
using KORJet = std::array<KORMathVector, 3>;

// Point, first and second derivatives of a spline, or of a p-spline in its parameter plane (z = 0).
KORJet JetOf(const KORCurve* iCurve, const KORCrvParam& iParam)
{
  if (const auto* pcurve = dynamic_cast<const KORPCurve*>(iCurve))
  {
    KORSurParam uv;
    KORMathVector2D first;
    KORMathVector2D second;
    pcurve->EvalUV(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &uv, &first, &second, nullptr);
    return {KORMathVector(uv.GetParamU(), uv.GetParamV(), 0.), KORMathVector(first.GetX(), first.GetY(), 0.),
            KORMathVector(second.GetX(), second.GetY(), 0.)};
  }
  KORMathPoint point;
  KORMathVector first;
  KORMathVector second;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToSecondDerivative, &point, &first, &second, nullptr);
  return {KORMathVector(point.GetX(), point.GetY(), point.GetZ()), first, second};
}

// The end (iAtEnd) or the start of arc iArc.
KORCrvParam ArcEnd(const KORCurve* iCurve, long iArc, bool iAtEnd)
{
  KORCrvLimits limits;
  iCurve->GetInternalMaxLimits(iArc, limits);
  return iAtEnd ? limits.GetEndParam() : limits.GetStartParam();
}

void ExpectSameJet(const KORJet& iA, const KORJet& iB, double iTolerance, const char* iWhat)
{
  for (int k = 0; k < 3; ++k)
    EXPECT_LT((iA[k] - iB[k]).Norm(), iTolerance * (1. + iA[k].Norm())) << iWhat << ", derivative " << k;
}

// Samples of the cubic (t, t^3 / 6 - t^2 / 2, t^2 / 5) at t = 0 ... 3: their values and derivatives, with
// the second derivatives for a quintic spline; the first two coordinates for a p-spline. A cubic spline
// through them is the cubic itself, so it is C2 at its knots, which its quintic form needs.
struct KORSplineSamples
{
  explicit KORSplineSamples(long iDimension) : points(iDimension), first(iDimension), second(iDimension) {}
  std::vector<double> parameters;
  KORMathSetOfPointsND points;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
  KORMathSetOfPointsNDWithVectors withTangents{1};
};

KORSplineSamples SamplesOf(long iDimension)
{
  KORSplineSamples samples(iDimension);
  samples.withTangents = KORMathSetOfPointsNDWithVectors(iDimension);
  for (int i = 0; i <= 3; ++i)
  {
    const double t = i;
    const double point[3] = {t, t * t * t / 6. - 0.5 * t * t, 0.2 * t * t};
    const double first[3] = {1., 0.5 * t * t - t, 0.4 * t};
    const double second[3] = {0., t - 1., 0.4};
    samples.parameters.push_back(t);
    samples.points.AddPoint(point);
    samples.first.AddPoint(first);
    samples.second.AddPoint(second);
    samples.withTangents.AddPointWithVector(point, first);
  }
  return samples;
}
} // namespace

// A spline or p-spline extended at either end keeps its old range, joins its extension with C2
// continuity (value, first and second derivatives from both sides of both new knots), ends with a
// straight piece (constant first, zero second derivative), and comes back whole from a save and a load.
TEST(KORExtrapolSplineCurve, ExtensionIsC2AndKeepsTheOldRange)
{
  struct Case
  {
    const char* what;
    bool plane;
    bool quintic;
    bool atEnd;
  };
  const Case cases[] = {
    {"cubic spline, end", false, false, true},       {"cubic spline, start", false, false, false},
    {"quintic spline, end", false, true, true},      {"quintic spline, start", false, true, false},
    {"cubic p-spline, end", true, false, true},      {"quintic p-spline, start", true, true, false},
  };
  const double length = 2.;
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORSurface* plane = container.PlaneZ0();
    const KORSplineSamples samples = SamplesOf(item.plane ? 2 : 3);
    KORMathSetOfPointsND parameters(1);
    for (const double t : samples.parameters)
      parameters.AddPoint(&t);
    KORCurve* curve = nullptr;
    if (item.plane && item.quintic)
      curve = factory->CreatePSpline(&parameters, &samples.points, &samples.first, &samples.second, 0, 1, plane);
    else if (item.plane)
      curve = factory->CreatePSpline(&samples.withTangents, samples.parameters.data(), plane);
    else if (item.quintic)
      curve = factory->CreateSplineCurve(&parameters, &samples.points, &samples.first, &samples.second, 0, 1, 2);
    else
      curve = factory->CreateSplineCurve(&samples.withTangents, samples.parameters.data());
    ASSERT_NE(curve, nullptr);
    KORCrvLimits before;
    curve->GetMaxLimits(before);
    const long lastArc = item.atEnd ? before.GetHighArcNumber() : before.GetLowArcNumber();
    const KORJet junction = JetOf(curve, ArcEnd(curve, lastArc, item.atEnd));
    std::vector<KORJet> old;
    for (int i = 0; i <= 12; ++i)
    {
      KORCrvParam at;
      curve->CreateParam(before.GetLowParam() + i * (before.GetHighParam() - before.GetLowParam()) / 12., at);
      old.push_back(JetOf(curve, at));
    }

    KORCrvParam end = item.atEnd ? before.GetEndParam() : before.GetStartParam();
    Remove(CreateExtrapolation(factory, curve, end, length));

    KORCrvLimits after;
    curve->GetMaxLimits(after);
    EXPECT_NEAR(item.atEnd ? after.GetHighParam() - before.GetHighParam() : before.GetLowParam() - after.GetLowParam(),
                0.5 * 1. + length, 1e-9)
      << "half the end arc, then the length";
    for (int i = 0; i <= 12; ++i)
    {
      KORCrvParam at;
      curve->CreateParam(before.GetLowParam() + i * (before.GetHighParam() - before.GetLowParam()) / 12., at);
      ExpectSameJet(JetOf(curve, at), old[static_cast<std::size_t>(i)], 1e-12, "old range");
    }
    const long step = item.atEnd ? 1 : -1;
    ExpectSameJet(JetOf(curve, ArcEnd(curve, lastArc, item.atEnd)), junction, 1e-9, "curve side of the junction");
    ExpectSameJet(JetOf(curve, ArcEnd(curve, lastArc + step, !item.atEnd)), junction, 1e-9,
                  "extension side of the junction");
    ExpectSameJet(JetOf(curve, ArcEnd(curve, lastArc + step, item.atEnd)),
                  JetOf(curve, ArcEnd(curve, lastArc + 2 * step, !item.atEnd)), 1e-9, "second junction");
    const KORJet straightIn = JetOf(curve, ArcEnd(curve, lastArc + 2 * step, !item.atEnd));
    const KORJet straightOut = JetOf(curve, ArcEnd(curve, lastArc + 2 * step, item.atEnd));
    EXPECT_LT((straightIn[1] - straightOut[1]).Norm(), 1e-9 * straightIn[1].Norm());
    EXPECT_LT(straightOut[2].Norm(), 1e-9 * (1. + straightIn[1].Norm()));

    const KORReloadedContainer reloaded(factory);
    auto* read = reloaded.Find<KORCurve>(curve);
    ASSERT_NE(read, nullptr);
    KORCrvLimits readLimits;
    read->GetMaxLimits(readLimits);
    EXPECT_EQ(readLimits, after);
    ExpectSameJet(JetOf(read, after.GetEndParam()), JetOf(curve, after.GetEndParam()), 1e-12, "reloaded");
  }
}
