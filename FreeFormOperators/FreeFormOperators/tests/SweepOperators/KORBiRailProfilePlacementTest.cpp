#include "SweepOperators/KORBiRailProfilePlacement.h"

#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepShape.h"
#include "KORGeoOpInError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORRaisedId.h"
#include "SweepOperators/KORBiRailTestRails.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A profile in the plane x = 3 from the master (3, 0, 0) to the second rail (3, 1.4, 0.5).
const KORBiRailTestPoints KORBiRailPlaceDrawn{{3, 0, 0}, {3, 0.3, 0.6}, {3, 1.1, 0.9}, {3, 1.4, 0.5}};

// Two rails in the scene's tilted frame, the definition objects of a two-rail sweep on them and a
// profile made into base curves; the shapes are built on an open profile so that any profile can be
// placed with them.
struct KORBiRailPlaceScene : KORBiRailTestRails
{
  std::unique_ptr<KORFrFCompositeCurve> open = Polyline(KORBiRailPlaceDrawn);
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  KORFrFCoupling* coupling = Coupling();
  KORFrFSetOfGuides* guides =
    CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 2, rails, 0, nullptr);
  KORFrFSetOfBaseCurves* openBases = BaseCurves(open.get());
  KORFrFSweepShape* shape = nullptr;
  KORFrFSweepShape* multiShape = nullptr;

  KORBiRailPlaceScene() { MakeShapes(openBases); }
  ~KORBiRailPlaceScene()
  {
    Remove(multiShape);
    Remove(shape);
    Remove(openBases);
    Remove(guides);
    Remove(coupling);
    Remove(frame);
  }
  void DropShapes()
  {
    Remove(multiShape);
    Remove(shape);
  }
  // Both shapes made anew on these base curves (before the frame works in a domain of the old ones).
  void MakeShapes(KORFrFSetOfBaseCurves* iBases)
  {
    DropShapes();
    shape = CreateBiRailShape(Factory(), guides, iBases, frame, coupling, nullptr);
    multiShape = CreateBiRailMultiShape(Factory(), guides, iBases, frame, coupling, nullptr);
  }
  KORFrFCoupling* Coupling() const
  {
    KORListPtrKORFrFCompositeCurve list;
    list.Append(master.get());
    list.Append(second.get());
    return CreateIntersectCoupling(Factory(), &list, frame, 1);
  }
  KORFrFSetOfBaseCurves* BaseCurves(KORFrFCompositeCurve* iProfile) const
  {
    KORFrFCompositeCurve* curves[1] = {iProfile};
    return CreateSetOfBaseCurves(Factory(), 1, curves, -1);
  }
  KORBiRailPlacement Placement(KORFrFSetOfBaseCurves* iBases, bool iWithMultiShape) const
  {
    KORBiRailPlacement placement;
    placement.factory = Factory();
    placement.baseCurves = iBases;
    placement.shape = shape;
    placement.multiShape = iWithMultiShape ? multiShape : nullptr;
    placement.masterGuide = master.get();
    placement.frame = frame;
    return placement;
  }
};

// The poles of a shape's section at w.
std::vector<KORMathPoint> KORBiRailPlacePoles(KORFrFSweepShape& iShape, double iW)
{
  const long count = iShape.GetNumberOfPoints();
  std::vector<double> values(3 * static_cast<std::size_t>(count));
  iShape.Eval(iW, values.data());
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < count; ++i)
    poles.emplace_back(values[3 * i], values[3 * i + 1], values[3 * i + 2]);
  return poles;
}

struct KORBiRailPlaceCase
{
  const char* name;
  long type;
  bool reversed;
  long priorOrientation;  // what an earlier placement left
  double parameter;       // where the profile is placed on the master, from the geometry
};
} // namespace

