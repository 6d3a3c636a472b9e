#include "SweepOperators/KORBiRailSweepMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSweepChecker.h"
#include "KORGeoOpInError.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORRaisedId.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTOVEntryPoints.h"
#include "KORTOVOutput.h"
#include "KORTransitionDeviationResult.h"
#include "KORTransitionPositionResult.h"
#include "SweepOperators/KORBiRailTestRails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A cubic profile in the plane x = 3 from the master (3, 0, 0) to the second rail (3, 1.4, 0.5).
const KORBiRailTestPoints KORBiRailOpDrawn{{3, 0, 0}, {3, 0.2, 0.5}, {3, 0.8, 0.9}, {3, 1.3, 0.8}, {3, 1.4, 0.5}};

struct KORBiRailOpScene : KORBiRailTestRails
{
  std::unique_ptr<KORFrFCompositeCurve> profile = Spline(3, KORBiRailOpDrawn);
};

struct KORBiRailOpDeleter
{
  void operator()(KORBiRailSweep* iOperator) const { Remove(iOperator); }
};
using KORBiRailOpHandle = std::unique_ptr<KORBiRailSweep, KORBiRailOpDeleter>;

KORBiRailSweepMk2& KORBiRailOpImpl(const KORBiRailOpHandle& iHandle)
{
  return *static_cast<KORBiRailSweepMk2*>(iHandle.get());
}

// The start and end points of a curve of the factory.
void KORBiRailOpEnds(const KORCurve* iCurve, KORMathPoint& oStart, KORMathPoint& oEnd)
{
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  oStart = iCurve->EvalPoint(limits.GetStartParam());
  oEnd = iCurve->EvalPoint(limits.GetEndParam());
}

// The section of the operator at w: its first and last points.
void KORBiRailOpSectionEnds(KORBiRailSweep& iSweep, KORGeoFactory* iFactory, double iW, KORMathPoint& oFirst,
                            KORMathPoint& oLast)
{
  std::unique_ptr<KORCurve*[]> curves(iSweep.GetAllProfiles(iW, iFactory));
  ASSERT_NE(curves, nullptr);
  KORMathPoint unused;
  KORBiRailOpEnds(curves[0], oFirst, unused);
  KORBiRailOpEnds(curves[0], unused, oLast);
}

// The surfaces of the extruded sweeps, master-guide curve after curve.
std::vector<KORSurface*> KORBiRailOpSurfaces(KORBiRailSweep& iSweep)
{
  std::vector<KORSurface*> surfaces;
  iSweep.BeginningExtrudedSweep();
  while (iSweep.NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** pieces = iSweep.GetExtrudedSurfaces();
    for (long j = 0; j < iSweep.GetNumberOfExtrudedSurfaces(); ++j)
      surfaces.push_back(pieces[j] ? pieces[j]->GetSurface() : nullptr);
  }
  return surfaces;
}

// The largest distance to a rail of the points of the surface's border (side 0..3: v start, u start, v
// end, u end), 20 of them.
double KORBiRailOpBorderDistance(const KORSurface* iSurface, int iSide, const std::function<double(const KORMathPoint&)>& iToRail)
{
  KORSurLimits limits;
  iSurface->GetLimits(limits);
  double u0 = 0., v0 = 0., u1 = 0., v1 = 0.;
  limits.GetExtremities(u0, v0, u1, v1);
  double worst = 0.;
  for (int k = 0; k < 20; ++k)
  {
    const double s = k / 19.0;
    double u = u0 + (u1 - u0) * s, v = v0 + (v1 - v0) * s;
    if (iSide == 0 || iSide == 2)
      v = iSide == 0 ? v0 : v1;
    else
      u = iSide == 1 ? u0 : u1;
    KORSurParam uv;
    iSurface->CreateParam(u, v, uv);
    KORMathPoint point;
    iSurface->EvalPoint(uv, point);
    worst = std::max(worst, iToRail(point));
  }
  return worst;
}

