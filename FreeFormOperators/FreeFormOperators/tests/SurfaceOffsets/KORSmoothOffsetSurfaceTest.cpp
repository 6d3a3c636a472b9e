#include "KORSmoothOffsetSurface.h"

#include "KORCurvePointAt.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFOpeInputError.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORGenericRuledSurface.h"
#include "KORMathSetOfPointsND.h"
#include "KORRaisedId.h"
#include "KORSphere.h"
#include "KORSurfaceOffsetsTestKit.h"
#include "KORTabulatedCylinder.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
struct SmoothOffsetTestRemover
{
  void operator()(KORSmoothOffsetSurface* iOperator) const { Remove(iOperator); }
};
using SmoothOffsetTestPtr = std::unique_ptr<KORSmoothOffsetSurface, SmoothOffsetTestRemover>;

// A wavy bicubic graph of 6 x 5 arcs whose radii of curvature all exceed 2.
KORNurbsSurface* SmoothOffsetTestWaves(KORGeoFactory* iFactory)
{
  return KORSurfaceOffsetsGraph(iFactory, KORSurfaceOffsetsFrame(), 6, 5, 4.0, 3.0,
                                [](const double* iU, const double* iV)
                                { return 0.3 * std::sin(0.9 * iU[1]) * std::cos(0.7 * iV[1]) + 0.05 * iU[0] * iV[2]; });
}

// A trough z = (s - 2)^2 across one direction s (x, else y) over [0, 4]^2, exact in the bicubic basis:
// its radius at the bottom is 0.5.
KORNurbsSurface* SmoothOffsetTestTrough(KORGeoFactory* iFactory, bool iAcrossU = true)
{
  return KORSurfaceOffsetsGraph(iFactory, KORSurfaceOffsetsFrame(), 4, 4, 4.0, 4.0,
                                [iAcrossU](const double* iU, const double* iV)
                                {
                                  const double* t = iAcrossU ? iU : iV;
                                  const double square = (t[0] * t[1] + t[0] * t[2] + t[1] * t[2]) / 3.0;
                                  return square - 4.0 * (t[0] + t[1] + t[2]) / 3.0 + 4.0;
                                });
}

// The saddle ruled between the lines (t, 0, 0) and (t, 2, 0.6 t - 0.6) of the frame, t in [0, 3].
KORSurface* SmoothOffsetTestSaddle(KORGeoFactory* iFactory, const KORSurfaceOffsetsFrame& iFrame)
{
  KORMathSetOfPointsND parameters(1), points(8), first(8), second(8);
  const KORMathVector lowSlope = iFrame.a, highSlope = iFrame.a + 0.6 * iFrame.c;
  for (long k = 0; k <= 6; ++k)
  {
    const double t = 0.5 * static_cast<double>(k);
    parameters.AddPoint(&t);
    double row[8] = {-1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0};
    iFrame.Place(t, 0.0, 0.0).GetCoord(row + 1);
    iFrame.Place(t, 2.0, 0.6 * t - 0.6).GetCoord(row + 5);
    points.AddPoint(row);
    lowSlope.GetCoord(row + 1);
    highSlope.GetCoord(row + 5);
    first.AddPoint(row);
    const double flat[8] = {-1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0};
    second.AddPoint(flat);
  }
  return iFactory->CreateGenericRuledSurface(&parameters, &points, &first, &second, 1, 5);
}

long SmoothOffsetTestObjects(KORGeoFactory* iFactory)
{
  long count = 0;
  for (KORGeometry* object = iFactory->Next(nullptr, 0x00000001u); object; object = iFactory->Next(object, 0x00000001u))
    ++count;
  return count;
}

SmoothOffsetTestPtr SmoothOffsetTestRun(KORGeoFactory* iFactory, KORSurface* iBase, double iOffset, double iTolerance)
{
  return SmoothOffsetTestPtr(
    CreateSmoothOffsetSurface(iFactory, iBase, iOffset, iTolerance, KORSurfaceOffsetsLimits(iBase), BASIC));
}
} // namespace

