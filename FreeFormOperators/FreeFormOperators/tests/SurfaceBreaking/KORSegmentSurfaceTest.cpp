#include "KORBreakSurface.h"
#include "KORCreateDistance.h"
#include "KORFrFNurbsBipar.h"
#include "KORMathSetOfPoints.h"
#include "KORDistanceMinPtSur.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORListPtrKORPCurve.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORRaisedId.h"
#include "KORSurfaceBreakingFixture.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace
{
using SegmentUV = std::array<double, 2>;

// A non-rational p-NURBS of the degree through its (u, v) poles, uniform on [0, 1].
KORPNurbs* SegmentTestCurve(KORGeoFactory* iFactory, KORSurface* iSurface, long iDegree,
                            const std::vector<SegmentUV>& iPoles)
{
  const long count = static_cast<long>(iPoles.size());
  KORKnotVector knots(iDegree, 0, count - iDegree, 0.0, 1.0);
  std::vector<double> uv;
  for (const SegmentUV& pole : iPoles)
    uv.insert(uv.end(), pole.begin(), pole.end());
  return iFactory->CreatePNurbs(knots, 0, uv.data(), nullptr, iSurface, KORParameterizationAsGiven);
}

// The image on the surface of a broken line of the parameter plane, densely sampled.
std::vector<KORMathPoint> SegmentImage(const KORSurface* iSurface, const std::vector<SegmentUV>& iCorners)
{
  std::vector<KORMathPoint> image;
  for (size_t k = 0; k + 1 < iCorners.size(); ++k)
    for (int i = 0; i <= 4000; ++i)
    {
      const double s = i / 4000.0;
      image.push_back(SurfaceBreakingPoint(iSurface, iCorners[k][0] + s * (iCorners[k + 1][0] - iCorners[k][0]),
                                           iCorners[k][1] + s * (iCorners[k + 1][1] - iCorners[k][1])));
    }
  return image;
}

// The distance to the polygon through the samples.
double SegmentDistanceToImage(const KORMathPoint& iPoint, const std::vector<KORMathPoint>& iImage)
{
  double best = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k + 1 < iImage.size(); ++k)
  {
    const KORMathVector chord = iImage[k + 1] - iImage[k], toPoint = iPoint - iImage[k];
    const double square = chord * chord;
    const double s = square > 0.0 ? std::clamp((toPoint * chord) / square, 0.0, 1.0) : 0.0;
    best = std::min(best, (toPoint - s * chord).Norm());
  }
  return best;
}

// Points of a piece on a 21 x 21 grid of its limits, borders included; iBorder (0 low u, 1 low v,
// 2 high u, 3 high v) restricts them to that border.
std::vector<KORMathPoint> SegmentPiecePoints(const KORSurface* iPiece, int iBorder = -1)
{
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  SurfaceBreakingLimits(iPiece, u0, v0, u1, v1);
  std::vector<KORMathPoint> points;
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j)
    {
      if ((iBorder == 0 && i != 0) || (iBorder == 2 && i != 20) || (iBorder == 1 && j != 0) || (iBorder == 3 && j != 20))
        continue;
      points.push_back(SurfaceBreakingPoint(iPiece, u0 + (u1 - u0) * i / 20.0, v0 + (v1 - v0) * j / 20.0));
    }
  return points;
}

double SegmentDistanceToSurface(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPoints, KORSurface* iSurface)
{
  double worst = 0.0;
  for (const KORMathPoint& point : iPoints)
  {
    KORDistanceMinPtSur* distance = CreateDistanceMin(iFactory, point, iSurface, 1, BASIC);
    worst = std::max(worst, distance->GetDistance());
    Remove(distance);
  }
  return worst;
}

constexpr double kSegmentTolerance = 0.001 * 33.333333333333336;
} // namespace

