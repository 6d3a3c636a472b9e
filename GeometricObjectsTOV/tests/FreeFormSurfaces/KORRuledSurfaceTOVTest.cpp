#include "Support/KORQuadricTestSupport.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathTransformation.h"
#include "KORRuledSurface.h"
#include "KORRuledSurfaceTOV.h"
#include "KORSplineCurve.h"
#include "KORTOVOutput.h"
#include "KORTransfoManager.h"
#include "KORVerificationMode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

namespace
{
// Cubic profiles, which the cubic Hermite arcs reproduce exactly: point and tangent at t.
std::pair<KORMathVector, KORMathVector> RuledFirstProfile(double t)
{
  return {KORMathVector(t, t * t, 0.0), KORMathVector(1.0, 2.0 * t, 0.0)};
}

std::pair<KORMathVector, KORMathVector> RuledSecondProfile(double t)
{
  return {KORMathVector(t, 1.0 + 0.5 * t * t * t, 3.0), KORMathVector(1.0, 1.5 * t * t, 0.0)};
}

using RuledProfile = std::function<std::pair<KORMathVector, KORMathVector>(double)>;

// The standard output of the modeler while it lives.
class RuledCapturedOutput
{
public:
  RuledCapturedOutput() : _previous(KORTOVOutput::_std_out.SetStream(&_text)) {}
  ~RuledCapturedOutput() { KORTOVOutput::_std_out.SetStream(_previous); }
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::ostream* _previous;
};

class KORRuledSurfaceTOVTest : public KORQuadricTest
{
protected:
  KORCurve* Spline(const RuledProfile& iProfile, const std::vector<double>& iKnots, KORGeoFactory* iFactory = nullptr)
  {
    KORMathSetOfPointsNDWithVectors set(3);
    for (double t : iKnots)
    {
      double point[3];
      double tangent[3];
      const auto [p, d] = iProfile(t);
      p.GetCoord(point);
      d.GetCoord(tangent);
      set.AddPointWithVector(point, tangent);
    }
    return (iFactory ? iFactory : Factory())->CreateSplineCurve(&set, iKnots.data());
  }
  // A draft surface of iFactory along a line of the fixture's factory.
  KORRuledSurface* CreateDraft(KORGeoFactory* iFactory = nullptr)
  {
    KORCurve* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 0.0, 0.0));
    return (iFactory ? iFactory : Factory())
      ->CreateRuledSurface(line, KORMathDirection(0.0, 0.0, 1.0), 10.0, -2.0, 6.0, nullptr, nullptr);
  }
  // Profiles at V1 = 1 and V2 = 3, V over [0, 4], set on a surface of iFactory; the surface keeps
  // nothing of the curves, which stay in the fixture's factory.
  KORRuledSurface* CreateTwoCurves(KORGeoFactory* iFactory = nullptr)
  {
    KORRuledSurface* surface = CreateDraft(iFactory);
    KORCurve* first = Spline(RuledFirstProfile, _knots);
    KORCurve* second = Spline(RuledSecondProfile, _knots);
    Impl(surface)->Set(first, 1.0, 0.0, second, 3.0, 4.0, 1);
    return surface;
  }
  static KORRuledSurfaceTOV* Impl(const KORRuledSurface* iSurface) { return KORImplOf<KORRuledSurfaceTOV>(iSurface); }

  static void ExpectClosedForm(const KORSurface* iSurface, double iU, double iV)
  {
    SCOPED_TRACE(testing::Message() << "u = " << iU << ", v = " << iV);
    const auto [p1, d1] = RuledFirstProfile(iU);
    const auto [p2, d2] = RuledSecondProfile(iU);
    const KORMathVector s1(0.0, 2.0, 0.0);
    const KORMathVector s2(0.0, 3.0 * iU, 0.0);
    const double w = (iV - 1.0) / 2.0;
    const KORSurfaceSample s = KORSurfaceEvalAt(iSurface, iU, iV);
    KORExpectNearPoint(s.point, KORMathO + (p1 + w * (p2 - p1)), 1e-12);
    KORExpectNearVector(s.du, d1 + w * (d2 - d1), 1e-11);
    KORExpectNearVector(s.dv, (p2 - p1) / 2.0, 1e-12);
    KORExpectNearVector(s.duu, s1 + w * (s2 - s1), 1e-10);
    KORExpectNearVector(s.duv, (d2 - d1) / 2.0, 1e-11);
    KORExpectNearVector(s.duuv, (s2 - s1) / 2.0, 1e-10);
    for (const KORMathVector& zero : {s.dvv, s.duvv, s.dvvv})
      EXPECT_EQ(zero.Norm(), 0.0);
    KORExpectNearVector(s.normal, KORMathDirection(s.du ^ s.dv), 1e-12);
  }

  const std::vector<double> _knots = {0.0, 0.5, 1.5, 2.0};
};

