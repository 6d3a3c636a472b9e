#include "Fill/KORFillSurfaceMk2.h"
#include "KORFillSurface.h"
#include "KORFillTestKit.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORRaisedId.h"
#include "KORTOVEntryPoints.h"
#include "KORPlane.h"
#include "Support/KORFrFCombGeometry.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>
#include <string>

namespace
{
struct FillOperatorDeleter
{
  void operator()(KORFillSurface* iFill) const
  {
    KORFillSurface* fill = iFill;
    Remove(fill);
  }
};
using FillOperator = std::unique_ptr<KORFillSurface, FillOperatorDeleter>;

FillOperator FillOf(KORGeoFactory* iFactory, KORFillLoop& ioLoop, KORSkillValue iSkill = BASIC)
{
  return FillOperator(CreateFillSurface(iFactory, ioLoop.Count(), ioLoop.Curves(), ioLoop.Limits(), iSkill));
}

double FillAngleTolerance(KORFillSurface* iFill)
{
  double degrees = 0.0;
  iFill->GetTolerance(1, degrees);
  return degrees * KORDegreeToRadian;
}

// A comb along a segment with a constant cross vector, as the caller of the multiform creator gives it.
KORFrFNurbsMultiForm FillSegmentComb(const KORMathPoint& iStart, const KORMathPoint& iEnd, const KORMathVector& iCross)
{
  std::vector<KORMathPoint> poles;
  for (int k = 0; k < 4; ++k)
  {
    const KORMathPoint point = iStart + (k / 3.0) * (iEnd - iStart);
    poles.push_back(point);
    poles.push_back(point + iCross);
  }
  const KORMathSetOfPoints set(8, poles.data());
  return KORFrFNurbsMultiForm(&set, 4L, 2L);
}

// The inward combs of the regular polygon of KORFillPolygon, cross vectors a third of a side long.
std::vector<KORFrFNurbsMultiForm> FillPolygonCombs(const KORFillFrame& iFrame, long iSides, double iRadius)
{
  std::vector<KORFrFNurbsMultiForm> combs;
  for (long k = 0; k < iSides; ++k)
  {
    const double a0 = 2.0 * KORPI * k / iSides, a1 = 2.0 * KORPI * (k + 1) / iSides;
    const KORMathPoint start = iFrame.At(iRadius * std::cos(a0), iRadius * std::sin(a0));
    const KORMathPoint end = iFrame.At(iRadius * std::cos(a1), iRadius * std::sin(a1));
    const KORMathVector inward = iFrame.origin - (0.5 * (start + end));
    combs.push_back(FillSegmentComb(start, end, (start.DistanceTo(end) / 3.0 / inward.Norm()) * inward));
  }
  return combs;
}
} // namespace

TEST(KORFillSurface, RegularPlanarLoopsGivePlanarSubPatchesJoinedAroundTheCentre)
{
  for (const long sides : {3L, 5L, 6L})
  {
    SCOPED_TRACE(sides);
    KORFrFTestContainer container;
    const KORFillFrame frame;
    KORFillLoop loop = KORFillPolygon(container.Factory(), frame, sides, 2.0);
    FillOperator fill = FillOf(container.Factory(), loop);
    ASSERT_EQ(fill->GetNumberOfFills(), 1);
    const std::vector<KORNurbsSurface*> patches = KORFillSurfacesOf(fill.get());
    ASSERT_EQ(static_cast<long>(patches.size()), sides);
    KORMathPoint* centre = nullptr;
    fill->GetCenterPoint(centre);
    ASSERT_NE(centre, nullptr);
    // The loop is symmetric about the frame's origin.
    EXPECT_LT(centre->DistanceTo(frame.origin), 1e-9);
    delete centre;
    const double resolution = container.Resolution();
    const double angle = FillAngleTolerance(fill.get());
    for (long j = 0; j < sides; ++j)
    {
      const KORNurbsSurface* patch = patches[static_cast<size_t>(j)];
      const KORNurbsSurface* next = patches[static_cast<size_t>((j + 1) % sides)];
      EXPECT_LT(KORFillOffPlane(patch, frame.origin, frame.z), 1e-9);
      EXPECT_LT(KORFillSampleAt(patch, 1.0, 1.0).point.DistanceTo(frame.origin), 1e-9);
      // Inner border u = u1 of patch j runs back along border v = v1 of patch j + 1.
      KORFillAlongBorder(patch, 1, 50, [&](const KORFillSample& iSample, double iT) {
        const KORFillSample other = KORFillSampleAt(next, iT, 1.0);
        EXPECT_LT(iSample.point.DistanceTo(other.point), resolution) << iT;
        EXPECT_LT(iSample.normal.GetAngleTo(other.normal), angle + 1e-12) << iT;
      });
      // The outer borders lie on the polygon's sides, halves of side j and j - 1.
      for (const long border : {0L, 3L})
        KORFillAlongBorder(patch, border, 50, [&](const KORFillSample& iSample, double) {
          const double radius = (iSample.point - frame.origin).Norm();
          EXPECT_LE(radius, 2.0 + 1e-9);
          EXPECT_GE(radius, 2.0 * std::cos(KORPI / sides) - 1e-9);
        });
    }
  }
}