// Of the four borders, the one nearest a rail: its largest distance to it.
double KORBiRailOpNearestBorder(const KORSurface* iSurface, const std::function<double(const KORMathPoint&)>& iToRail)
{
  double best = HUGE_VAL;
  for (int side = 0; side < 4; ++side)
    best = std::min(best, KORBiRailOpBorderDistance(iSurface, side, iToRail));
  return best;
}

} // namespace

// Run at once: at 50 sections the profile's ends lie on both rails, for a placement at the start and for
// one made after the run; one extruded sweep per master curve with one piece for the one profile curve,
// each with a border along either rail, all within the resolution (the rails are straight over each piece).
TEST(KORBiRailSweep, SectionsAndSurfacesSpanBothRails)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  ASSERT_NE(sweep, nullptr);
  // Placed at the rails' start by the creation, then again, after the run, where the profile's plane
  // x = 3 meets the master (x from -1 to 9).
  const struct
  {
    long type;
    double parameter;
  } placements[] = {{1, 0.0}, {2, 0.4}};
  for (const auto& placement : placements)
  {
    sweep->SetProfilePositionType(placement.type);
    for (int k = 0; k < 50; ++k)
    {
      const double w = k / 49.0;
      KORMathPoint first, last;
      KORBiRailOpSectionEnds(*sweep, s.Factory(), w, first, last);
      EXPECT_LT(s.ToMaster(first), s.Resolution()) << placement.type << " " << w;
      EXPECT_LT(s.ToSecond(last), s.Resolution()) << placement.type << " " << w;
    }
    EXPECT_NEAR(KORBiRailOpImpl(sweep).GetProfile()->GetParameter(), placement.parameter, 1e-6);
  }
  sweep->Run();
  ASSERT_EQ(sweep->GetNumberOfExtrudedSweeps(), 3);
  const std::vector<KORSurface*> surfaces = KORBiRailOpSurfaces(*sweep);
  ASSERT_EQ(surfaces.size(), 3u);
  const double tolerance = s.Resolution();
  for (const KORSurface* surface : surfaces)
  {
    ASSERT_NE(surface, nullptr);
    EXPECT_LT(KORBiRailOpNearestBorder(surface, [&](const KORMathPoint& p) { return s.ToMaster(p); }), tolerance);
    EXPECT_LT(KORBiRailOpNearestBorder(surface, [&](const KORMathPoint& p) { return s.ToSecond(p); }), tolerance);
  }
}

// Every missing input is refused by name before anything is made.
TEST(KORBiRailSweep, MissingInputsAreRefusedByName)
{
  KORBiRailOpScene s;
  KORFrFCompositeCurve* oneRail[2] = {s.master.get(), nullptr};
  const struct
  {
    const char* name;
    std::function<KORBiRailSweep*()> create;
    const char* missing;
  } cases[] = {
    {"no factory", [&] { return CreateBiRailSweep(nullptr, s.rails, s.profile.get(), BASIC); }, "KORGeoFactory"},
    {"no rails", [&] { return CreateBiRailSweep(s.Factory(), nullptr, s.profile.get(), BASIC); }, "KORFrFCompositeCurve"},
    {"no second rail", [&] { return CreateBiRailSweep(s.Factory(), oneRail, s.profile.get(), BASIC); },
     "KORFrFCompositeCurve"},
    {"no profile", [&] { return CreateBiRailSweep(s.Factory(), s.rails, nullptr, ADVANCED); }, "KORFrFCompositeCurve"},
    {"no source", [&] { return CreateBiRailSweep(nullptr, ADVANCED); }, "KORBiRailSweep"},
  };
  for (const auto& c : cases)
  {
    KORBiRailSweep* made = nullptr;
    EXPECT_EQ(KORRaisedId([&] { made = c.create(); }), 0x20003u) << c.name;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { made = c.create(); }),
              std::string("Can not create a KORBiRailSweep with a NULL ") + c.missing + ".")
      << c.name;
    EXPECT_EQ(made, nullptr) << c.name;
  }
  KORBiRailSweep* none = nullptr;
  Remove(none);
  EXPECT_EQ(none, nullptr);
}