// Every point of the result, on a 50 x 50 grid with its borders, lies at |d| from the base within the
// tolerance, on both sides; the result keeps the base's parameters: at equal (u, v) it is the base point
// moved by d along the normal.
TEST(KORSmoothOffsetSurface, OffsetOfABicubicGraphLiesAtTheDistanceOnBothSides)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestWaves(factory);
  const double tolerance = 1e-3;
  for (const double offset : {0.4, -0.7})
  {
    SCOPED_TRACE(offset);
    const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, base, offset, tolerance);
    ASSERT_EQ(smooth->GetNumberOfOffsetSurfaces(), 1);
    EXPECT_EQ(smooth->GetOffsetLength(), offset);
    EXPECT_LE(smooth->GetMaxDeviation(), tolerance);
    const KORNurbsSurface* result = smooth->GetOffsetSurface(0);
    ASSERT_NE(result, nullptr);
    EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, result, base, offset, 50), tolerance);
    double worst = 0.0;
    for (long i = 0; i <= 20; ++i)
      for (long j = 0; j <= 20; ++j)
      {
        KORSurParam at, onResult;
        base->CreateParam(4.0 * i / 20.0, 3.0 * j / 20.0, at);
        result->CreateParam(4.0 * i / 20.0, 3.0 * j / 20.0, onResult);
        KORMathPoint point, image;
        KORMathDirection normal;
        base->EvalPoint(at, point);
        base->EvalNormal(at, normal);
        result->EvalPoint(onResult, image);
        worst = std::max(worst, image.DistanceTo(point + offset * KORMathVector(normal)));
      }
    EXPECT_LE(worst, tolerance);
  }
}

// Offset towards the centre of curvature beyond the radius of a trough, the folded part goes: the grid
// breaks, and what remains still lies at the distance from the base.
TEST(KORSmoothOffsetSurface, TroughOffsetBeyondItsRadiusBreaksAndDropsTheFold)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const double tolerance = 1e-3;
  for (const bool acrossU : {true, false})
  {
    SCOPED_TRACE(acrossU);
    KORNurbsSurface* trough = SmoothOffsetTestTrough(factory, acrossU);
    const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, trough, 1.0, tolerance);
    const long pieces = smooth->GetNumberOfOffsetSurfaces();
    EXPECT_GE(pieces, 2);
    for (long p = 0; p < pieces; ++p)
    {
      SCOPED_TRACE(p);
      const KORNurbsSurface* piece = smooth->GetOffsetSurface(p);
      ASSERT_NE(piece, nullptr);
      EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, piece, trough, 1.0, 30), 2.0 * tolerance);
    }
    EXPECT_EQ(smooth->GetOffsetSurface(pieces), nullptr);
    EXPECT_EQ(smooth->GetOffsetSurface(-1), nullptr);
  }
  KORNurbsSurface* base = SmoothOffsetTestTrough(factory);
  // Within the radius nothing folds.
  const SmoothOffsetTestPtr within = SmoothOffsetTestRun(factory, base, 0.3, tolerance);
  EXPECT_EQ(within->GetNumberOfOffsetSurfaces(), 1);
  EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, within->GetOffsetSurface(0), base, 0.3, 30), tolerance);
}

// A second Run measures its own fits only, and a null offset reproduces the base.
TEST(KORSmoothOffsetSurface, SecondRunRestartsTheDeviationAndNullOffsetIsTheBase)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestWaves(factory);
  const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, base, 0.5, 1e-4);
  const double first = smooth->GetMaxDeviation();
  EXPECT_GT(first, 0.0);
  smooth->Run();
  EXPECT_DOUBLE_EQ(smooth->GetMaxDeviation(), first);
  EXPECT_DOUBLE_EQ(smooth->GetLocalDeviation(base->CreateParam(1.0, 1.0)), first);

  smooth->SetOffsetLength(0.0);
  smooth->SetTolerance(-1e-4);
  smooth->Run();
  ASSERT_EQ(smooth->GetNumberOfOffsetSurfaces(), 1);
  EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, smooth->GetOffsetSurface(0), base, 0.0, 20), 1e-4);
}