TEST(KORFillSurface, ImposedCentreIsTheCornerOfEverySubPatch)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  FillOperator fill = FillOf(container.Factory(), loop, ADVANCED);
  EXPECT_EQ(fill->GetNumberOfFills(), 0);
  KORMathPoint* none = nullptr;
  fill->GetCenterPoint(none);
  EXPECT_EQ(none, nullptr);
  KORMathPoint imposed = frame.At(0.3, -0.2);
  fill->SetCenterPoint(&imposed);
  fill->Run();
  for (KORNurbsSurface* patch : KORFillSurfacesOf(fill.get()))
    EXPECT_LT(KORFillSampleAt(patch, 1.0, 1.0).point.DistanceTo(imposed), 1e-9);
  KORMathPoint* used = nullptr;
  fill->GetCenterPoint(used);
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(*used, imposed);
  delete used;
}

TEST(KORFillSurface, FourStraightSidesGiveOnePlanarPatchBoundedByThem)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  const KORMathPoint corners[4] = {frame.At(0, 0), frame.At(3, 0), frame.At(3, 2), frame.At(0, 2)};
  KORFillLoop loop;
  for (int k = 0; k < 4; ++k)
    loop.Add(container.Segment(corners[k], corners[(k + 1) % 4]));
  FillOperator fill = FillOf(container.Factory(), loop);
  const std::vector<KORNurbsSurface*> patches = KORFillSurfacesOf(fill.get());
  ASSERT_EQ(patches.size(), 1u);
  EXPECT_EQ(fill->GetNumberOfSubSurfaces(), 1);
  EXPECT_LT(KORFillOffPlane(patches[0], frame.origin, frame.z), 1e-12);
  for (long border = 0; border < 4; ++border)
  {
    const KORMathPoint& from = corners[border];
    const KORMathVector side = corners[(border + 1) % 4] - from;
    // Border 2 runs from corner 3 to corner 2 and border 3 from corner 0 to corner 3, with the parameter.
    KORFillAlongBorder(patches[0], border, 60, [&](const KORFillSample& iSample, double) {
      const KORMathVector offset = iSample.point - from;
      EXPECT_LT((offset ^ side).Norm() / side.Norm(), container.Resolution());
      const double along = offset * side / side.SquareNorm();
      EXPECT_GE(along, -1e-9);
      EXPECT_LE(along, 1.0 + 1e-9);
    });
  }
  KORMathPlane* plane = nullptr;
  KORFrFNurbsBipar* patch = nullptr;
  ASSERT_TRUE(fill->GetAffinePlane(container.Resolution(), plane, patch));
  ASSERT_NE(plane, nullptr);
  ASSERT_NE(patch, nullptr);
  // The bilinear patch spans three times the rectangle's extent along both of its axes.
  const KORMathPoint& p00 = *patch->GetOneControlPoint(1, 1);
  for (const long k : {1L, 2L})
  {
    const KORMathVector axis = *patch->GetOneControlPoint(k == 1 ? 2 : 1, k == 1 ? 1 : 2) - p00;
    const KORMathVector unit = axis / axis.Norm();
    double low = 1e300, high = -1e300;
    for (const KORMathPoint& corner : corners)
    {
      low = std::min(low, (corner - p00) * unit);
      high = std::max(high, (corner - p00) * unit);
    }
    EXPECT_NEAR(axis.Norm(), 3.0 * (high - low), 1e-9);
    EXPECT_NEAR(low, high - low, 1e-9);
  }
  for (int k = 0; k < 4; ++k)
    EXPECT_LT(std::fabs((*patch->GetOneControlPoint(1 + k / 2, 1 + k % 2) - frame.origin) * frame.z), 1e-9);
  delete plane;
  delete patch;
}