// With ADVANCED nothing is built until asked: no pieces, no checker. Out-of-range position types leave
// type 1; type 5 is taken and snaps the ends of a profile that misses a rail: refused.
TEST(KORBiRailSweep, PositionTypesOutsideTheRangeAreIgnored)
{
  KORBiRailOpScene s;
  auto shortProfile = s.Spline(3, {{3, 0, 0}, {3, 0.5, 0.6}, {3, 1.0, 0.7}, {3, 1.3, 0.5}});
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, shortProfile.get(), ADVANCED));
  KORBiRailSweepMk2& impl = KORBiRailOpImpl(sweep);
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 0);
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
  for (const long ignored : {6L, -1L, 1L})
  {
    sweep->SetProfilePositionType(ignored);
    EXPECT_EQ(impl.GetProfilePositionType(), 1) << ignored;
  }
  sweep->Run();
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 3);
  EXPECT_NE(sweep->GetSweepChecker(), nullptr);
  sweep->SetProfilePositionType(5);
  EXPECT_EQ(impl.GetProfilePositionType(), 5);
  // Snapping is part of the build: a new rail makes one.
  sweep->SetMasterGuide(s.master.get());
  EXPECT_EQ(KORBiRailTestKeyOf([&] { sweep->Run(); }), "GeoOpInSweepClosedProfile_ERR_3010");
  EXPECT_EQ(sweep->GetSweepChecker(), nullptr);
}

// A closed profile cannot span two rails, whatever its placement (the two-rail shape refuses it too);
// with type 5 its ends are snapped first, and this one misses the second rail. The refusal leaves
// nothing half made and comes again at the next query.
TEST(KORBiRailSweep, ClosedProfileIsRefused)
{
  KORBiRailOpScene s;
  auto closed = s.Polyline({{3, 0, 0}, {3, 1, 0.3}, {3, 0.5, 1}, {3, 0, 0}});
  const char* const closedKey = "GeoOpInSweepClosedProfile_ERR_3006";
  const struct
  {
    long type;
    const char* key;
  } cases[] = {{0, closedKey}, {1, closedKey}, {2, closedKey}, {3, closedKey}, {4, closedKey},
               {5, "GeoOpInSweepClosedProfile_ERR_3010"}};
  for (const auto& c : cases)
  {
    KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, closed.get(), ADVANCED));
    sweep->SetProfilePositionType(c.type);
    EXPECT_EQ(KORBiRailTestKeyOf([&] { sweep->Run(); }), c.key) << c.type;
    EXPECT_EQ(sweep->GetSweepChecker(), nullptr) << c.type;
    EXPECT_EQ(KORBiRailTestKeyOf([&] { sweep->GetNumberOfSweeps(); }), c.key) << c.type;
  }
}