TEST(KORSegmentSurfaceTest, CutAlongACrossingCurveGivesTwoPiecesOnTheSurfaceMeetingOnItsImage)
{
  struct Case
  {
    bool rational, oneArcV;
    std::vector<SegmentUV> corners; // the broken line of the parameter plane
    bool asLines;                   // a chain of p-lines rather than one degree-1 p-NURBS
    int side1Border, side2Border;   // the borders of the pieces that follow the curve
    double tolerance;               // given to SetTolerance; 0: the default
  };
  const Case cases[] = {
    {false, false, {{0.0, 0.0}, {3.0, 1.0}}, false, 3, 1, 0.0},            // rows at constant u, cut along v
    {true, false, {{0.0, 1.4}, {3.0, -0.3}}, false, 3, 1, 5e-4},           // rational, falling across u
    {false, false, {{0.0, 0.2}, {1.4, 1.1}, {3.0, 0.6}}, true, 3, 1, 5e-5}, // a chain of two p-lines
    {false, false, {{0.4, -1.0}, {2.5, 2.0}}, false, 2, 0, 0.0},           // rows at constant v, cut along u
    {false, true, {{0.0, 0.3}, {3.0, 1.6}}, false, 3, 1, 5e-5},            // rows that are poles of one arc
  };
  for (const Case& test : cases)
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* surface = SurfaceBreakingPatch(factory, test.rational, test.oneArcV);
    const double tolerance = test.tolerance > 0.0 ? 2.0 * test.tolerance : kSegmentTolerance;
    KORBreakSurface* breaker = nullptr;
    KORListPtrKORPCurve chain;
    if (test.asLines)
    {
      for (size_t k = 0; k + 1 < test.corners.size(); ++k)
        chain.Append(factory->CreatePLine(SurfaceBreakingParam(surface, test.corners[k][0], test.corners[k][1]),
                                          SurfaceBreakingParam(surface, test.corners[k + 1][0], test.corners[k + 1][1]),
                                          surface));
      breaker = CreateBreakSurface(factory, chain, ADVANCED);
    }
    else
      breaker = CreateBreakSurface(factory, SegmentTestCurve(factory, surface, 1, test.corners), ADVANCED);
    ASSERT_NE(breaker, nullptr);
    if (test.tolerance > 0.0)
      breaker->SetTolerance(test.tolerance);
    breaker->Run();
    const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
    ASSERT_EQ(pieces.size(), 2u);
    const std::vector<KORMathPoint> image = SegmentImage(surface, test.corners);
    double border = 0.0;
    for (const KORMathPoint& point : SegmentPiecePoints(pieces[0], test.side1Border))
      border = std::max(border, SegmentDistanceToImage(point, image));
    for (const KORMathPoint& point : SegmentPiecePoints(pieces[1], test.side2Border))
      border = std::max(border, SegmentDistanceToImage(point, image));
    EXPECT_LT(border, kSegmentTolerance) << test.corners.front()[1];
    std::printf("PROBE border %g\n", border);
    for (const KORSurface* piece : pieces) std::printf("PROBE surf %g\n", SegmentDistanceToSurface(factory, SegmentPiecePoints(piece), surface));
    for (const KORSurface* piece : pieces)
      EXPECT_LT(SegmentDistanceToSurface(factory, SegmentPiecePoints(piece), surface), kSegmentTolerance) << test.corners.front()[1] << " rational " << test.rational;
    // Side 1 holds the start of the rows: its far border is the surface's low border.
    const bool acrossU = test.side1Border == 3;
    double uL = 0, vL = 0, uH = 0, vH = 0;
    SurfaceBreakingLimits(surface, uL, vL, uH, vH);
    double low0 = 0, low1 = 0, high0 = 0, high1 = 0;
    SurfaceBreakingLimits(pieces[0], low0, low1, high0, high1);
    const KORMathPoint lowCorner = SurfaceBreakingPoint(pieces[0], low0, low1);
    EXPECT_LT(lowCorner.DistanceTo(SurfaceBreakingPoint(surface, acrossU ? test.corners.front()[0] : uL,
                                                        acrossU ? vL : test.corners.front()[1])),
              tolerance);
    Remove(breaker);
  }
}

TEST(KORSegmentSurfaceTest, BorderAlongASingleCurveLeavesItsEndsAlongItsImageTangent)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  // Rows of one arc along v: the rows are poles, their cross tangents imposed at the ends.
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false, true);
  const SegmentUV start{0.0, 0.3}, end{3.0, 1.6};
  KORBreakSurface* breaker = CreateBreakSurface(factory, SegmentTestCurve(factory, surface, 1, {start, end}), BASIC);
  ASSERT_NE(breaker, nullptr);
  const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
  ASSERT_EQ(pieces.size(), 2u);
  // Su u' + Sv v' of the curve at an end of the crossing border.
  const auto imageTangent = [&](const SegmentUV& iAt)
  {
    KORMathVector su, sv;
    surface->EvalFirstDeriv(SurfaceBreakingParam(surface, iAt[0], iAt[1]), su, sv);
    return (end[0] - start[0]) * su + (end[1] - start[1]) * sv;
  };
  for (size_t side = 0; side < 2; ++side)
  {
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    SurfaceBreakingLimits(pieces[side], u0, v0, u1, v1);
    const double v = side == 0 ? v1 : v0;
    for (const double u : {u0, u1})
    {
      KORMathVector du, dv;
      pieces[side]->EvalFirstDeriv(SurfaceBreakingParam(pieces[side], u, v), du, dv);
      const KORMathVector expected = imageTangent(u == u0 ? start : end);
      const double sine = (du ^ expected).Norm() / (du.Norm() * expected.Norm());
      EXPECT_LT(sine, 1e-8) << side << " " << u;
      EXPECT_GT(du * expected, 0.0);
    }
  }
  Remove(breaker);
}