TEST(KORFillSurface, SidesGivenWithTheSecondReversedAreOrientedInLoopOrder)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  const KORMathPoint corners[4] = {frame.At(0, 0), frame.At(3, 0), frame.At(3, 2), frame.At(0, 2)};
  KORFillLoop loop;
  loop.Add(container.Segment(corners[0], corners[1]));
  loop.Add(container.Segment(corners[2], corners[1]));
  loop.Add(container.Segment(corners[2], corners[3]));
  loop.Add(container.Segment(corners[3], corners[0]));
  FillOperator fill = FillOf(container.Factory(), loop);
  const auto* mk2 = static_cast<KORFillSurfaceMk2*>(fill.get());
  const long expected[4] = {1, -1, 1, 1};
  for (long i = 0; i < 4; ++i)
    EXPECT_EQ(mk2->Orientation(i), expected[i]) << i;
  // Every comb runs in loop order and points inwards.
  for (long i = 0; i < 4; ++i)
  {
    const KORFrFNurbsMultiForm& comb = mk2->Combs()[static_cast<size_t>(i)];
    EXPECT_LT(comb.GetOneControlPoint(1, 1).DistanceTo(corners[i]), 1e-9) << i;
    const KORMathVector cross = comb.GetOneControlPoint(2, 2) - comb.GetOneControlPoint(2, 1);
    EXPECT_GT(cross * (frame.At(1.5, 1.0) - comb.GetOneControlPoint(2, 1)), 0.0) << i;
  }
}

TEST(KORFillSurface, QueriesBeforeAFillAndAdjacentSides)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  FillOperator fill = FillOf(container.Factory(), loop);
  EXPECT_EQ(KORFrFDiagnosticOf([&] { fill->GetSubSurfaces(); }), KORFrFDiagnosticOf([] {
              KORFrFRaise(0x20001, __FILE__, __LINE__, "Surface", "GetSurface");
            }));
  const std::vector<KORNurbsSurface*> patches = KORFillSurfacesOf(fill.get());
  ASSERT_EQ(patches.size(), 5u);
  EXPECT_FALSE(fill->NextFill());
  fill->BeginningFill();
  ASSERT_TRUE(fill->NextFill());
  EXPECT_EQ(fill->GetAdjacentSide(patches[0], 3), 4);
  EXPECT_EQ(fill->GetAdjacentSide(patches[0], 0), 0);
  EXPECT_EQ(fill->GetAdjacentSide(patches[2], 3), 1);
  EXPECT_EQ(fill->GetAdjacentSide(patches[0], 1), -1);
  EXPECT_EQ(fill->GetAdjacentSide(patches[0], 2), -1);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fill->GetAdjacentSide(nullptr, 0); }), 0x20001u);
  double value = -7.0;
  fill->SetTolerance(3, 5.0);
  fill->GetTolerance(5, value);
  EXPECT_EQ(value, -7.0);
  fill->GetTolerance(0, value);
  EXPECT_EQ(value, container.Resolution());
}

TEST(KORFillSurface, SecondRunRefillsTheSameSurfaces)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  std::vector<KORFrFNurbsMultiForm> combs = FillPolygonCombs(frame, 5, 2.0);
  std::vector<const KORFrFNurbsMultiForm*> given;
  for (const auto& comb : combs)
    given.push_back(&comb);
  long orders[5] = {0, 0, 0, 0, 0};
  FillOperator fromCurves = FillOf(container.Factory(), loop);
  FillOperator fromCombs(
    CreateFillSurface(container.Factory(), 5, nullptr, nullptr, 5, given.data(), orders, BASIC));
  for (KORFillSurface* fill : {fromCurves.get(), fromCombs.get()})
  {
    const std::vector<KORNurbsSurface*> before = KORFillSurfacesOf(fill);
    ASSERT_FALSE(before.empty());
    const long count = fill->GetNumberOfSubSurfaces();
    const KORMathPoint inner = KORFillSampleAt(before[0], 0.6, 0.6).point;
    fill->SetTangencyParameter(1, 2.5);
    fill->Run();
    const std::vector<KORNurbsSurface*> after = KORFillSurfacesOf(fill);
    ASSERT_EQ(after, before);
    EXPECT_EQ(fill->GetNumberOfSubSurfaces(), count);
    EXPECT_EQ(fill->GetNumberOfFills(), 1);
    EXPECT_GT(KORFillSampleAt(after[0], 0.6, 0.6).point.DistanceTo(inner), 1e-6);
  }
}