// Links, knot vector record (5 longs, 4 knots, 4 multiplicities), count, closed flag, 2 x 24 doubles,
// 6 doubles.
constexpr std::size_t kRuledRecordLength = 4 + 20 + 32 + 16 + 2 + 4 + 48 * 8 + 6 * 8;
} // namespace

TEST_F(KORRuledSurfaceTOVTest, TheTwoCurveFormJoinsTheProfilesLinearly)
{
  KORRuledSurface* surface = CreateTwoCurves();
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Impl(surface)->GetType(), 240);
  EXPECT_TRUE(surface->IsATypeOf(0x060B0004u));
  EXPECT_TRUE(surface->IsATypeOf(0x06000002u));
  EXPECT_EQ(surface->IsClosedU(), 0);
  EXPECT_EQ(surface->GetKnotVectorV(), nullptr);
  KORSurParam start;
  KORSurParam end;
  surface->GetStartLimit(start);
  surface->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(start.GetParamU(), 0.0);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 2.0);
  EXPECT_DOUBLE_EQ(start.GetParamV(), 0.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), 4.0);
  KORSurLimits max;
  surface->GetMaxLimits(max);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  max.GetExtremities(uMin, vMin, uMax, vMax);
  EXPECT_DOUBLE_EQ(uMin, 0.0);
  EXPECT_DOUBLE_EQ(uMax, 2.0);
  EXPECT_EQ(vMin, -Impl(surface)->GetInfinite());
  EXPECT_EQ(vMax, Impl(surface)->GetInfinite());

  // At V1 the first profile, at V2 the second, at 2 V2 - V1 = 5 one more span beyond.
  for (double u : {0.0, 0.3, 0.5, 1.2, 2.0})
    for (double v : {-1.0, 1.0, 2.2, 3.0, 5.0})
      ExpectClosedForm(surface, u, v);
  const auto [p1, d1] = RuledFirstProfile(1.2);
  const auto [p2, d2] = RuledSecondProfile(1.2);
  KORExpectNearPoint(KORQuadricPointAt(surface, 1.2, 5.0), KORMathO + (p2 + (p2 - p1)), 1e-12);

  // Held equations serve the evaluators with the same values.
  surface->Lock();
  const KORMathFunctionXY* f[3] = {};
  surface->GetEquation(2, 1, f[0], f[1], f[2]);
  surface->Unlock();
  ASSERT_TRUE(f[0] && f[1] && f[2]);
  for (double v : {0.0, 2.5})
    ExpectClosedForm(surface, 1.0, v);
}

TEST_F(KORRuledSurfaceTOVTest, TheTwoCurveFormRefusesWhatItCannotRule)
{
  KORCurve* first = Spline(RuledFirstProfile, {0.0, 1.0, 2.0, 3.0, 4.0});
  KORCurve* six = Spline(RuledSecondProfile, {0.0, 1.0, 2.0, 3.0, 4.0, 5.0});
  KORCurve* five = Spline(RuledSecondProfile, {0.0, 1.0, 2.0, 3.0, 4.0});
  KORCurve* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0));
  KORRuledSurface* surface = CreateTwoCurves();
  KORRuledSurfaceTOV* impl = Impl(surface);
  const std::vector<std::function<void()>> cases = {
    [&] { impl->Set(first, 1.0, 0.0, five, 1.0, 2.0, 1); },
    [&] { impl->Set(first, 0.0, 0.0, line, 1.0, 2.0, 1); },
    [&] { impl->Set(first, 0.0, 0.0, six, 1.0, 2.0, 1); },
  };
  for (std::size_t k = 0; k < cases.size(); ++k)
  {
    SCOPED_TRACE(k);
    const KORRaised raised = KORRaisedBy(cases[k]);
    EXPECT_EQ(raised.id, 0x20002u);
    EXPECT_EQ(raised.text, "KORRuledSurface");
    ExpectClosedForm(surface, 0.7, 2.0);
  }
  // The factory's copy goes through the profiles and the two-curve creation.
  const long before = ObjectCount();
  KORRuledSurface* copy = Factory()->CreateRuledSurface(surface);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(ObjectCount(), before + 1);
  for (double u : {0.0, 0.5, 2.0})
    for (double v : {0.0, 3.0})
      KORExpectNearPoint(KORQuadricPointAt(copy, u, v), KORQuadricPointAt(surface, u, v), 1e-12);
}