// The results are ordinary surfaces of the container: they survive save and load pole for pole.
TEST(KORSmoothOffsetSurface, PiecesSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestTrough(factory);
  SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, base, 1.0, 1e-3);
  const long pieces = smooth->GetNumberOfOffsetSurfaces();
  std::vector<const KORNurbsSurface*> written;
  for (long p = 0; p < pieces; ++p)
    written.push_back(smooth->GetOffsetSurface(p));
  smooth.reset();
  KORSurfaceOffsetsExpectReloaded(factory, written);
}

// Curves the caller records stay the caller's: removing the operator leaves them in the container.
TEST(KORSmoothOffsetSurface, RecordedCurvesStayInTheContainer)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestWaves(factory);
  KORPLine* line = factory->CreatePLine(base->CreateParam(0.5, 0.5), base->CreateParam(3.5, 2.5), base);
  const auto tag = line->GetPersistentTag();
  KORSmoothOffsetSurface* smooth = CreateSmoothOffsetSurface(factory, base, 0.2, 1e-3, KORSurfaceOffsetsLimits(base), ADVANCED);
  const KORPCurve* curves[1] = {line};
  const KORSurLimits limits[1] = {KORSurfaceOffsetsLimits(base)};
  smooth->SetImposedCurves(curves, limits, 1);
  smooth->Run();
  Remove(smooth);
  EXPECT_EQ(smooth, nullptr);
  EXPECT_EQ(factory->FindObjectFromTag(tag), line);
}

// A p-curve of the base carried onto the offset: its image lies at the distance from the base curve's
// surface and within the piece.
TEST(KORSmoothOffsetSurface, CurveCarriedOntoAPieceLiesOnTheOffset)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestWaves(factory);
  const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, base, 0.4, 1e-3);
  KORPLine* line = factory->CreatePLine(base->CreateParam(0.5, 0.5), base->CreateParam(3.5, 2.5), base);
  short status = -1;
  KORPCurve* carried = smooth->OffsetACurve(line, 0, status);
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(carried->GetSurface(), smooth->GetOffsetSurface(0));
  KORCrvLimits limits;
  carried->GetLimits(limits);
  double low = 0.0, high = 0.0;
  limits.GetExtremities(low, high);
  for (long k = 0; k <= 10; ++k)
  {
    const KORMathPoint point = KORPointAt(*carried, low + (high - low) * k / 10.0);
    EXPECT_NEAR(KORSurfaceOffsetsDistance(factory, point, base), 0.4, 1e-3);
  }
  EXPECT_EQ(smooth->OffsetACurve(line, 1, status), nullptr);
}