TEST(KORFillSurface, FillsSurviveSaveAndLoad)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  FillOperator fill = FillOf(container.Factory(), loop);
  const std::vector<KORNurbsSurface*> patches = KORFillSurfacesOf(fill.get());
  fill.reset();
  std::stringstream stream;
  KORSaveTOVContainer(container.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (const KORNurbsSurface* patch : patches)
  {
    const auto* back = dynamic_cast<KORNurbsSurface*>(reloaded->FindObjectFromTag(patch->GetPersistentTag()));
    ASSERT_NE(back, nullptr);
    for (const double s : {0.0, 0.3, 1.0})
      for (const double t : {0.0, 0.7, 1.0})
        EXPECT_EQ(KORFillSampleAt(back, s, t).point, KORFillSampleAt(patch, s, t).point);
  }
  KORCloseTOVContainer(reloaded);
}

TEST(KORFillSurface, BadInputIsRefusedBeforeAnythingIsMade)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  KORGeoFactory* factory = container.Factory();
  std::vector<KORFrFNurbsMultiForm> combs = FillPolygonCombs(frame, 5, 2.0);
  std::vector<const KORFrFNurbsMultiForm*> given;
  for (const auto& comb : combs)
    given.push_back(&comb);
  long orders[5] = {1, 1, 1, 1, 1};
  const KORCurve* withNull[5] = {loop.curves[0], nullptr, loop.curves[2], loop.curves[3], loop.curves[4]};
  std::vector<const KORFrFNurbsMultiForm*> missing = {given[0], nullptr, given[2]};
  KORFrFNurbsMultiForm poisoned(combs[1]);
  poisoned.SetOneControlPoint(2, 2, KORMathPoint(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  std::vector<const KORFrFNurbsMultiForm*> withNaN = given;
  withNaN[1] = &poisoned;
  struct Case
  {
    const char* name;
    std::function<void()> call;
    unsigned int error;
  };
  const Case cases[] = {
    {"null factory", [&] { CreateFillSurface(nullptr, 5, loop.Curves(), loop.Limits(), BASIC); }, 0x20003},
    {"null curves", [&] { CreateFillSurface(factory, 5, nullptr, loop.Limits(), BASIC); }, 0x20003},
    {"null limits", [&] { CreateFillSurface(factory, 5, loop.Curves(), nullptr, BASIC); }, 0x20003},
    {"null curve", [&] { CreateFillSurface(factory, 5, withNull, loop.Limits(), BASIC); }, 0x20003},
    {"two sides", [&] { CreateFillSurface(factory, 2, loop.Curves(), loop.Limits(), BASIC); }, 0x20008},
    {"no sides", [&] { CreateFillSurface(factory, 0, loop.Curves(), loop.Limits(), BASIC); }, 0x20008},
    {"null combs", [&] { CreateFillSurface(factory, 5, nullptr, nullptr, 5, nullptr, orders, BASIC); }, 0x20003},
    {"null comb", [&] { CreateFillSurface(factory, 3, nullptr, nullptr, 3, missing.data(), orders, BASIC); },
     0x20003},
    {"null orders",
     [&] { CreateFillSurface(factory, 5, nullptr, nullptr, 5, given.data(), nullptr, BASIC); }, 0x20008},
    {"more combs than sides",
     [&] { CreateFillSurface(factory, 4, nullptr, nullptr, 5, given.data(), orders, BASIC); }, 0x20008},
    {"two combs", [&] { CreateFillSurface(factory, 2, nullptr, nullptr, 2, given.data(), orders, BASIC); },
     0x20008},
    {"comb with NaN", [&] { CreateFillSurface(factory, 5, nullptr, nullptr, 5, withNaN.data(), orders, BASIC); },
     0x20008},
  };
  for (const Case& c : cases)
    EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>(c.call), c.error) << c.name;
}