// At 50 sections, with the profile drawn either way and whatever an earlier placement left: the section
// starts on the rail its profile starts on and ends on the other (both shapes), each within the
// resolution, and keeps the profile's proportions (pole distances over chord); the parameter is 0 for
// type 1 and where the profile's plane x = 3 meets the master (x from -1 to 9) otherwise.
TEST(KORBiRailProfilePlacement, SectionEndsLieOnBothRails)
{
  const double onPlane = 0.4;
  const KORBiRailPlaceCase cases[] = {
    {"type 1", 1, false, 1, 0.0},
    {"type 1 reversed", 1, true, 1, 0.0},
    {"type 2 after a turned placement", 2, false, -1, onPlane},
    {"type 2 reversed", 2, true, 1, onPlane},
    {"type 4 after a turned placement", 4, false, -1, onPlane},
    {"type 5 reversed", 5, true, -1, onPlane},
  };
  for (const KORBiRailPlaceCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORBiRailPlaceScene s;
    const KORBiRailTestPoints points = c.reversed ? KORBiRailTestReversed(KORBiRailPlaceDrawn) : KORBiRailPlaceDrawn;
    auto drawn = s.Polyline(points);
    KORFrFSetOfBaseCurves* bases = s.BaseCurves(drawn.get());
    s.MakeShapes(bases);
    const long orientation = KORBiRailPlaceProfile(s.Placement(bases, true), c.type, c.priorOrientation);
    EXPECT_EQ(orientation, c.reversed ? -1 : 1);
    EXPECT_NEAR(bases->GetOneBaseCurve(0)->GetParameter(), c.parameter, 1e-6);

    KORFrFProfile* profile = bases->GetOneBaseCurve(0);
    std::vector<KORMathPoint> own(static_cast<std::size_t>(profile->GetNumberOfPoints()));
    profile->GetPoints(own.data());
    std::vector<double> profileRatios;
    for (const KORMathPoint& pole : own)
      profileRatios.push_back(pole.DistanceTo(own.front()) / own.back().DistanceTo(own.front()));
    const double resolution = s.Resolution();
    // Both shapes run on the frame and the coupling the multi-domain one narrows to the domain of w.
    for (int k = 0; k < 50; ++k)
    {
      const double w = k / 49.0;
      KORBiRailWorkOnDomainOf(s.multiShape, w);
      for (KORFrFSweepShape* shape : {s.shape, s.multiShape})
      {
        const std::vector<KORMathPoint> poles = KORBiRailPlacePoles(*shape, w);
        ASSERT_EQ(poles.size(), own.size());
        const KORMathPoint& first = poles.front();
        const KORMathPoint& last = poles.back();
        EXPECT_LT(c.reversed ? s.ToSecond(first) : s.ToMaster(first), resolution) << w;
        EXPECT_LT(c.reversed ? s.ToMaster(last) : s.ToSecond(last), resolution) << w;
        for (std::size_t i = 0; i < poles.size(); ++i)
          EXPECT_NEAR(poles[i].DistanceTo(first) / last.DistanceTo(first), profileRatios[i], 1e-9) << w << " " << i;
      }
    }
    // The shapes read the base curves to the end.
    s.DropShapes();
    Remove(bases);
  }
}

// A profile whose ends meet cannot span two rails: refused when it is placed on them, not when it keeps
// the caller's place or its own axis.
TEST(KORBiRailProfilePlacement, ClosedProfileIsRefusedWhenPlacedOnTheRails)
{
  KORBiRailPlaceScene s;
  auto closed = s.Polyline({{3, 0, 0}, {3, 1, 0.3}, {3, 0.5, 1}, {3, 0, 0}});
  KORFrFSetOfBaseCurves* bases = s.BaseCurves(closed.get());
  const char* const refused = "GeoOpInSweepClosedProfile_ERR_3006";
  const struct
  {
    long type;
    const char* key;
  } cases[] = {{0, ""}, {1, refused}, {2, refused}, {3, ""}, {4, refused}, {5, refused}};
  for (const auto& c : cases)
    EXPECT_EQ(KORBiRailTestKeyOf([&] { KORBiRailPlaceProfile(s.Placement(bases, false), c.type, 1); }), c.key)
      << c.type;
  Remove(bases);
}

// A profile plane that misses the master guide, beyond either end, leaves nowhere to place the profile,
// whichever type intersects it; type 1 does not look for the crossing.
TEST(KORBiRailProfilePlacement, PlaneMissingTheMasterIsRefused)
{
  KORBiRailPlaceScene s;
  for (const double x : {20.0, -5.0})
  {
    auto beyond = s.Spline(2, {{x, 0, 0}, {x, 0.5, 0.6}, {x, 1.4, 0.5}});
    KORFrFSetOfBaseCurves* bases = s.BaseCurves(beyond.get());
    const struct
    {
      long type;
      unsigned int id;
    } cases[] = {{1, 0u}, {2, 0x20018u}, {4, 0x20018u}, {5, 0x20018u}};
    for (const auto& c : cases)
    {
      const KORBiRailPlacement placement = s.Placement(bases, false);
      EXPECT_EQ(KORRaisedId([&] { KORBiRailPlaceProfile(placement, c.type, 1); }), c.id) << x << " " << c.type;
    }
    const std::string diagnostic =
      KORFrFDiagnosticOf([&] { KORBiRailPlaceProfile(s.Placement(bases, false), 4, 1); });
    EXPECT_NE(diagnostic.find("Mean Profile plane  must intersect Guide"), std::string::npos) << diagnostic;
    Remove(bases);
  }
}