// Bad input raises before anything is made.
TEST(KORSmoothOffsetSurface, BadInputRaisesTheInputErrors)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* base = SmoothOffsetTestWaves(factory);
  const KORSurLimits limits = KORSurfaceOffsetsLimits(base);
  KORSurLimits flat;
  flat.SetExtremities(1.0, 0.0, 1.0, 3.0, limits.GetReference());
  KORSurLimits empty = limits;
  empty.SetToEmpty();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case
  {
    KORGeoFactory* factory;
    KORSurface* surface;
    double offset;
    double tolerance;
    const KORSurLimits* limits;
    unsigned id;
  };
  // Limits off the sheet (its knots run over [0, 4] x [0, 3]), past one side or the other.
  KORSurLimits beforeU, afterV;
  beforeU.SetExtremities(-0.5, 0.0, 4.0, 3.0, limits.GetReference());
  afterV.SetExtremities(0.0, 0.0, 4.0, 3.2, limits.GetReference());
  const Case cases[] = {{nullptr, base, 1.0, 1e-3, &limits, 0x20003u}, {factory, nullptr, 1.0, 1e-3, &limits, 0x20003u},
                        {factory, base, nan, 1e-3, &limits, 0x20008u},     {factory, base, 1.0, nan, &limits, 0x20008u},
                        {factory, base, 1.0, 1e-3, &flat, 0x20008u},       {factory, base, 1.0, 1e-3, &empty, 0x20008u},
                        {factory, base, 0.4, 1e-3, &beforeU, 0x20008u},    {factory, base, 0.4, 1e-3, &afterV, 0x20008u}};
  const long objects = SmoothOffsetTestObjects(factory);
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
                [&] { CreateSmoothOffsetSurface(c.factory, c.surface, c.offset, c.tolerance, *c.limits, BASIC); }),
              c.id);
  EXPECT_EQ(SmoothOffsetTestObjects(factory), objects);
  // A surface without a normal has no offset.
  KORNurbsSurface* point = KORSurfaceOffsetsCollapsed(factory, KORSurfaceOffsetsFrame());
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(
              [&] { CreateSmoothOffsetSurface(factory, point, 0.5, 1e-3, KORSurfaceOffsetsLimits(point), BASIC); }),
            0x20010u);
  KORSmoothOffsetSurface* smooth = CreateSmoothOffsetSurface(factory, base, 1.0, 1e-3, limits, ADVANCED);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { smooth->SetOffsetLength(nan); }), 0x20008u);
  EXPECT_EQ(smooth->GetOffsetLength(), 1.0);
  Remove(smooth);
}

// A ruled input whose offset stays straight across its rulings gives degree 1 with two poles across; a
// twisted one, whose offset bends across, is sampled in full and still lies at the distance.
TEST(KORSmoothOffsetSurface, RuledInputsStraightAcrossOnlyWhereTheOffsetIs)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  KORCurve* profile = container.Nurbs(3, {frame.Place(0, 0, 0), frame.Place(1, 0, 0.8), frame.Place(2, 0, -0.3),
                                          frame.Place(3, 0, 0.5), frame.Place(4, 0, 0.1)});
  KORSurface* extruded = factory->CreateTabulatedCylinder(profile, KORMathDirection(frame.b), 0.0, 2.5);
  KORSurface* twisted = SmoothOffsetTestSaddle(factory, frame);
  struct Case
  {
    KORSurface* surface;
    bool straight;
  };
  const Case cases[] = {{extruded, true}, {twisted, false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.straight);
    const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, c.surface, 0.3, 1e-3);
    ASSERT_EQ(smooth->GetNumberOfOffsetSurfaces(), 1);
    const KORNurbsSurface* result = smooth->GetOffsetSurface(0);
    if (c.straight)
    {
      EXPECT_EQ(result->GetKnotVectorV()->GetDegree(), 1);
      EXPECT_EQ(result->GetKnotVectorV()->GetNumberOfControlPoints(), 2);
    }
    EXPECT_LE(KORSurfaceOffsetsWorstGap(factory, result, c.surface, 0.3, 30), 1e-3);
  }
}

// Across the seam of a cylinder, outwards and inwards, the offset is the cylinder of radius R + d on
// a 30 x 30 grid with its borders.
TEST(KORSmoothOffsetSurface, CylinderAcrossItsSeamGivesTheGrownCylinder)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  KORSurface* cylinder = KORSurfaceOffsetsCylinder(factory, frame);
  for (const double d : {0.6, -1.2})
  {
    SCOPED_TRACE(d);
    const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, cylinder, d, 1e-3);
    ASSERT_EQ(smooth->GetNumberOfOffsetSurfaces(), 1);
    double worst = 0.0;
    for (long i = 0; i < 30; ++i)
      for (long j = 0; j < 30; ++j)
      {
        const KORMathPoint point = KORSurfaceOffsetsPointAt(smooth->GetOffsetSurface(0), i / 29.0, j / 29.0);
        worst = std::max(worst, std::fabs(KORSurfaceOffsetsAxisDistance(frame, point) - (2.0 + d)));
      }
    EXPECT_LE(worst, 1e-3);
  }
}

