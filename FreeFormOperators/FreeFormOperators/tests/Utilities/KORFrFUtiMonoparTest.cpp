#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFUtiMonopar.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORRaisedId.h"
#include "KORSurParam.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

TEST(KORFrFUtiMonopar, RelativeOrientationsOfCurvesAndChains)
{
  KORFrFTestContainer container;
  KORCurve* forward = container.Nurbs(3, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}});
  KORCurve* copy = container.Nurbs(3, {{0, 0, 1}, {1, 1, 1}, {2, 1, 1}, {3, 0, 1}});
  KORCurve* backward = container.Nurbs(3, {{3, 0, 1}, {2, 1, 1}, {1, 1, 1}, {0, 0, 1}});
  KORCurve* following = container.Segment(KORMathPoint(3, 0, 0), KORMathPoint(5, 0, 0));
  struct Case
  {
    KORCurve* other;
    long expected;
  };
  for (const Case& c : {Case{forward, 1}, Case{copy, 1}, Case{backward, -1}, Case{following, -1}})
    EXPECT_EQ(RelativeCurveOrientation(forward, KORFrFLimitsOf(forward), c.other, KORFrFLimitsOf(c.other)),
              c.expected);
  // A closed circle against itself: the tangents decide.
  KORCurve* circle = container.Arc(KORMathPoint(0, 0, 0), 1.0, 0.0, 2.0 * std::numbers::pi);
  EXPECT_EQ(RelativeCurveOrientation(circle, KORFrFLimitsOf(circle), circle, KORFrFLimitsOf(circle)), 1);

  std::unique_ptr<KORFrFCompositeCurve> one(CreateCompositeCurve(copy));
  std::unique_ptr<KORFrFCompositeCurve> other(CreateCompositeCurve(backward));
  std::unique_ptr<KORFrFCompositeCurve> reversed(KORFrFInvertACCV(other.get()));
  EXPECT_EQ(RelativeCCvOrientation(one.get(), KORFrFCCvLimits(one.get()), other.get(), KORFrFCCvLimits(other.get())),
            -1);
  EXPECT_EQ(RelativeCCvOrientation(one.get(), KORFrFCCvLimits(one.get()), reversed.get(),
                                   KORFrFCCvLimits(reversed.get())),
            1);
}

TEST(KORFrFUtiMonopar, IsoLinesRunningBackwardsAreInverted)
{
  KORFrFTestContainer container;
  KORSurface* plane = container.Factory()->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  const auto at = [&](double iU, double iV) {
    KORSurParam param;
    plane->CreateParam(iU, iV, param);
    return param;
  };
  struct Case
  {
    double u0, v0, u1, v1;
    int inverted;
  };
  const Case cases[] = {{0, 0, 1, 0, 0}, {1, 0, 0, 0, 1}, {0, 0, 0, 1, 0}, {0, 1, 0, 0, 1}};
  for (const Case& c : cases)
  {
    KORPLine* line = container.Factory()->CreatePLine(at(c.u0, c.v0), at(c.u1, c.v1), plane);
    EXPECT_EQ(IsIsoPLineInverted(line), c.inverted);
  }
  KORPLine* diagonal = container.Factory()->CreatePLine(at(0, 0), at(1, 1), plane);
  EXPECT_EQ(KORRaisedId([&] { IsIsoPLineInverted(diagonal); }), 0x20009u);
}

TEST(KORFrFUtiMonopar, VertexSmoothingKeepsKeptPolesAndFlattensAZigzag)
{
  const KORKnotVector knots(3, 0, 5, 0.0, 1.0);
  std::vector<KORMathPoint> zigzag;
  for (int k = 0; k < 8; ++k)
    zigzag.emplace_back(k, k % 2 ? 1.0 : -1.0, 0.5);
  const auto bumpiness = [](const KORMathSetOfPoints& iPoles) {
    double sum = 0.0;
    for (long k = 1; k + 1 < iPoles.GetNumberOfPoints(); ++k)
    {
      const KORMathPoint origin(0, 0, 0);
      const KORMathVector second = (iPoles.GetPoint(k - 1) - origin) - 2.0 * (iPoles.GetPoint(k) - origin) +
                                   (iPoles.GetPoint(k + 1) - origin);
      sum += second.Norm();
    }
    return sum;
  };
  struct Case
  {
    double smoothing;
    double flag;
    bool moves;
  };
  for (const Case& c : {Case{5.0, 0.0, false}, Case{0.0, 1.0, false}, Case{5.0, 1.0, true}})
  {
    KORMathSetOfPoints poles(8, zigzag.data());
    std::vector<double> flags(6, c.flag);
    ComputeVertexSmoothing(poles, &knots, c.smoothing, flags.data(), 3);
    EXPECT_LT(poles.GetPoint(0).DistanceTo(zigzag[0]), 1e-12);
    EXPECT_LT(poles.GetPoint(7).DistanceTo(zigzag[7]), 1e-12);
    double moved = 0.0;
    for (long k = 1; k < 7; ++k)
      moved = std::max(moved, poles.GetPoint(k).DistanceTo(zigzag[k]));
    if (!c.moves)
    {
      EXPECT_LT(moved, 1e-9) << c.smoothing;
      continue;
    }
    EXPECT_GT(moved, 1e-3);
    EXPECT_LT(bumpiness(poles), bumpiness(KORMathSetOfPoints(8, zigzag.data())));
  }
}
