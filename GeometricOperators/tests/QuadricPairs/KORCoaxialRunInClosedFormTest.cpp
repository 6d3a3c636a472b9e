#include "Frame/KORSurfaceEvaluation.h"
#include "KORCoaxialRevolutionPair.h"
#include "KORCone.h"
#include "KORCylinder.h"
#include "KORIntersectionSurSurGen.h"
#include "KORMathAxis.h"
#include "KORMathBox.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurSurResultCurve.h"
#include "KORTorus.h"
#include "QuadricPairs/KORCoaxialPairScenes.h"
#include "QuadricPairs/KORSurSurRunRecords.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

// A coaxial pair answered from its circles alone against the marching, over many pairs in tilted frames off the
// origin: the same counts and indexes, each circle the marched one as a set, every point on both surfaces, starts and
// order by the fixed rule; pairs the circles do not prove give the marching's records bit for bit.
namespace KORCoaxialRunTest
{
namespace
{
using namespace KORCoaxialPairScenes;

struct Pair
{
  std::string name;
  Revolution first;
  Revolution second;
  // False where the circles leave the answer to the marching.
  bool byCircles = true;
};

using namespace KORSurSurRunRecords;

enum class Path
{
  Marched,
  Placed,
  Whole
};

Outcome RunBy(KORIntersectionSurSurGen& ioOperator, Path iPath)
{
  ioOperator.SetClosedForm(iPath != Path::Marched);
  ioOperator.SetCoaxialRunInClosedForm(iPath == Path::Whole);
  ioOperator.Run();
  return ReadOutcome(ioOperator);
}

KORMathPoint PointOn(const KORSurface& iSurface, double iU, double iV)
{
  return KORSurfacePointAt(iSurface, KORSurParamAt(iSurface, iU, iV));
}

// The squared sine between the two surfaces' normals at x: the marching's entropy.
double NormalsSquareSine(const KORIntersectionSurSurGen& iOperator, const std::vector<double>& iX)
{
  KORMathVector normals[2];
  for (long s = 0; s < 2; ++s)
  {
    KORMathVector du, dv;
    iOperator.GetSurface(s)->EvalFirstDeriv(KORSurParamAt(*iOperator.GetSurface(s), iX[2 * s], iX[2 * s + 1]), du, dv);
    normals[s] = du ^ dv;
  }
  return (normals[0] ^ normals[1]).SquareNorm() / (normals[0].SquareNorm() * normals[1].SquareNorm());
}

// The circles of a proven pair, as straight tracks (u - uMin) / rate equal on both surfaces at fixed v.
struct Circles
{
  KORCoaxialRevolutionPair pair;
  double uMin[2] = {0., 0.};
  double uMax[2] = {0., 0.};

  // How far x lies from circle c in the parameters.
  double Distance(int iCircle, const std::vector<double>& iX) const
  {
    const KORCoaxialRevolutionPair::Circle& circle = pair.GetCircle(iCircle);
    const double along = (iX[0] - uMin[0]) / pair.GetURate(0) - (iX[2] - uMin[1]) / pair.GetURate(1);
    return std::max({std::fabs(iX[1] - circle.v[0]), std::fabs(iX[3] - circle.v[1]),
                     std::fabs(along) * std::min(pair.GetURate(0), pair.GetURate(1))});
  }