// A copy keeps the rails and the angle but leaves the profile as it lies (type 0): its axis stays the
// one the profile is made with, where the source placed a profile drawn from the second rail to the
// master turned (it starts on the second rail). Given a placement, the copy sweeps as its source.
TEST(KORBiRailSweep, CopyLeavesTheProfileWhereItLies)
{
  KORBiRailOpScene s;
  KORBiRailTestPoints reversed = KORBiRailOpDrawn;
  std::reverse(reversed.begin(), reversed.end());
  auto drawnBack = s.Spline(3, reversed);
  KORBiRailOpHandle source(CreateBiRailSweep(s.Factory(), s.rails, drawnBack.get(), BASIC));
  KORBiRailOpImpl(source).SetAngle(0.25);
  EXPECT_EQ(KORBiRailOpImpl(source).GetMasterProfileOrientation(), -1);
  KORBiRailOpHandle copy(CreateBiRailSweep(source.get(), ADVANCED));
  ASSERT_NE(copy, nullptr);
  KORBiRailSweepMk2& impl = KORBiRailOpImpl(copy);
  EXPECT_EQ(impl.GetProfilePositionType(), 0);
  EXPECT_EQ(impl.GetAngle(), 0.25);
  EXPECT_EQ(copy->GetMasterGuide(), s.master.get());
  EXPECT_NE(copy->GetMovingFrame(), source->GetMovingFrame());

  KORFrFProfile* asMade = CreateProfile(s.Factory(), drawnBack.get());
  const KORMathAxis* copyAxis = impl.GetProfile()->GetAxis();
  EXPECT_EQ(copyAxis->GetOrigin().DistanceTo(asMade->GetAxis()->GetOrigin()), 0.0);
  EXPECT_EQ((KORMathVector(copyAxis->GetFirstDirection()) - asMade->GetAxis()->GetFirstDirection()).Norm(), 0.0);
  Remove(asMade);
  const KORMathAxis* placed = KORBiRailOpImpl(source).GetProfile()->GetAxis();
  EXPECT_GT(copyAxis->GetOrigin().DistanceTo(placed->GetOrigin()), 1.0);

  copy->SetProfilePositionType(1);
  for (const double w : {0.0, 0.3, 0.75, 1.0})
  {
    KORMathPoint first, last;
    KORBiRailOpSectionEnds(*copy, s.Factory(), w, first, last);
    EXPECT_LT(s.ToSecond(first), s.Resolution()) << w;
    EXPECT_LT(s.ToMaster(last), s.Resolution()) << w;
  }
  EXPECT_EQ(impl.GetMasterProfileOrientation(), -1);
}

// A new master guide after a run discards the shapes; the next run sweeps between the new rails.
TEST(KORBiRailSweep, NewMasterGuideIsSweptAtTheNextRun)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  auto lowered = s.Polyline({{-1, -0.5, 0}, {2, -0.5, 0}, {5, -0.5, 0}, {9, -0.5, 0}});
  sweep->SetMasterGuide(lowered.get());
  EXPECT_EQ(sweep->GetMasterGuide(), lowered.get());
  sweep->Run();
  for (const double w : {0.0, 0.4, 0.9})
  {
    KORMathPoint first, last;
    KORBiRailOpSectionEnds(*sweep, s.Factory(), w, first, last);
    const KORMathVector local = s.Local(first);
    EXPECT_LT(std::hypot(local.GetY() + 0.5, local.GetZ()), s.Resolution()) << w;
    EXPECT_LT(s.ToSecond(last), s.Resolution()) << w;
  }
  EXPECT_EQ(KORBiRailOpSurfaces(*sweep).size(), 3u);
}

// The pieces' surfaces stay in the container after the operator is removed, and a save and a load give
// them back point for point.
TEST(KORBiRailSweep, SurfacesSurviveTheOperatorASaveAndALoad)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  std::vector<unsigned long> tags;
  std::vector<KORMathPoint> written;
  for (KORSurface* surface : KORBiRailOpSurfaces(*sweep))
  {
    ASSERT_NE(surface, nullptr);
    KORSurLimits limits;
    surface->GetLimits(limits);
    KORSurParam middle(0.3, 0.6, limits);
    KORMathPoint point;
    surface->EvalPoint(middle, point);
    tags.push_back(surface->GetPersistentTag());
    written.push_back(point);
  }
  ASSERT_EQ(tags.size(), 3u);
  sweep.reset();
  std::stringstream stream;
  KORSaveTOVContainer(s.Factory(), stream);
  KORGeoFactory* reloaded = KORLoadTOVContainer(stream);
  ASSERT_NE(reloaded, nullptr);
  for (std::size_t i = 0; i < tags.size(); ++i)
  {
    ASSERT_NE(s.Factory()->FindObjectFromTag(tags[i]), nullptr) << i;
    auto* back = dynamic_cast<KORSurface*>(reloaded->FindObjectFromTag(tags[i]));
    ASSERT_NE(back, nullptr) << i;
    KORSurLimits limits;
    back->GetLimits(limits);
    KORSurParam middle(0.3, 0.6, limits);
    KORMathPoint read;
    back->EvalPoint(middle, read);
    EXPECT_EQ(read.DistanceTo(written[i]), 0.0) << i;
  }
  KORCloseTOVContainer(reloaded);
}