TEST(KORFillSurface, TriangularModeMeetsAtTheCentre)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 3, 2.0);
  FillOperator fill = FillOf(container.Factory(), loop, ADVANCED);
  fill->SetTriangularPatchCreation(2);
  fill->SetTriangularPatchCreation(1);
  fill->Run();
  const std::vector<KORNurbsSurface*> triangles = KORFillSurfacesOf(fill.get());
  ASSERT_EQ(triangles.size(), 3u);
  EXPECT_EQ(fill->GetNumberOfSubSurfaces(), static_cast<long>(triangles.size()));
  KORMathPoint* centre = nullptr;
  fill->GetCenterPoint(centre);
  ASSERT_NE(centre, nullptr);
  EXPECT_LT(centre->DistanceTo(frame.origin), 1e-9);
  for (const KORNurbsSurface* triangle : triangles)
    EXPECT_LT(KORFillOffPlane(triangle, frame.origin, frame.z), 1e-9);
  for (const KORNurbsSurface* triangle : triangles)
    KORFillAlongBorder(triangle, 2, 20, [&](const KORFillSample& iSample, double) {
      EXPECT_LT(iSample.point.DistanceTo(*centre), 1e-9);
    });
  delete centre;
  // A second run with the same pieces keeps the same surfaces and counts them.
  fill->Run();
  EXPECT_EQ(KORFillSurfacesOf(fill.get()), triangles);
  EXPECT_EQ(fill->GetNumberOfSubSurfaces(), static_cast<long>(triangles.size()));
}

TEST(KORFillSurface, FourCallerCombsGiveOnePatchWithItsSidesInLoopOrder)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  const KORMathPoint corners[4] = {frame.At(0, 0), frame.At(3, 0), frame.At(3, 2), frame.At(0, 2)};
  const KORMathPoint middle = frame.At(1.5, 1.0);
  std::vector<KORFrFNurbsMultiForm> combs;
  for (int k = 0; k < 4; ++k)
  {
    const KORMathPoint& start = corners[k];
    const KORMathPoint& end = corners[(k + 1) % 4];
    const KORMathVector side = end - start;
    // Inward, perpendicular to the side, a third of the neighbouring side long.
    const KORMathVector inward = corners[(k + 3) % 4] - start;
    combs.push_back(FillSegmentComb(start, end, (1.0 / 3.0) * inward));
    EXPECT_GT(inward * (middle - start), 0.0);
    EXPECT_LT(std::fabs(inward * side), 1e-12);
  }
  std::vector<const KORFrFNurbsMultiForm*> given;
  for (const auto& comb : combs)
    given.push_back(&comb);
  long orders[4] = {1, 0, 1, 0};
  FillOperator fill(CreateFillSurface(container.Factory(), 4, nullptr, nullptr, 4, given.data(), orders, BASIC));
  const std::vector<KORNurbsSurface*> patches = KORFillSurfacesOf(fill.get());
  ASSERT_EQ(patches.size(), 1u);
  EXPECT_EQ(fill->GetNumberOfSubSurfaces(), 1);
  EXPECT_LT(KORFillOffPlane(patches[0], frame.origin, frame.z), 1e-12);
  // The patch is the bilinear map of the rectangle: every point of a 20 x 20 grid.
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j)
    {
      const KORMathPoint point = KORFillSampleAt(patches[0], i / 20.0, j / 20.0).point;
      EXPECT_LT(point.DistanceTo(frame.At(3.0 * i / 20.0, 2.0 * j / 20.0)), 1e-9) << i << ", " << j;
    }
  for (long side = 0; side < 4; ++side)
    EXPECT_EQ(fill->GetAdjacentSide(patches[0], side), side);
}

