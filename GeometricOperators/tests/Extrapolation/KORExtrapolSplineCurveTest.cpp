#include "Frame/KORCurveEvaluation.h"
#include "Support/KOROperatorTestSupport.h"
#include "Support/KORReloadedContainer.h"

#include "KORCreateExtrapolation.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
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

// Samples at the values (t = 0 ... 3 by default) with their derivatives (the second ones for a quintic
// spline; the first two coordinates for a p-spline): of the cubic (t, t^3 / 6 - t^2 / 2, t^2 / 5), through
// which a cubic spline is the cubic itself, C2 at its knots; or (iWavy) of (t, sin t, t^2 / 5), through
// which a cubic spline is only C1: its second derivative jumps at the knots.
struct KORSplineSamples
{
  explicit KORSplineSamples(long iDimension) : points(iDimension), first(iDimension), second(iDimension) {}
  std::vector<double> parameters;
  KORMathSetOfPointsND points;
  KORMathSetOfPointsND first;
  KORMathSetOfPointsND second;
  KORMathSetOfPointsNDWithVectors withTangents{1};
};

KORSplineSamples SamplesOf(long iDimension, bool iWavy, const std::vector<double>& iValues)
{
  KORSplineSamples samples(iDimension);
  samples.withTangents = KORMathSetOfPointsNDWithVectors(iDimension);
  for (const double t : iValues)
  {
    const double y[3] = {iWavy ? std::sin(t) : t * t * t / 6. - 0.5 * t * t, iWavy ? std::cos(t) : 0.5 * t * t - t,
                         iWavy ? -std::sin(t) : t - 1.};
    const double point[3] = {t, y[0], 0.2 * t * t};
    const double first[3] = {1., y[1], 0.4 * t};
    const double second[3] = {0., y[2], 0.4};
    samples.parameters.push_back(t);
    samples.points.AddPoint(point);
    samples.first.AddPoint(first);
    samples.second.AddPoint(second);
    samples.withTangents.AddPointWithVector(point, first);
  }
  return samples;
}

// A spline or p-spline through the samples on the plane z = 0 of the container.
KORCurve* SplineOf(KOROperatorTestContainer& ioContainer, bool iPlane, bool iQuintic, bool iWavy,
                   const std::vector<double>& iValues = {0., 1., 2., 3.})
{
  KORGeoFactory* factory = ioContainer.Factory();
  KORSurface* plane = ioContainer.PlaneZ0();
  const KORSplineSamples samples = SamplesOf(iPlane ? 2 : 3, iWavy, iValues);
  KORMathSetOfPointsND parameters(1);
  for (const double t : samples.parameters)
    parameters.AddPoint(&t);
  if (iPlane && iQuintic)
    return factory->CreatePSpline(&parameters, &samples.points, &samples.first, &samples.second, 0, 1, plane);
  if (iPlane)
    return factory->CreatePSpline(&samples.withTangents, samples.parameters.data(), plane);
  if (iQuintic)
    return factory->CreateSplineCurve(&parameters, &samples.points, &samples.first, &samples.second, 0, 1, 2);
  return factory->CreateSplineCurve(&samples.withTangents, samples.parameters.data());
}

// Jets at iCount + 1 values evenly spread over the limits (the knots among them for a multiple of 3).
std::vector<KORJet> JetsOver(const KORCurve* iCurve, const KORCrvLimits& iLimits, int iCount)
{
  std::vector<KORJet> jets;
  for (int i = 0; i <= iCount; ++i)
  {
    KORCrvParam at;
    iCurve->CreateParam(iLimits.GetLowParam() + i * (iLimits.GetHighParam() - iLimits.GetLowParam()) / iCount, at);
    jets.push_back(JetOf(iCurve, at));
  }
  return jets;
}

void ExpectSameJets(const std::vector<KORJet>& iA, const std::vector<KORJet>& iB, double iTolerance, const char* iWhat)
{
  ASSERT_EQ(iA.size(), iB.size());
  for (std::size_t i = 0; i < iA.size(); ++i)
    ExpectSameJet(iA[i], iB[i], iTolerance, iWhat);
}
} // namespace