  int Nearest(const std::vector<double>& iX) const
  {
    int best = 0;
    for (int c = 1; c < pair.GetNumberOfCircles(); ++c)
      if (Distance(c, iX) < Distance(best, iX))
        best = c;
    return best;
  }
};

double LargestDifference(const std::vector<double>& iA, const std::vector<double>& iB)
{
  double largest = 0.;
  for (std::size_t j = 0; j < iA.size(); ++j)
    largest = std::max(largest, std::fabs(iA[j] - iB[j]));
  return largest;
}

void ExpectRecordsEqual(const Outcome& iA, const Outcome& iB)
{
  EXPECT_EQ(iA.points, iB.points);
  EXPECT_EQ(iA.faces, iB.faces);
  ASSERT_EQ(iA.curves.size(), iB.curves.size());
  for (std::size_t k = 0; k < iA.curves.size(); ++k)
  {
    EXPECT_EQ(iA.curves[k].type, iB.curves[k].type);
    EXPECT_EQ(iA.curves[k].first, iB.curves[k].first);
    EXPECT_EQ(iA.curves[k].last, iB.curves[k].last);
    EXPECT_EQ(iA.curves[k].points, iB.curves[k].points);
    EXPECT_EQ(iA.curves[k].vectors, iB.curves[k].vectors);
  }
}

void ExpectWholeRunIsTheMarchedOne(const Pair& iPair, const Frame& iFrame)
{
  KOROperatorTestContainer container;
  KORSurface* first = iPair.first(container.Factory(), iFrame);
  KORSurface* second = iPair.second(container.Factory(), iFrame);
  Circles circles;
  KORSurLimits limits[2];
  first->GetLimits(limits[0]);
  second->GetLimits(limits[1]);
  ASSERT_TRUE(circles.pair.Read(*first, limits[0], *second, limits[1], container.Resolution()));
  double vMin = 0.;
  double vMax = 0.;
  for (long s = 0; s < 2; ++s)
    limits[s].GetExtremities(circles.uMin[s], vMin, circles.uMax[s], vMax);

  KORIntersectionSurSurGen intersection(container.Factory(), first, second);
  const Outcome marched = RunBy(intersection, Path::Marched);
  const Outcome placed = RunBy(intersection, Path::Placed);
  const Outcome whole = RunBy(intersection, Path::Whole);
  ASSERT_EQ(intersection.IsAnsweredByCircles(), iPair.byCircles);
  if (!iPair.byCircles)
    return ExpectRecordsEqual(whole, placed);
  const int count = circles.pair.GetNumberOfCircles();
  ASSERT_EQ(static_cast<long>(whole.curves.size()), count);
  ASSERT_EQ(whole.curves.size(), marched.curves.size());
  EXPECT_EQ(whole.points, marched.points);
  EXPECT_EQ(whole.faces, marched.faces);

  for (std::size_t c = 0; c < whole.curves.size(); ++c)
  {
    SCOPED_TRACE("curve " + std::to_string(c));
    const Record& now = whole.curves[c];
    const Record& old = marched.curves[c];
    EXPECT_EQ(now.type, old.type);
    EXPECT_EQ(now.first, old.first);
    EXPECT_EQ(now.last, old.last);
    const int circle = circles.Nearest(now.points.front());
    // The fixed start: the exact seam corner of least parameters, first parameters rising, to the opposite corner.
    const KORCoaxialRevolutionPair::Circle& exact = circles.pair.GetCircle(circle);
    EXPECT_EQ(now.points.front(), (std::vector<double>{circles.uMin[0], exact.v[0], circles.uMin[1], exact.v[1]}));
    EXPECT_EQ(now.points.back(), (std::vector<double>{circles.uMax[0], exact.v[0], circles.uMax[1], exact.v[1]}));
    EXPECT_GT(now.vectors.front()[0], 0.);
    EXPECT_GT(now.vectors.front()[2], 0.);
    // Every point on the exact circle and on both surfaces.
    for (const std::vector<double>& x : now.points)
    {
      EXPECT_LE(circles.Distance(circle, x), 1e-14 * (1. + circles.uMax[0] + circles.uMax[1]));
      const KORMathPoint p = PointOn(*first, x[0], x[1]);
      EXPECT_LE((p - PointOn(*second, x[2], x[3])).Norm(), 1e-12 * (1. + (p - KORMathPoint()).Norm()));
    }
    // The marched curve of this circle is the same set: its ends are the two seam corners, its points lie on it.
    const auto same = std::find_if(marched.curves.begin(), marched.curves.end(), [&](const Record& iRecord)
                                   { return circles.Nearest(iRecord.points.front()) == circle; });
    ASSERT_NE(same, marched.curves.end());
    EXPECT_EQ(same->type, now.type);
    const bool reversed = same->vectors.front()[0] < 0.;
    EXPECT_LE(LargestDifference(reversed ? same->points.back() : same->points.front(), now.points.front()), 1e-8);
    EXPECT_LE(LargestDifference(reversed ? same->points.front() : same->points.back(), now.points.back()), 1e-8);
    for (const std::vector<double>& x : same->points)
      EXPECT_LE(circles.Distance(circle, x), 1e-8);
    // Where the marching with its tracks placed in closed form started at the same corner, its points are these: the
    // same step rule, each point within 1e-8 and no farther from both surfaces. (The walk itself may end a point
    // shorter: where its last step falls a little short of the seam, the seam's border point on that step cuts it.)
    const auto from = std::find_if(placed.curves.begin(), placed.curves.end(), [&](const Record& iRecord)
                                   { return circles.Nearest(iRecord.points.front()) == circle; });
    ASSERT_NE(from, placed.curves.end());
    EXPECT_EQ(from->type, now.type);
    if (const Record* other = &*from; other->vectors.front()[0] > 0.)
    {
      ASSERT_EQ(other->points.size(), now.points.size());
      for (std::size_t k = 0; k < now.points.size(); ++k)
      {
        EXPECT_LE(LargestDifference(other->points[k], now.points[k]), 1e-8) << "point " << k;
        EXPECT_LE(LargestDifference(other->vectors[k], now.vectors[k]), 1e-8) << "point " << k;
        const KORMathPoint p = PointOn(*first, other->points[k][0], other->points[k][1]);
        const double before = (p - PointOn(*second, other->points[k][2], other->points[k][3])).Norm();
        const KORMathPoint q = PointOn(*first, now.points[k][0], now.points[k][1]);
        EXPECT_LE((q - PointOn(*second, now.points[k][2], now.points[k][3])).Norm(),
                  before + 8. * std::numeric_limits<double>::epsilon() * (1. + (p - KORMathPoint()).Norm()))
          << "point " << k;
      }
    }
  }
  // The order: the marching takes the least entropy first, and the two crossings of two meridians tie (they cross
  // at one angle at both), so the lower parameter on the first surface comes first.
  if (count == 2)
  {
    const double entropies[2] = {NormalsSquareSine(intersection, whole.curves[0].points.front()),
                                 NormalsSquareSine(intersection, whole.curves[1].points.front())};
    EXPECT_NEAR(entropies[0], entropies[1], 1e-12 * entropies[0]);
    EXPECT_LT(whole.curves[0].points.front()[1], whole.curves[1].points.front()[1]);
  }
}

// Pairs of spheres, tori, cylinders and cones about one axis, in frames tilted and moved off the origin.
TEST(KORCoaxialRunInClosedForm, CirclesAreTheMarchedOnes)
{
  const std::vector<Pair> pairs = {
    {"sphere 2.5 and torus (2, 1)", Sphere(2.5), Torus(2., 1.)},
    {"torus (2, 1) and sphere 2.5", Torus(2., 1.), Sphere(2.5)},
    {"sphere 2.2 and torus (2, 0.8) shifted 0.3", Sphere(2.2), Torus(2., 0.8, 0.3)},
    {"torus (2.5, 1) shifted -0.4 and sphere 3", Torus(2.5, 1., -0.4), Sphere(3.)},
    {"sphere 1.3 shifted 0.9 and torus (2, 1)", Sphere(1.3, 0.9), Torus(2., 1.)},
    {"sphere 2 and sphere 1.5 shifted 1.2", Sphere(2.), Sphere(1.5, 1.2)},
    {"sphere 4 and sphere 3 shifted -2.5", Sphere(4.), Sphere(3., -2.5)},
    {"torus (2, 1) and torus (2.6, 0.9) shifted 0.2", Torus(2., 1.), Torus(2.6, 0.9, 0.2)},
    {"torus (3, 0.5) and torus (3.3, 0.6) shifted -0.1", Torus(3., 0.5), Torus(3.3, 0.6, -0.1)},
    {"sphere 2.5 and cylinder 1.5", Sphere(2.5), Cylinder(1.5)},
    // The last step falls 0.015 short of the seam, where the marching may take the seam's border point onto it.
    {"cylinder 0.9 and sphere 1.2 shifted 0.7", Cylinder(0.9), Sphere(1.2, 0.7), false},
    {"cylinder 2.2 shifted 0.5 and torus (2, 1)", Cylinder(2.2, 0.5), Torus(2., 1.)},
    {"torus (2, 1) and cylinder 1.4", Torus(2., 1.), Cylinder(1.4)},
    {"cone (1, 0.9) and sphere 2 shifted 0.3", Cone(1., 0.9), Sphere(2., 0.3)},
    {"sphere 1.8 and cone (1.2, 0.5) shifted -0.6", Sphere(1.8), Cone(1.2, 0.5, -0.6)},
    {"cylinder 1.7 and cone (1, 0.6)", Cylinder(1.7), Cone(1., 0.6)},
    {"cone (1, 0.4) and cone (2, 1)", Cone(1., 0.4), Cone(2., 1.)},
    {"torus (2, 1) shifted 0.4 and cone (1.5, 1.1)", Torus(2., 1., 0.4), Cone(1.5, 1.1)},
    {"sphere 0.9 inside the torus (2, 0.5)", Sphere(0.9), Torus(2., 0.5)},
  };
  const std::vector<Frame> frames = {
    TiltedFrame(KORMathPoint(), 0., 0.),
    TiltedFrame(KORMathPoint(1.5, -2., 0.7), 0.4, 0.9),
    TiltedFrame(KORMathPoint(-3., 1., 2.), 1.2, -2.1),
    TiltedFrame(KORMathPoint(40., -25., 13.), 2.3, 0.35),
  };
  for (const Pair& pair : pairs)
    for (std::size_t f = 0; f < frames.size(); ++f)
    {
      SCOPED_TRACE(pair.name + ", frame " + std::to_string(f));
      ExpectWholeRunIsTheMarchedOne(pair, frames[f]);
    }
}

// Whatever the circles do not prove, or a setting that shapes the marching's answer, is marched: the same
// records, bit for bit.
TEST(KORCoaxialRunInClosedForm, UnprovenRunsMarch)
{
  const Frame frame = TiltedFrame(KORMathPoint(0.5, 0.2, -1.), 0.3, 0.5);
  struct Case
  {
    std::string name;
    Pair pair;
    Frame secondFrame;
    std::function<void(KORIntersectionSurSurGen&, KORSurface*, KORSurface*)> setting;
  };
  const auto none = [](KORIntersectionSurSurGen&, KORSurface*, KORSurface*) {};
  const auto halfTurn = [](KORIntersectionSurSurGen& ioOperator, KORSurface* iFirst, KORSurface* iSecond)
  {
    KORSurLimits limits[2];
    iFirst->GetLimits(limits[0]);
    iSecond->GetLimits(limits[1]);
    double uMin, vMin, uMax, vMax;
    limits[1].GetExtremities(uMin, vMin, uMax, vMax);
    limits[1].SetExtremities(uMin, vMin, 0.5 * (uMin + uMax), vMax, limits[1].GetReference());
    ioOperator.SetLimits(&limits[0], &limits[1]);
  };
  const std::vector<Case> cases = {
    {"nearly tangent", {"", Sphere(2.9999), Torus(2., 1.)}, frame, none},
    {"crossing at 1.5 degrees", {"", Sphere(2.9995), Torus(2., 1.)}, frame, none},
    {"tangent spheres", {"", Sphere(1.), Sphere(1., 2.)}, frame, none},
    {"axes 1e-7 apart", {"", Sphere(2.5), Torus(2., 1.)}, TiltedFrame(frame.origin, 0.3 + 1e-7, 0.5), none},
    {"seams turned apart", {"", Sphere(2.5), Torus(2., 1.)}, TiltedFrame(frame.origin, 0.3, 0.75), none},
    {"circle on the cylinder's border", {"", Sphere(5.), Cylinder(3.)}, frame, none},
    {"half a turn", {"", Sphere(2.5), Torus(2., 1.)}, frame, halfTurn},
    {"search box", {"", Sphere(2.5), Torus(2., 1.)}, frame,
     [](KORIntersectionSurSurGen& ioOperator, KORSurface*, KORSurface*)
     { ioOperator.SearchInBox(KORMathBox(-10., -10., -10., 10., 10., 10.)); }},
    {"extrapolated", {"", Sphere(2.5), Torus(2., 1.)}, frame,
     [](KORIntersectionSurSurGen& ioOperator, KORSurface*, KORSurface*) { ioOperator.SetExtrapol(1); }},
    {"boundary reached", {"", Sphere(2.5), Torus(2., 1.)}, frame,
     [](KORIntersectionSurSurGen& ioOperator, KORSurface*, KORSurface*) { ioOperator.ReachBoundaryOf(1L); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOROperatorTestContainer container;
    KORSurface* first = c.pair.first(container.Factory(), frame);
    KORSurface* second = c.pair.second(container.Factory(), c.secondFrame);
    KORIntersectionSurSurGen intersection(container.Factory(), first, second);
    c.setting(intersection, first, second);
    const Outcome placed = RunBy(intersection, Path::Placed);
    const Outcome whole = RunBy(intersection, Path::Whole);
    EXPECT_FALSE(intersection.IsAnsweredByCircles());
    ExpectRecordsEqual(whole, placed);
  }
}

// A default operator answers a proven pair from its circles; an operator asked to march does not.
TEST(KORCoaxialRunInClosedForm, OnByDefault)
{
  const Frame frame = TiltedFrame(KORMathPoint(1.5, -2., 0.7), 0.4, 0.3);
  for (const bool marched : {false, true})
  {
    KOROperatorTestContainer container;
    KORSurface* sphere = Sphere(2.5)(container.Factory(), frame);
    KORSurface* torus = Torus(2., 1.)(container.Factory(), frame);
    KORIntersectionSurSurGen intersection(container.Factory(), sphere, torus);
    if (marched)
      intersection.SetClosedForm(false);
    intersection.Run();
    EXPECT_EQ(intersection.IsAnsweredByCircles(), !marched);
    EXPECT_EQ(intersection.GetNumberOfCurves(), 2);
  }
}
} // namespace
} // namespace KORCoaxialRunTest