TEST_F(KORRuledSurfaceTOVTest, ADraftAlongALineIsAPlaneAtTheDraftAngle)
{
  KORCurve* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 0.0, 0.0));
  const double alpha = 10.0;
  const double sinAlpha = std::sin(alpha * KORDegreeToRadian);
  const double cosAlpha = std::cos(alpha * KORDegreeToRadian);
  RuledCapturedOutput output;
  KORRuledSurface* surface = Factory()->CreateRuledSurface(line, KORMathDirection(0.0, 0.0, 1.0), alpha, -2.0, 6.0,
                                                           nullptr, nullptr);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(output.Text(), "");
  const KORRuledSurfaceTOVData& data = Impl(surface)->GetData();
  EXPECT_EQ(data.v1, -1.0);
  EXPECT_EQ(data.v2, 3.0);
  EXPECT_EQ(data.startV, -2.0);
  EXPECT_EQ(data.endV, 6.0);
  // The rule R is perpendicular to the line and makes the draft angle with -D: the point at (u, v)
  // is C(u) + v R.
  KORCrvParam lineStart;
  line->GetStartLimit(lineStart);
  const double u0 = lineStart.GetParam();
  for (double x : {0.0, 0.7, 2.5, 4.0})
    for (double v : {-2.0, 0.0, 1.5, 6.0})
    {
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, u0 + x, v);
      KORExpectNearPoint(s.point, KORMathPoint(x, -v * sinAlpha, -v * cosAlpha), 1e-9);
      KORExpectNearVector(s.dv, KORMathVector(0.0, -sinAlpha, -cosAlpha), 1e-9);
    }

  const long before = ObjectCount();
  const KORRaised raised = KORRaisedBy([&] {
    Factory()->CreateRuledSurface(line, KORMathDirection(0.0, 0.0, 1.0), alpha, 3.0, 3.0, nullptr, nullptr);
  });
  EXPECT_EQ(raised.id, 0x20002u);
  EXPECT_EQ(raised.text, "KORRuledSurface");
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORRuledSurfaceTOVTest, ADraftWithLimitsSamplesThemAndWritesThem)
{
  KORCurve* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 0.0, 0.0));
  KORCrvParam low;
  KORCrvParam high;
  line->CreateParam(1.0, low);
  line->CreateParam(3.0, high);
  const KORCrvLimits limits(low, high, KORNoVerification);
  KORCrvParam stop;
  line->CreateParam(2.2, stop);
  KORListPtrKORCrvParam stops;
  stops.Append(&stop);
  RuledCapturedOutput output;
  KORRuledSurface* surface =
    Factory()->CreateRuledSurface(line, KORMathDirection(0.0, 0.0, 1.0), 20.0, 0.0, 2.0, &limits, &stops);
  ASSERT_NE(surface, nullptr);
  const std::string text = output.Text();
  EXPECT_EQ(text.rfind("_Data.StartU = 1\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n_Data.EndU = 3\n"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << text;
  const KORKnotVector* knots = surface->GetKnotVectorU();
  const double* values = nullptr;
  knots->GetKnots(values);
  EXPECT_EQ(values[0], 1.0);
  EXPECT_EQ(values[knots->GetNumberOfKnots() - 1], 3.0);
  EXPECT_NE(std::find(values, values + knots->GetNumberOfKnots(), 2.2), values + knots->GetNumberOfKnots());
}

TEST_F(KORRuledSurfaceTOVTest, ADraftAroundACircleIsAClosedConeSurface)
{
  const double radius = 2.0;
  KORCurve* circle = Factory()->CreateCircle(radius, KORMathPlane(KORMathPoint(), KORMathI, KORMathJ));
  const double alpha = 15.0;
  const double sinAlpha = std::sin(alpha * KORDegreeToRadian);
  const double cosAlpha = std::cos(alpha * KORDegreeToRadian);
  KORRuledSurface* surface =
    Factory()->CreateRuledSurface(circle, KORMathDirection(0.0, 0.0, 1.0), alpha, 0.0, 2.0, nullptr, nullptr);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->IsClosedU(), 1);
  const KORKnotVector* knots = surface->GetKnotVectorU();
  EXPECT_EQ(knots->IsPeriodic(), 1);
  const KORRuledSurfaceTOVData& data = Impl(surface)->GetData();
  const long n = data.pointCount;
  for (long c = 0; c < 6; ++c)
    EXPECT_EQ(data.points[static_cast<std::size_t>(c * n + n - 1)], data.points[static_cast<std::size_t>(c * n)]);
  KORSurParam start;
  surface->GetStartLimit(start);
  EXPECT_EQ(start.GetPatchNumberU(), 1);
  EXPECT_EQ(start.GetLocalParamU(), 0.0);

  // The rule leaves the circle outwards and downwards: at length v the radius is r + v sin(alpha)
  // and the height -v cos(alpha); exact at the samples, within the sampling tolerance between.
  const double* values = nullptr;
  knots->GetKnots(values);
  for (long k = 0; k + 1 < knots->GetNumberOfKnots(); ++k)
    for (double v : {0.0, 1.0, 2.0})
    {
      const double middle = 0.5 * (values[k] + values[k + 1]);
      for (const auto& [u, tolerance] : {std::pair{values[k], 1e-9}, std::pair{middle, 1e-2}})
      {
        const KORMathPoint point = KORQuadricPointAt(surface, u, v);
        EXPECT_NEAR(std::hypot(point.GetX(), point.GetY()), radius + v * sinAlpha, tolerance) << u;
        EXPECT_NEAR(point.GetZ(), -v * cosAlpha, tolerance) << u;
      }
    }
}