// A curved p-curve of the base carried onto the first piece of a broken offset passes through the
// offset of its own points: the base point at its (u, v) moved by d along the normal.
TEST(KORSmoothOffsetSurface, CurvedPCurveFollowsTheOffsetOnABrokenPiece)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  KORNurbsSurface* trough = SmoothOffsetTestTrough(factory);
  const SmoothOffsetTestPtr smooth = SmoothOffsetTestRun(factory, trough, 1.0, 1e-3);
  ASSERT_GE(smooth->GetNumberOfOffsetSurfaces(), 2);
  // The quadratic from (0.3, 0.5) by (0.8, 2) to (0.4, 3.5), clear of the cut fold.
  const double poles[6] = {0.3, 0.5, 0.8, 2.0, 0.4, 3.5};
  KORKnotVector bezier(2);
  KORPNurbs* curve = factory->CreatePNurbs(bezier, 0, poles, nullptr, trough, KORParameterizationAsGiven);
  short status = -1;
  KORPCurve* carried = smooth->OffsetACurve(curve, 0, status);
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(carried->GetSurface(), smooth->GetOffsetSurface(0));
  double worst = 0.0;
  for (long k = 0; k <= 10; ++k)
  {
    const double t = k / 10.0;
    const double u = (1 - t) * (1 - t) * poles[0] + 2 * t * (1 - t) * poles[2] + t * t * poles[4];
    const double v = (1 - t) * (1 - t) * poles[1] + 2 * t * (1 - t) * poles[3] + t * t * poles[5];
    KORSurParam at;
    trough->CreateParam(u, v, at);
    KORMathPoint point;
    KORMathDirection normal;
    trough->EvalPoint(at, point);
    trough->EvalNormal(at, normal);
    KORDistanceMinPtCrv* distance = CreateDistanceMin(factory, point + KORMathVector(normal), carried, BASIC);
    worst = std::max(worst, distance->GetDistance());
    Remove(distance);
  }
  // The map to the piece is linear between grid lines: a little over the tolerance.
  EXPECT_LE(worst, 3e-3);
}

// An offset that reaches a radius of curvature everywhere leaves no sheet: a cylinder of radius 1 taken
// inwards by 2 would be itself turned inside out, by 1 its axis, a sphere of radius 1 by 2 itself
// mirrored through its centre. Each is refused and nothing is made; just short of the radius, the
// offset is the shrunk cylinder.
TEST(KORSmoothOffsetSurface, OffsetPastTheRadiusEverywhereIsRefused)
{
  KORFrFTestContainer container;
  KORGeoFactory* factory = container.Factory();
  const KORSurfaceOffsetsFrame frame;
  const KORMathAxis axis(frame.origin, frame.a, frame.b, frame.c);
  KORSurface* cylinder = factory->CreateCylinder(axis, 1.0, -1.0, 2.0, 0.3, 0.3 + 2.0 * std::numbers::pi);
  KORSurface* sphere = factory->CreateSphere(axis, 1.0);
  struct Case
  {
    KORSurface* surface;
    double offset;
  };
  const Case cases[] = {{cylinder, -2.0}, {cylinder, -1.0}, {sphere, -2.0}, {sphere, -1.5}};
  const long objects = SmoothOffsetTestObjects(factory);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { SmoothOffsetTestRun(factory, c.surface, c.offset, 1e-3); }),
              0x20008u);
    EXPECT_EQ(SmoothOffsetTestObjects(factory), objects);
  }
  const SmoothOffsetTestPtr shrunk = SmoothOffsetTestRun(factory, cylinder, -0.9, 1e-3);
  ASSERT_EQ(shrunk->GetNumberOfOffsetSurfaces(), 1);
  double worst = 0.0;
  for (long i = 0; i < 30; ++i)
    for (long j = 0; j < 30; ++j)
    {
      const KORMathPoint point = KORSurfaceOffsetsPointAt(shrunk->GetOffsetSurface(0), i / 29.0, j / 29.0);
      worst = std::max(worst, std::fabs(KORSurfaceOffsetsAxisDistance(frame, point) - 0.1));
    }
  EXPECT_LE(worst, 1e-3);
}