TEST(KORBiRailSweep, KnowsItsKinds)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), ADVANCED));
  EXPECT_STREQ(sweep->IsA(), "KORBiRailSweep");
  const std::string generalized = "KORGeneralizedSweepSurface";
  const struct
  {
    const char* name;
    int kind;
  } cases[] = {{"KORBiRailSweep", 1}, {generalized.c_str(), 1}, {"KORCrvCrvSweep", 0}, {nullptr, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(sweep->IsAKindOf(c.name), c.kind) << (c.name ? c.name : "null");
}

// The checker compares the profile with the row of pieces of the domain its placement parameter lies
// in: placed where it lies (type 2, in the second master curve) the profile is a section of that row;
// placed at the rails' start (type 1) it is compared with the first row, which ends a unit before it.
TEST(KORBiRailSweep, CheckerComparesTheProfileWithItsDomainsRow)
{
  KORBiRailOpScene s;
  std::ostringstream printed;
  std::ostream* previous = KORTOVOutput::_std_out.SetStream(&printed);
  const struct
  {
    long type;
    double low, high;
  } cases[] = {{2, 0.0, s.Resolution()}, {1, 0.99, 1.1}};
  for (const auto& c : cases)
  {
    KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), ADVANCED));
    sweep->SetProfilePositionType(c.type);
    sweep->Run();
    KORFrFSweepChecker* checker = sweep->GetSweepChecker();
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetMasterGuideIndex(), 0);
    checker->Run();
    KORTransitionDeviationResult values;
    KORTransitionPositionResult points;
    checker->GetMaxDevOnProfile(0, 0, values, points);
    EXPECT_GE(values.values[0], c.low) << c.type;
    EXPECT_LT(values.values[0], c.high) << c.type;
    // A second checker replaces the first.
    EXPECT_NE(sweep->GetSweepChecker(), nullptr);
  }
  KORTOVOutput::_std_out.SetStream(previous ? previous : &std::cout);
}

// A profile plane that misses the master guide is refused by types 2 and 4 (type 5 finds the profile
// off the rails first); the refusal undoes the half-made definition, so that once placed at the rails' start the same operator
// sweeps its pieces in full. A rail taken away is refused at the next run, and given back it sweeps.
TEST(KORBiRailSweep, RefusedPlacementsAndRailsLeaveTheOperatorUsable)
{
  KORBiRailOpScene s;
  auto beyond = s.Spline(3, {{20, 0, 0}, {20, 0.3, 0.6}, {20, 1.1, 0.9}, {20, 1.4, 0.5}});
  for (const long type : {2L, 4L, 5L})
  {
    KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, beyond.get(), ADVANCED));
    sweep->SetProfilePositionType(type);
    // Type 5 snaps the profile's ends onto the rails first, which this one does not reach.
    if (type == 5)
      EXPECT_EQ(KORBiRailTestKeyOf([&] { sweep->Run(); }), "GeoOpInSweepClosedProfile_ERR_3010");
    else
      EXPECT_NE(KORFrFDiagnosticOf([&] { sweep->Run(); }).find("Mean Profile plane  must intersect Guide"),
                std::string::npos)
        << type;
    sweep->SetProfilePositionType(1);
    sweep->Run();
    EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 3) << type;
    EXPECT_EQ(KORBiRailOpSurfaces(*sweep).size(), 3u) << type;
  }
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  sweep->SetMasterGuide(nullptr);
  EXPECT_EQ(KORRaisedId([&] { sweep->Run(); }), 0x20003u);
  EXPECT_EQ(sweep->GetNumberOfExtrudedSweeps(), 0);
  sweep->SetMasterGuide(s.master.get());
  sweep->Run();
  EXPECT_EQ(KORBiRailOpSurfaces(*sweep).size(), 3u);
}