TEST_F(KORRuledSurfaceTOVTest, TheGridEndsExactlyOnTheHighCorner)
{
  KORRuledSurface* surface = CreateTwoCurves();
  KORSurLimits limits;
  limits.SetExtremities(0.0, 0.5, 1.0, 3.5, surface->GetParamReference());
  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(3, 4);
  KORMathGridOfVectors second(3, 6);
  surface->Eval(limits, 7, &points, &first, &second);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 2; ++j)
    {
      const KORSurfaceSample s = KORSurfaceEvalAt(surface, 0.5 * static_cast<double>(i), 0.5 + 3.0 * j);
      KORExpectNearPoint(points.GetPoint(i, j), s.point, 1e-12);
      const long n = i + j * 3;
      KORExpectNearVector(first.GetVector((2 * n) / 4, (2 * n) % 4), s.du, 1e-12);
      KORExpectNearVector(first.GetVector((2 * n + 1) / 4, (2 * n + 1) % 4), s.dv, 1e-12);
      EXPECT_EQ(second.GetVector((3 * n + 2) / 6, (3 * n + 2) % 6).Norm(), 0.0);
    }
  EXPECT_EQ(KORRaisedBy([&] { surface->Eval(limits, 8, &points, nullptr, nullptr); }).id, 0x20006u);
}

