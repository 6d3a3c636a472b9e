#include "Support/KORTessTestSupport.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORCrvParam.h"
#include "KORHLRComputer.h"
#include "KORHLRDiscretizer.h"
#include "KORHLRInputError.h"
#include "KORHLRInternalError.h"
#include "KORMathAxis.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace
{
struct HLRBodyRelease
{
  void operator()(KORBRepBody* iBody) const
  {
    if (iBody)
      iBody->Release();
  }
};
using HLRBodyPtr = std::unique_ptr<KORBRepBody, HLRBodyRelease>;

// The visible length of each edge of the browsed body, by edge.
std::map<const KORCell*, double> HLRVisibleLengths(const KORHLRResult& iResult)
{
  std::map<const KORCell*, double> lengths;
  for (long g = 0; g < iResult.GetNumberOfGroups(); ++g)
  {
    double& length = lengths[iResult.GetGroupEdge(g)];
    for (long s = 0; s < iResult.GetNumberOfSegments(g); ++s)
    {
      double p[6];
      iResult.GetSegment(g, s, p);
      length += std::hypot(p[3] - p[0], p[4] - p[1], p[5] - p[2]);
    }
  }
  return lengths;
}
} // namespace

// A box of sides 1, 2, 3 seen along (1, 1, 1), in parallel and central projection, in the world and a
// tilted, moved frame (the placement moves the body, the eye moves with it): the three edges at the
// corner away from the eye are hidden whole, the nine others visible whole.
TEST(KORHLRComputerTest, BoxSeenAlongItsDiagonalHidesTheThreeFarEdges)
{
  const double a = 1., b = 2., c = 3.;
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (int projection : {0, 1})
    {
      SCOPED_TRACE(testing::Message() << frame.name << " projection " << projection);
      KORBRepFactory factory;
      HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), a, b, c));
      KORHLRComputer computer;
      const long id = computer.AddBody(box.get(), frame.move);
      const KORMathPoint centre = frame.P(a / 2., b / 2., c / 2.);
      computer.SetViewParameters(centre + 20. * frame.V(1., 1., 1.), centre, projection);
      EXPECT_EQ(computer.GetProjection(), projection);
      computer.Compute();
      KORHLRResult* result = computer.GetResult();
      ASSERT_NO_THROW(result->Position(id));
      EXPECT_EQ(result->HoldsCurves(), 0);
      const auto lengths = HLRVisibleLengths(*result);
      ASSERT_EQ(lengths.size(), 12u);
      int hidden = 0;
      for (const KORBRepEdge* edge : box->GetEdges())
      {
        const KORMathPoint p0 = edge->GetBRepVertex(1)->GetPoint(), p1 = edge->GetBRepVertex(-1)->GetPoint();
        const bool far = (p0 - KORMathPoint(0., 0., 0.)).Norm() < 1e-12 || (p1 - KORMathPoint(0., 0., 0.)).Norm() < 1e-12;
        hidden += far;
        EXPECT_NEAR(lengths.at(edge), far ? 0. : (p1 - p0).Norm(), 1e-9) << "edge " << edge->GetPersistentTag();
      }
      EXPECT_EQ(hidden, 3);
    }
}

// A small box behind a large one, seen along -z: the large box's front face hides the small box's
// edges where its outline crosses them. The small box [0, 4] x [1, 2] x [-3, -2] lies under the large
// box [1, 3] x [0, 5] x [0, 1]: each of its top edges along x is visible on [0, 1] and [3, 4] only, its
// bottom edges along x lie under its own top face.
TEST(KORHLRComputerTest, BoxBehindAnotherIsCutAtTheFrontOutline)
{
  KORBRepFactory factory;
  HLRBodyPtr front(KORBRepMakers::MakeBox(factory, KORMathPoint(1., 0., 0.), 2., 5., 1.));
  HLRBodyPtr back(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 1., -3.), 4., 1., 1.));
  KORHLRComputer computer;
  computer.AddBody(front.get(), KORMathTransformation());
  const long id = computer.AddBody(back.get(), KORMathTransformation());
  computer.SetViewParameters(KORMathPoint(2., 2.5, 50.), KORMathPoint(2., 2.5, 0.), 0);
  computer.Compute();
  KORHLRResult* result = computer.GetResult();
  result->Position(id);
  for (long g = 0; g < result->GetNumberOfGroups(); ++g)
  {
    const auto* edge = static_cast<const KORBRepEdge*>(result->GetGroupEdge(g));
    const KORMathVector along = edge->GetBRepVertex(-1)->GetPoint() - edge->GetBRepVertex(1)->GetPoint();
    if (std::fabs(along.GetX()) < 1e-12)
      continue;
    SCOPED_TRACE(testing::Message() << "edge " << edge->GetPersistentTag());
    if (edge->GetBRepVertex(1)->GetPoint().GetZ() < -2.5)
    {
      EXPECT_EQ(result->GetNumberOfSegments(g), 0);
      continue;
    }
    ASSERT_EQ(result->GetNumberOfSegments(g), 2);
    std::vector<std::pair<double, double>> spans;
    for (long s = 0; s < 2; ++s)
    {
      double p[6];
      result->GetSegment(g, s, p);
      spans.emplace_back(std::min(p[0], p[3]), std::max(p[0], p[3]));
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_NEAR(spans[0].first, 0., 1e-9);
    EXPECT_NEAR(spans[0].second, 1., 1e-9);
    EXPECT_NEAR(spans[1].first, 3., 1e-9);
    EXPECT_NEAR(spans[1].second, 4., 1e-9);
  }
}