TEST(KORSegmentSurfaceTest, KeptSideAloneIsThatSide)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  KORPNurbs* curve = SegmentTestCurve(factory, surface, 2, {{0.0, 0.1}, {1.5, 1.3}, {3.0, 0.4}});
  KORBreakSurface* both = CreateBreakSurface(factory, curve, BASIC);
  KORBreakSurface* second = CreateBreakSurface(factory, curve, ADVANCED);
  ASSERT_NE(both, nullptr);
  ASSERT_NE(second, nullptr);
  second->NoKeepSide(2);
  second->Run();
  ASSERT_EQ(second->GetNumberOfBreakSurfaces(), 1);
  const std::vector<KORSurface*> all = SurfaceBreakingPieces(*both);
  const std::vector<KORSurface*> alone = SurfaceBreakingPieces(*second);
  ASSERT_EQ(all.size(), 2u);
  ASSERT_EQ(alone.size(), 1u);
  const std::vector<KORMathPoint> expected = SegmentPiecePoints(all[1]), got = SegmentPiecePoints(alone[0]);
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_LT(expected[k].DistanceTo(got[k]), 1e-12);
  // A second run makes the same pieces again, no more.
  both->Run();
  EXPECT_EQ(both->GetNumberOfBreakSurfaces(), 2);
  const std::vector<KORMathPoint> again = SegmentPiecePoints(SurfaceBreakingPieces(*both)[1]);
  for (size_t k = 0; k < expected.size(); ++k)
    EXPECT_LT(expected[k].DistanceTo(again[k]), 1e-12);
  Remove(both);
  Remove(second);
}

TEST(KORSegmentSurfaceTest, CurveWithin1e8OfAnIsoLineBreaksLikeTheIsoBreak)
{
  struct Case
  {
    bool acrossU;
    double wobble;
    long keptSide;
  };
  const Case cases[] = {{true, 0.0, 0}, {true, 4e-9, 0}, {false, 3e-9, 0}, {true, 0.0, 2}, {false, 0.0, 1}};
  for (const Case& test : cases)
  {
    KORFrFTestContainer container;
    KORGeoFactory* factory = container.Factory();
    KORNurbsSurface* surface = SurfaceBreakingPatch(factory, true);
    const double iso = test.acrossU ? 0.7 : 1.3;
    std::vector<SegmentUV> poles;
    for (int k = 0; k < 5; ++k)
    {
      const double t = k / 4.0, wobble = (k % 2) * test.wobble;
      poles.push_back(test.acrossU ? SegmentUV{0.2 + 2.5 * t, iso + wobble} : SegmentUV{iso + wobble, -0.8 + 2.7 * t});
    }
    KORBreakSurface* segment = CreateBreakSurface(factory, SegmentTestCurve(factory, surface, 3, poles), ADVANCED);
    ASSERT_NE(segment, nullptr);
    segment->NoKeepSide(test.keptSide);
    segment->Run();
    KORPLine* line = test.acrossU ? factory->CreatePLine(SurfaceBreakingParam(surface, 0, iso),
                                                         SurfaceBreakingParam(surface, 1, iso), surface)
                                  : factory->CreatePLine(SurfaceBreakingParam(surface, iso, 0),
                                                         SurfaceBreakingParam(surface, iso, 1), surface);
    KORBreakSurface* exact = CreateBreakSurface(factory, line, BASIC);
    std::vector<KORSurface*> expected = SurfaceBreakingPieces(*exact);
    if (test.keptSide != 0)
      expected = {expected[static_cast<size_t>(test.keptSide - 1)]};
    const std::vector<KORSurface*> got = SurfaceBreakingPieces(*segment);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k)
    {
      double e0 = 0, e1 = 0, e2 = 0, e3 = 0, g0 = 0, g1 = 0, g2 = 0, g3 = 0;
      SurfaceBreakingLimits(expected[k], e0, e1, e2, e3);
      SurfaceBreakingLimits(got[k], g0, g1, g2, g3);
      const std::array<double, 4> gotLimits{g0, g1, g2, g3}, expectedLimits{e0, e1, e2, e3};
      EXPECT_EQ(gotLimits, expectedLimits);
      const std::vector<KORMathPoint> a = SegmentPiecePoints(expected[k]), b = SegmentPiecePoints(got[k]);
      for (size_t i = 0; i < a.size(); ++i)
        EXPECT_LT(a[i].DistanceTo(b[i]), 1e-12);
    }
    Remove(segment);
    Remove(exact);
  }
}