// A spline or p-spline extended at either end keeps its old range, joins its extension with C2
// continuity (value, first and second derivatives from both sides of both new knots), ends with a
// straight piece (constant first, zero second derivative), and comes back whole from a save and a load.
// A cubic one whose second derivative jumps at its knots has no quintic form of its shape: it stays
// cubic; a C2 one takes its quintic form.
TEST(KORExtrapolSplineCurve, ExtensionIsC2AndKeepsTheOldRange)
{
  struct Case
  {
    const char* what;
    bool plane;
    bool quintic;
    bool wavy;
    bool atEnd;
  };
  const Case cases[] = {
    {"cubic spline, end", false, false, false, true},       {"cubic spline, start", false, false, false, false},
    {"quintic spline, end", false, true, false, true},      {"quintic spline, start", false, true, false, false},
    {"cubic p-spline, end", true, false, false, true},      {"quintic p-spline, start", true, true, false, false},
    {"C1 cubic spline, end", false, false, true, true},     {"C1 cubic spline, start", false, false, true, false},
    {"C1 cubic p-spline, end", true, false, true, true},    {"C1 cubic p-spline, start", true, false, true, false},
  };
  const double length = 2.;
  for (const Case& item : cases)
  {
    SCOPED_TRACE(item.what);
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCurve* curve = SplineOf(container, item.plane, item.quintic, item.wavy);
    ASSERT_NE(curve, nullptr);
    KORCrvLimits before;
    curve->GetMaxLimits(before);
    const long lastArc = item.atEnd ? before.GetHighArcNumber() : before.GetLowArcNumber();
    const KORJet junction = JetOf(curve, ArcEnd(curve, lastArc, item.atEnd));
    const std::vector<KORJet> old = JetsOver(curve, before, 48);

    KORCrvParam end = item.atEnd ? before.GetEndParam() : before.GetStartParam();
    Remove(CreateExtrapolation(factory, curve, end, length));

    EXPECT_EQ(curve->GetKnotVector()->GetDegree(), item.wavy ? 3 : 5);
    KORCrvLimits after;
    curve->GetMaxLimits(after);
    EXPECT_NEAR(item.atEnd ? after.GetHighParam() - before.GetHighParam() : before.GetLowParam() - after.GetLowParam(),
                0.5 * 1. + length, 1e-9)
      << "half the end arc, then the length";
    ExpectSameJets(JetsOver(curve, before, 48), old, 1e-12, "old range");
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
    EXPECT_EQ(read->GetKnotVector()->GetDegree(), curve->GetKnotVector()->GetDegree());
    ExpectSameJets(JetsOver(read, after, 30), JetsOver(curve, after, 30), 1e-12, "reloaded");
  }
}

// Without room for an extension (the spline as long as the model) the spline is left as it is, a
// spline of one arc as well.
TEST(KORExtrapolSplineCurve, NoRoomLeavesTheSplineAsItIs)
{
  for (const bool plane : {false, true})
  {
    SCOPED_TRACE(plane ? "p-spline" : "spline");
    KOROperatorTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORCurve* curves[2] = {SplineOf(container, plane, false, true), SplineOf(container, plane, false, true, {0., 3.})};
    factory->SetModelSize(3.);
    for (KORCurve* curve : curves)
    {
      ASSERT_NE(curve, nullptr);
      KORCrvLimits before;
      curve->GetMaxLimits(before);
      const std::vector<KORJet> old = JetsOver(curve, before, 12);
      KORCrvParam end = before.GetEndParam();
      Remove(CreateExtrapolation(factory, curve, end, 1.));
      KORCrvLimits after;
      curve->GetMaxLimits(after);
      EXPECT_EQ(after, before);
      EXPECT_EQ(curve->GetKnotVector()->GetDegree(), 3);
      ExpectSameJets(JetsOver(curve, after, 12), old, 1e-15, "unchanged");
    }
  }
}