// An object that is not a body, a body placed by no-numbers, or an identifier never given, raises the
// input error when browsed; the bodies after it are still browsed; Reset drops everything.
TEST(KORHLRComputerTest, InputErrorsAreRaisedPerObjectAndTheOthersStillServed)
{
  KORBRepFactory factory;
  HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  KORHLRComputer computer;
  const long wrong = computer.AddBody(box->GetEdges()[0], KORMathTransformation());
  const long none = computer.AddBody(nullptr, KORMathTransformation());
  const long good = computer.AddBody(box.get(), KORMathTransformation());
  const long unplaced = computer.AddBody(box.get(), KORMathTransformation(KORMathVector(0., NAN, 0.)));
  computer.SetViewParameters(KORMathPoint(10., 10., 10.), KORMathPoint(0., 0., 0.), 0);
  computer.Compute();
  KORHLRResult* result = computer.GetResult();
  for (long id : {wrong, none, unplaced, 0L, 5L})
  {
    EXPECT_THROW(result->Position(id), KORHLRInputError) << "id " << id;
    EXPECT_EQ(result->GetNumberOfGroups(), 0);
  }
  ASSERT_NO_THROW(result->Position(good));
  EXPECT_EQ(result->GetNumberOfGroups(), 12);
  computer.Reset();
  EXPECT_THROW(result->Position(good), KORHLRInputError);
}