TEST_F(KORRuledSurfaceTOVTest, IsoCurvesAndProfilesFollowTheSurface)
{
  KORRuledSurface* surface = CreateTwoCurves();
  KORSurParam param;
  surface->CreateParam(1.2, 2.0, param);
  KORCurve* rule = surface->ExtractIsoParametricCurve(KORIsoParameterU, param, Factory());
  ASSERT_NE(dynamic_cast<KORLine*>(rule), nullptr);
  KORCrvParam low;
  KORCrvParam high;
  rule->GetStartLimit(low);
  rule->GetEndLimit(high);
  KORExpectNearPoint(rule->EvalPoint(low), KORQuadricPointAt(surface, 1.2, 0.0), 1e-12);
  KORExpectNearPoint(rule->EvalPoint(high), KORQuadricPointAt(surface, 1.2, 4.0), 1e-12);

  surface->CreateParam(0.4, 1.0, param);
  KORCurve* iso = surface->ExtractIsoParametricCurve(KORIsoParameterV, param, Factory());
  ASSERT_NE(dynamic_cast<KORSplineCurve*>(iso), nullptr);
  KORCurve* profiles[2] = {};
  double values[2] = {};
  surface->CreateProfiles(Factory(), profiles[0], values[0], profiles[1], values[1]);
  EXPECT_EQ(values[0], 1.0);
  EXPECT_EQ(values[1], 3.0);
  ASSERT_TRUE(profiles[0] && profiles[1]);
  for (double t : {0.0, 0.25, 1.0, 1.7, 2.0})
  {
    KORCrvParam at;
    iso->CreateParam(t, at);
    KORExpectNearPoint(iso->EvalPoint(at), KORMathO + RuledFirstProfile(t).first, 1e-10);
    // The profiles interpolate the stored points; between them they are splines of their own.
    if (t == 0.0 || t == 2.0)
      for (int k = 0; k < 2; ++k)
      {
        profiles[k]->CreateParam(t, at);
        KORExpectNearPoint(profiles[k]->EvalPoint(at), KORQuadricPointAt(surface, t, values[k]), 1e-10);
      }
  }
}

TEST_F(KORRuledSurfaceTOVTest, MovesCopiesAndRecordsKeepTheSurface)
{
  KORRuledSurface* surface = CreateTwoCurves();
  const std::vector<std::pair<double, double>> params = {{0.0, 0.0}, {0.6, 1.0}, {1.4, 2.7}, {2.0, 4.0}};
  KORSurface* copy = ReadBack(surface);
  ASSERT_NE(copy, nullptr);
  for (const auto& [u, v] : params)
    ExpectClosedForm(copy, u, v);

  const std::vector<KORMathPoint> before = KORQuadricPoints(surface, params);
  KORMathBox box;
  surface->GetBoundingBox(box);
  std::vector<std::pair<double, double>> inside;
  for (double u = 0.0; u <= 2.0; u += 0.125)
    for (double v : {0.0, 1.7, 4.0})
      inside.emplace_back(u, v);
  for (const KORMathPoint& point : KORQuadricPoints(surface, inside))
    EXPECT_TRUE(box.IsContaining(point)) << point.GetX() << " " << point.GetY() << " " << point.GetZ();

  const KORMathTransformation rigid =
    KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
    KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));
  KORTransfoManager manager(rigid, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(surface, nullptr);
  manager.Run();
  KORQuadricExpectMoved(surface, rigid, nullptr, params, before, 1e-10);

  const auto create = [this](KORGeoFactory* iFactory) { CreateTwoCurves(iFactory); };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The first stored coordinate, and V1 put beyond V2.
  EXPECT_EQ(CorruptedRecordKey(create, kRuledRecordLength, {{78, nan}}), "GeoObIntInvalidParameterValue");
  EXPECT_EQ(CorruptedRecordKey(create, kRuledRecordLength, {{494, 10.0}}), "GeoObIntInvalidParameterValue");
}

TEST_F(KORRuledSurfaceTOVTest, TheDumpListsTheProfiles)
{
  const std::string dump = KORSurfaceDumpOf(CreateTwoCurves());
  EXPECT_EQ(dump.rfind("  Dump RuledSurface values : \n  ------------------  \n U  = [ 0 , 2 ]\n V  = [ 0 , 4 ]\n"
                       " IsClosedU   = 0\n Original V  = [ 1 , 3 ]\n",
                       0),
            0u)
    << dump;
  EXPECT_NE(dump.find(" Number of definition  points = 4\n Spline points\n ---- Point number 1\n"
                      "     Start Point = [ 0 , 0 , 0 ] \n     End   Point = [ 0 , 1 , 3 ] \n"
                      "     Start Tangent = [ 1 , 0 , 0 ] \n     End   Tangent = [ 1 , 0 , 0 ] \n"),
            std::string::npos)
    << dump;
}