// A viewing direction given before the frame exists reaches it when the definition is built.
TEST(KORBiRailSweep, ViewingDirectionReachesTheFrame)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle sweep(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), ADVANCED));
  const KORMathDirection given(s.scene.frame.v + 0.5 * s.scene.frame.w);
  sweep->SetViewingDirection(given);
  const KORMathDirection* seen = sweep->GetViewingDirection();
  ASSERT_NE(seen, nullptr);
  EXPECT_LT((KORMathVector(*seen) - given).Norm(), 1e-15);
  EXPECT_EQ(sweep->GetMovingFrame()->GetViewingDirection(), seen);
}

// A copy of a run operator given a new master guide sweeps along that guide, not along the source's: its
// duplicated frame follows the new guide. The new guide's curves lie beside the second rail's curves of the
// same rank (the domains pair them), as long as the source's or shorter.
TEST(KORBiRailSweep, CopyGivenANewMasterGuideSweepsAlongIt)
{
  KORBiRailOpScene s;
  KORBiRailOpHandle source(CreateBiRailSweep(s.Factory(), s.rails, s.profile.get(), BASIC));
  const struct
  {
    KORBiRailTestPoints points;
  } masters[] = {{{{-1, -0.5, 0}, {2, -0.5, 0}, {5, -0.5, 0}, {9, -0.5, 0}}},
                 {{{0, -0.5, 0}, {2, -0.5, 0}, {5, -0.5, 0}, {8, -0.5, 0}}}};
  for (const auto& master : masters)
  {
    auto lowered = s.Polyline(master.points);
    KORBiRailOpHandle copy(CreateBiRailSweep(source.get(), ADVANCED));
    copy->SetMasterGuide(lowered.get());
    copy->SetProfilePositionType(1);
    copy->Run();
    const double x0 = master.points.front()[0];
    const double x1 = master.points.back()[0];
    for (const double w : {0.0, 0.3, 0.7, 1.0})
    {
      KORMathPoint first, last;
      KORBiRailOpSectionEnds(*copy, s.Factory(), w, first, last);
      const KORMathVector local = s.Local(first);
      // The new guide is straight: its sections run along it in proportion to its length.
      EXPECT_NEAR(local.GetX(), x0 + w * (x1 - x0), 1e-9) << x0 << " " << w;
      EXPECT_LT(std::hypot(local.GetY() + 0.5, local.GetZ()), s.Resolution()) << x0 << " " << w;
      EXPECT_LT(s.ToSecond(last), s.Resolution()) << x0 << " " << w;
    }
    const std::vector<KORSurface*> surfaces = KORBiRailOpSurfaces(*copy);
    ASSERT_EQ(surfaces.size(), 3u);
    for (const KORSurface* surface : surfaces)
    {
      ASSERT_NE(surface, nullptr);
      EXPECT_LT(KORBiRailOpNearestBorder(surface, [&](const KORMathPoint& p) {
                  const KORMathVector local = s.Local(p);
                  return std::hypot(local.GetY() + 0.5, local.GetZ());
                }),
                s.Resolution());
    }
  }
  // The source still sweeps along its own master.
  KORMathPoint first, last;
  KORBiRailOpSectionEnds(*source, s.Factory(), 0.5, first, last);
  EXPECT_LT(s.ToMaster(first), s.Resolution());
}