// Polylines of placed lines, arcs and ellipses (a circle under a stretching placement), either way
// along them, in the world and a tilted, moved frame: the ends are the curve's points at the given
// parameters, every point lies on the curve (its own closed form), dense samples lie within the sag
// of the polyline and consecutive chords turn at most the angle. Bad input gives nothing.
TEST(KORHLRComputerTest, DiscretizerFollowsTheCurveWithinSagAndAngle)
{
  struct Case
  {
    const char* name;
    KORHLRCurve::Kind kind;
    KORMathVector first, second;
    double end, from, to, sag, angle;
  };
  const double pi = std::numbers::pi;
  const std::vector<Case> cases = {
    {"line", KORHLRCurve::Line, KORMathVector(3., -1., 2.), KORMathVector(0., 0., 0.), 1., 0.25, 1., 0.01, pi / 4.},
    {"arc", KORHLRCurve::Circle, KORMathVector(2., 0., 0.), KORMathVector(0., 2., 0.), 2., 0.3, 1.9, 1e-3, pi / 4.},
    {"circle", KORHLRCurve::Circle, KORMathVector(0., 0., 5.), KORMathVector(5., 0., 0.), 2. * pi, 0., 2. * pi, 0.02,
     pi / 4.},
    {"fine angle", KORHLRCurve::Circle, KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.), 2. * pi, 2. * pi, 0.,
     10., 0.1},
    {"ellipse back", KORHLRCurve::Circle, KORMathVector(4., 0., 0.), KORMathVector(0.5, 1., 0.5), 2. * pi, 5., 1.,
     1e-3, pi / 4.},
  };
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (const Case& row : cases)
    {
      SCOPED_TRACE(testing::Message() << frame.name << " " << row.name);
      const KORMathPoint origin = frame.P(1., 2., -3.);
      const KORMathVector x = frame.V(row.first.GetX(), row.first.GetY(), row.first.GetZ());
      const KORMathVector y = frame.V(row.second.GetX(), row.second.GetY(), row.second.GetZ());
      const auto truth = [&](double t) {
        return row.kind == KORHLRCurve::Line ? origin + t * x : origin + std::cos(t) * x + std::sin(t) * y;
      };
      const KORHLRCurve curve(nullptr, row.kind, origin, x, y, row.end);
      KORHLRDiscretizer discretizer(row.sag, row.angle);
      const long count = discretizer.Discretize(&curve, curve.CreateParam(row.from), curve.CreateParam(row.to));
      ASSERT_GE(count, 2);
      ASSERT_EQ(discretizer.GetNumberOfPoints(), count);
      const double* points = discretizer.GetPoints();
      const float* floats = discretizer.GetFloatPoints();
      EXPECT_LT((KORMathPoint(points[0], points[1], points[2]) - truth(row.from)).Norm(), 1e-12);
      const double* last = points + 3 * count - 3;
      EXPECT_LT((KORMathPoint(last[0], last[1], last[2]) - truth(row.to)).Norm(), 1e-12);
      for (long k = 0; k < count; ++k)
      {
        const KORMathPoint p(points[3 * k], points[3 * k + 1], points[3 * k + 2]);
        EXPECT_NEAR(floats[3 * k + 2], p.GetZ(), 1e-5);
        // On the curve: the point's coordinates in (x, y) about the origin make a unit vector.
        if (row.kind == KORHLRCurve::Circle)
        {
          const KORMathVector d = p - origin;
          const double xx = x * x, xy = x * y, yy = y * y, dx = d * x, dy = d * y;
          const double det = xx * yy - xy * xy;
          const double c = (dx * yy - dy * xy) / det, s = (dy * xx - dx * xy) / det;
          EXPECT_NEAR(std::hypot(c, s), 1., 1e-12);
          EXPECT_LT((d - c * x - s * y).Norm(), 1e-12);
        }
        else
          EXPECT_LT(((p - origin) ^ x).Norm(), 1e-12 * x.Norm());
      }
      for (int k = 0; k <= 2000; ++k)
        ASSERT_LE(KORTessDistanceToPolyline(truth(row.from + (row.to - row.from) * k / 2000.), count, points),
                  row.sag * (1. + 1e-9))
          << "sample " << k;
      EXPECT_LE(KORTessLargestTurn(count, points), row.angle * (1. + 1e-9));
    }

  const KORHLRCurve circle(nullptr, KORHLRCurve::Circle, KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                           KORMathVector(0., 1., 0.), 2. * std::numbers::pi);
  const KORHLRCurve flat(nullptr, KORHLRCurve::Circle, KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.),
                         KORMathVector(2., 0., 0.), 2. * std::numbers::pi);
  const auto param = [](double iValue) { return KORCrvParam(iValue, KORHLRCurve::GetParamReference()); };
  struct Bad
  {
    const char* name;
    const KORHLRCurve* curve;
    double sag, from, to;
  };
  for (const Bad& bad : {Bad{"null curve", nullptr, 0.1, 0., 1.}, Bad{"no-number", &circle, 0.1, NAN, 1.},
                         Bad{"beyond the end", &circle, 0.1, 0., 7.}, Bad{"before the start", &circle, 0.1, -0.5, 1.},
                         Bad{"sag 0", &circle, 0., 0., 1.}, Bad{"sag infinite", &circle, INFINITY, 0., 1.},
                         Bad{"a million points", &circle, 1e-15, 0., 6.}, Bad{"flattened", &flat, 0.1, 0., 1.},
                         Bad{"another curve's parameter", &circle, 0.1, 0., 1.}})
  {
    SCOPED_TRACE(bad.name);
    KORHLRDiscretizer discretizer(bad.sag, 0.5);
    const KORCrvParam from = std::string(bad.name) == "another curve's parameter" ? KORCrvParam() : param(bad.from);
    EXPECT_EQ(discretizer.Discretize(bad.curve, from, param(bad.to)), 0);
    EXPECT_EQ(discretizer.GetNumberOfPoints(), 0);
    EXPECT_EQ(discretizer.GetFloatPoints(), nullptr);
  }
}