// Type 0 changes nothing; type 3 takes the profile's own axis (origin at its start, first direction
// along its chord) and keeps the orientation it is given.
TEST(KORBiRailProfilePlacement, OwnPlacementsKeepTheProfileWhereItIs)
{
  KORBiRailPlaceScene s;
  KORFrFProfile* profile = s.openBases->GetOneBaseCurve(0);
  const KORMathAxis before = *profile->GetAxis();
  EXPECT_EQ(KORBiRailPlaceProfile(s.Placement(s.openBases, false), 0, -1), -1);
  EXPECT_EQ(profile->GetAxis()->GetOrigin(), before.GetOrigin());
  EXPECT_EQ(KORBiRailPlaceProfile(s.Placement(s.openBases, false), 6, -1), -1);
  EXPECT_EQ(KORBiRailPlaceProfile(s.Placement(s.openBases, false), 3, -1), -1);
  EXPECT_LT(profile->GetAxis()->GetOrigin().DistanceTo(s.At(KORBiRailPlaceDrawn.front())), 1e-12);
}

// Snapping moves the profile's ends onto the points where it touches each rail; a profile that misses a
// rail by more than the resolution is refused.
TEST(KORBiRailProfilePlacement, SnappedEndsAreTheRailContacts)
{
  KORBiRailPlaceScene s;
  // Runs past both rails, touching the master at (3, 0, 0) and the second rail at (3, 1.4, 0.5).
  auto overshooting = s.Polyline({{3, -0.5, 0}, {3, 0, 0}, {3, 0.7, 0.8}, {3, 1.4, 0.5}, {3, 1.9, 0.5}});
  KORFrFSetOfBaseCurves* bases = s.BaseCurves(overshooting.get());
  KORFrFProfile* profile = bases->GetOneBaseCurve(0);
  KORBiRailSnapProfileEnds(s.Factory(), overshooting.get(), s.master.get(), s.second.get(), profile);
  KORMathPoint start, end;
  profile->GetStartPoint(start);
  profile->GetEndPoint(end);
  EXPECT_LT(start.DistanceTo(s.At({3, 0, 0})), 1e-6);
  EXPECT_LT(end.DistanceTo(s.At({3, 1.4, 0.5})), 1e-6);

  const struct
  {
    const char* name;
    KORBiRailTestPoints points;
  } misses[] = {
    {"short of the second rail", {{3, 0, 0}, {3, 0.7, 0.8}, {3, 1.38, 0.5}}},
    {"above the master", {{3, 0, 0.01}, {3, 0.7, 0.8}, {3, 1.4, 0.5}}},
  };
  for (const auto& miss : misses)
  {
    auto curve = s.Polyline(miss.points);
    KORFrFSetOfBaseCurves* missBases = s.BaseCurves(curve.get());
    EXPECT_EQ(KORBiRailTestKeyOf([&] {
                KORBiRailSnapProfileEnds(s.Factory(), curve.get(), s.master.get(), s.second.get(),
                                         missBases->GetOneBaseCurve(0));
              }),
              "GeoOpInSweepClosedProfile_ERR_3010")
      << miss.name;
    Remove(missBases);
  }
  Remove(bases);
}

// The checker's row: the first domain of the multi-domain shape holding t (a shared end belongs to the
// earlier domain), -1 before the start, past the end, or with no such shape.
TEST(KORBiRailProfilePlacement, ProfileRowIsTheFirstDomainHoldingIt)
{
  KORBiRailPlaceScene s;
  ASSERT_EQ(s.multiShape->GetNumberOfDomains(), 3);
  const double cut = s.multiShape->GetOneDomain(0)->GetHigh();
  const struct
  {
    double t;
    long row;
  } cases[] = {{0.0, 0}, {cut, 0}, {0.45, 1}, {1.0, 2}, {-1.0, -1}, {1.5, -1}, {std::nan(""), -1}};
  for (const auto& c : cases)
    EXPECT_EQ(KORBiRailProfileRow(s.multiShape, c.t), c.row) << c.t;
  EXPECT_EQ(KORBiRailProfileRow(nullptr, 0.5), -1);
}