TEST(KORSegmentSurfaceTest, RowNotCrossedExactlyOnceIsRefusedWithNothingMade)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  const std::string expected = KORFrFDiagnosticOf(
    [] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", "PCurve non traversante "); });
  // A gap in a chain leaves rows without a crossing; a curve folding back crosses rows three times;
  // an end on the surface's border leaves a row without a side.
  KORListPtrKORPCurve gap;
  gap.Append(SegmentTestCurve(factory, surface, 1, {{0.0, 0.0}, {1.0, 0.5}}));
  gap.Append(SegmentTestCurve(factory, surface, 1, {{2.0, 0.5}, {3.0, 1.0}}));
  KORListPtrKORPCurve fold;
  fold.Append(SegmentTestCurve(factory, surface, 2, {{0.0, 0.0}, {6.0, 0.5}, {-3.0, 1.0}, {3.0, 1.5}}));
  KORListPtrKORPCurve border;
  border.Append(SegmentTestCurve(factory, surface, 1, {{0.0, -1.0}, {3.0, 1.0}}));
  for (KORListPtrKORPCurve* chain : {&gap, &fold, &border})
  {
    KORBreakSurface* breaker = CreateBreakSurface(factory, *chain, ADVANCED);
    ASSERT_NE(breaker, nullptr);
    EXPECT_EQ(KORFrFDiagnosticOf([&] { breaker->Run(); }), expected);
    EXPECT_EQ(breaker->GetNumberOfBreakSurfaces(), 0);
    Remove(breaker);
  }
  // BASIC: the creator raises and makes nothing.
  EXPECT_EQ(KORFrFDiagnosticOf([&] { CreateBreakSurface(factory, gap, BASIC); }), expected);
}

TEST(KORSegmentSurfaceTest, CurvesOfNoExtentOrLeavingTheSurfaceAreRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  const std::string expected = KORFrFDiagnosticOf(
    [] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", "PCurve non traversante "); });
  const std::vector<std::vector<SegmentUV>> curves = {
    {{1.0, 0.5}, {1.0, 0.5}},   // a point
    {{-0.5, 0.2}, {3.0, 0.9}},  // beyond the low u border
    {{0.0, 0.2}, {3.5, 0.9}},   // beyond the high u border
    {{0.5, -2.0}, {2.5, 1.0}},  // an end beyond the v range
  };
  for (const std::vector<SegmentUV>& poles : curves)
  {
    KORBreakSurface* breaker = nullptr;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { breaker = CreateBreakSurface(factory, SegmentTestCurve(factory, surface, 1, poles), BASIC); }),
              expected)
      << poles[0][0] << " " << poles[1][0];
    EXPECT_EQ(breaker, nullptr);
  }
}

TEST(KORSegmentSurfaceTest, ZeroAreaSurfaceIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double ends[] = {0, 1};
  const long multiplicities[] = {4, 4};
  const KORKnotVector knots(3, 0, 2, ends, multiplicities);
  KORMathSetOfPoints poles(16);
  for (long i = 0; i < 16; ++i)
    poles.SetPoint(KORMathPoint(1, 2, 3), i);
  KORNurbsSurface* point = KORFrFNurbsBipar(&poles, 0, &knots, &knots, 4, 4, nullptr).ConvertToNurbsSurface(factory);
  KORBreakSurface* breaker = nullptr;
  EXPECT_EQ(KORFrFDiagnosticOf([&] {
              breaker = CreateBreakSurface(factory, SegmentTestCurve(factory, point, 1, {{0.0, 0.3}, {1.0, 0.6}}), BASIC);
            }),
            KORFrFDiagnosticOf(
              [] { KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", "PCurve non traversante "); }));
  EXPECT_EQ(breaker, nullptr);
}

TEST(KORSegmentSurfaceTest, PiecesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* surface = SurfaceBreakingPatch(factory, false);
  KORBreakSurface* breaker =
    CreateBreakSurface(factory, SegmentTestCurve(factory, surface, 1, {{0.0, 0.3}, {3.0, 1.2}}), BASIC);
  ASSERT_NE(breaker, nullptr);
  const std::vector<KORSurface*> pieces = SurfaceBreakingPieces(*breaker);
  Remove(breaker);
  KORGeoFactory* reloaded = nullptr;
  const std::vector<KORSurface*> back = SurfaceBreakingReloaded(factory, pieces, reloaded);
  ASSERT_NE(reloaded, nullptr);
  ASSERT_EQ(pieces.size(), 2u);
  for (size_t p = 0; p < pieces.size(); ++p)
  {
    ASSERT_NE(back[p], nullptr);
    const std::vector<KORMathPoint> written = SegmentPiecePoints(pieces[p]), read = SegmentPiecePoints(back[p]);
    for (size_t k = 0; k < written.size(); ++k)
      EXPECT_EQ(read[k].DistanceTo(written[k]), 0.0);
  }
  KORCloseTOVContainer(reloaded);
}