TEST(KORFillSurface, DegenerateLoopsGiveAnErrorOrFinitePoles)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORGeoFactory* factory = container.Factory();
  const KORMathPoint point = frame.At(1, 1);
  // A side whose poles all coincide.
  KORCurve* dot = container.Nurbs(3, std::vector<KORMathPoint>(4, point));
  struct Case
  {
    const char* name;
    std::vector<KORMathPoint> corners;
    bool withDot;
  };
  const Case cases[] = {
    {"bow tie of four", {frame.At(0, 0), frame.At(2, 2), frame.At(2, 0), frame.At(0, 2)}, false},
    {"bow tie of five", {frame.At(0, 0), frame.At(2, 2), frame.At(3, 0), frame.At(1, -1), frame.At(0, 2)}, false},
    {"open triangle", {frame.At(0, 0), frame.At(2, 0), frame.At(1, 2), frame.At(0.2, 0.5)}, false},
    {"zero-length side", {frame.At(0, 0), frame.At(2, 0), point}, true},
    {"zero-length side of four", {frame.At(0, 0), frame.At(2, 0), frame.At(2, 1), point}, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORFillLoop loop;
    const size_t n = c.corners.size();
    // The open triangle has three sides and a gap between its last and first corners.
    const size_t sides = std::string(c.name) == "open triangle" ? 3 : n;
    for (size_t k = 0; k < sides; ++k)
      loop.Add(container.Segment(c.corners[k], c.corners[(k + 1) % n]));
    if (c.withDot)
      loop.Add(dot);
    for (const long triangular : {0L, 1L})
    {
      try
      {
        FillOperator fill = FillOf(factory, loop, ADVANCED);
        fill->SetTriangularPatchCreation(triangular);
        fill->Run();
        for (const KORNurbsSurface* patch : KORFillSurfacesOf(fill.get()))
          EXPECT_LT(KORFillOffPlane(patch, frame.origin, frame.z), 1e3) << triangular;
      }
      catch (const KORFrFOpeInputError&)
      {
      }

    }
  }
}

TEST(KORFillSurface, SidesOnOnePlaneGiveThatPlane)
{
  KORFrFTestContainer container;
  KORPlane* plane = KORFrFFlatPlane(container.Factory(), 0.5);
  KORFillLoop loop;
  const double uv[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
  for (int k = 0; k < 4; ++k)
    loop.Add(KORFrFPLineOn(container.Factory(), plane, uv[k][0], uv[k][1], uv[(k + 1) % 4][0], uv[(k + 1) % 4][1]));
  FillOperator fill = FillOf(container.Factory(), loop);
  KORMathPlane* found = nullptr;
  KORFrFNurbsBipar* patch = nullptr;
  ASSERT_TRUE(fill->GetAffinePlane(container.Resolution(), found, patch));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(patch, nullptr);
  KORMathPlane axis;
  plane->GetAxis(axis);
  EXPECT_EQ(found->GetOrigin(), axis.GetOrigin());
  delete found;
  // A loop bent out of its plane is not planar.
  KORFillLoop bent;
  const KORFillFrame frame;
  const KORMathPoint corners[4] = {frame.At(0, 0), frame.At(2, 0), frame.At(2, 1, 0.3), frame.At(0, 1)};
  for (int k = 0; k < 4; ++k)
    bent.Add(container.Segment(corners[k], corners[(k + 1) % 4]));
  FillOperator other = FillOf(container.Factory(), bent);
  EXPECT_FALSE(other->GetAffinePlane(container.Resolution(), found, patch));
}

TEST(KORFillSurface, NotANumberOptionsAreRefusedAndTheFillIsKept)
{
  KORFrFTestContainer container;
  const KORFillFrame frame;
  KORFillLoop loop = KORFillPolygon(container.Factory(), frame, 5, 2.0);
  FillOperator fill = FillOf(container.Factory(), loop);
  const std::vector<KORNurbsSurface*> before = KORFillSurfacesOf(fill.get());
  const KORMathPoint inner = KORFillSampleAt(before[0], 0.5, 0.5).point;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORMathPoint centre(nan, 0.0, 0.0);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fill->SetCenterPoint(&centre); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { fill->SetTangencyParameter(2, nan); }), 0x20008u);
  fill->Run();
  EXPECT_EQ(KORFillSurfacesOf(fill.get()), before);
  EXPECT_EQ(KORFillSampleAt(before[0], 0.5, 0.5).point, inner);
}