// The curve form of the box of sides 1, 2, 3 seen along (1, 1, 1): one curve per edge, running from
// the edge's placed start to its placed end; the nine edges away from the far corner are one visible
// part [0, 1], the three at it one hidden part. Reset keeps the form.
TEST(KORHLRComputerTest, BoxCurvesAreVisibleOrHiddenWhole)
{
  const double a = 1., b = 2., c = 3.;
  for (const KORTessTestFrame& frame : KORTessTestFrames())
    for (int projection : {0, 1})
    {
      SCOPED_TRACE(testing::Message() << frame.name << " projection " << projection);
      KORBRepFactory factory;
      HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), a, b, c));
      KORHLRComputer computer;
      computer.SetCurveForm(1);
      computer.AddBody(box.get(), KORMathTransformation());
      computer.Reset();
      const long id = computer.AddBody(box.get(), frame.move);
      const KORMathPoint centre = frame.P(a / 2., b / 2., c / 2.);
      computer.SetViewParameters(centre + 20. * frame.V(1., 1., 1.), centre, projection);
      computer.Compute();
      KORHLRResult* result = computer.GetResult();
      ASSERT_NO_THROW(result->Position(id));
      EXPECT_EQ(result->HoldsCurves(), 1);
      EXPECT_EQ(result->GetNumberOfGroups(), 0);
      ASSERT_EQ(result->GetNumberOfCurves(), 12);
      for (long k = 0; k < 12; ++k)
      {
        const KORHLRCurve* curve = result->GetCurve(k);
        const auto* edge = static_cast<const KORBRepEdge*>(curve->GetEdge());
        SCOPED_TRACE(testing::Message() << "edge " << edge->GetPersistentTag());
        EXPECT_EQ(edge, box->GetEdges()[static_cast<size_t>(k)]);
        const KORMathPoint p0 = edge->GetBRepVertex(1)->GetPoint(), p1 = edge->GetBRepVertex(-1)->GetPoint();
        EXPECT_LT((curve->Evaluate(0.) - frame.move * p0).Norm(), 1e-12);
        EXPECT_LT((curve->Evaluate(curve->GetEnd()) - frame.move * p1).Norm(), 1e-12);
        const KORMathPoint corner(0., 0., 0.);
        const bool far = (p0 - corner).Norm() < 1e-12 || (p1 - corner).Norm() < 1e-12;
        ASSERT_EQ(result->GetNumberOfParts(k), 1);
        EXPECT_EQ(result->IsPartHidden(k, 0), far ? 1 : 0);
        KORCrvParam start, end;
        result->GetPartParameters(k, 0, start, end);
        EXPECT_EQ(start.GetParam(), 0.);
        EXPECT_EQ(end.GetParam(), 1.);
      }
      EXPECT_THROW(result->IsPartHidden(0, 1), KORHLRInputError);
      EXPECT_EQ(result->GetCurve(12), nullptr);
      std::unique_ptr<KORHLRDiscretizer> discretizer(computer.CreateDiscretizer());
      EXPECT_EQ(discretizer->Discretize(result->GetCurve(0), result->GetCurve(0)->CreateParam(0.),
                                        result->GetCurve(0)->CreateParam(1.)),
                2);
    }
}

// Curves are traced against the faces in each body's own frame, which a flattening placement does
// not give: such a body raises the internal error in the curve form (segments are still given) and
// the body after it is served.
TEST(KORHLRComputerTest, FlattenedBodyGivesNoCurves)
{
  KORBRepFactory factory;
  HLRBodyPtr box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  const double flatten[12] = {1., 0., 0., 0., 1., 0., 0., 0., 0., 0., 0., 0.};
  for (int form : {0, 1})
  {
    SCOPED_TRACE(testing::Message() << "curve form " << form);
    KORHLRComputer computer;
    computer.SetCurveForm(form);
    const long flat = computer.AddBody(box.get(), KORMathTransformation(flatten));
    const long good = computer.AddBody(box.get(), KORMathTransformation(KORMathVector(5., 0., 0.)));
    computer.SetViewParameters(KORMathPoint(10., 10., 10.), KORMathPoint(0., 0., 0.), 0);
    computer.Compute();
    KORHLRResult* result = computer.GetResult();
    if (form)
      EXPECT_THROW(result->Position(flat), KORHLRInternalError);
    else
      EXPECT_NO_THROW(result->Position(flat));
    ASSERT_NO_THROW(result->Position(good));
    EXPECT_EQ(form ? result->GetNumberOfCurves() : result->GetNumberOfGroups(), 12);
  }
}
