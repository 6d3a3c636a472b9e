#include "KORBreakInfo.h"
#include "KORFrFCoupling.h"
#include "KORFrFProfile.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepShapeMk2.h"
#include "KORGeoOpInError.h"
#include "KORGeoOpIntError.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORRaisedId.h"
#include "SweepShapes/KORFrFSweepScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const std::vector<double> KORSwMakeCuts{0.0, 2.0, 5.0, 9.0};

// Two straight rails of three arcs each, the master at y = 0 and the second at y = 1, a profile of two
// pieces from the master's start to the second rail's start, and the definition objects made of them.
struct KORSwMakeScene
{
  KORFrFSweepScene scene;
  std::unique_ptr<KORFrFCompositeCurve> master = scene.Line(KORSwMakeCuts, 0.0);
  std::unique_ptr<KORFrFCompositeCurve> second = scene.Line(KORSwMakeCuts, 1.0);
  std::unique_ptr<KORFrFCompositeCurve> profile = Polyline({{0, 0, 0}, {0, 0.5, 0.3}, {0, 1, 0}});
  KORFrFMovingFrame* frame = CreateOrthoMovingFrame(master.get());
  KORFrFCoupling* coupling = Coupling(master.get(), second.get());
  KORFrFSetOfGuides* guides = Guides({master.get(), second.get()});
  KORFrFSetOfBaseCurves* bases = BaseCurves();

  ~KORSwMakeScene()
  {
    Remove(bases);
    Remove(guides);
    Remove(coupling);
    Remove(frame);
  }
  KORGeoFactory* Factory() const { return scene.Factory(); }

  std::unique_ptr<KORFrFCompositeCurve> Polyline(const std::vector<std::vector<double>>& iPoints) const
  {
    std::vector<KORCurve*> segments;
    for (std::size_t k = 0; k + 1 < iPoints.size(); ++k)
      segments.push_back(scene.container.Segment(At(iPoints[k]), At(iPoints[k + 1])));
    return std::unique_ptr<KORFrFCompositeCurve>(
      CreateCompositeCurve(static_cast<long>(segments.size()), segments.data()));
  }
  KORMathPoint At(const std::vector<double>& iPoint) const { return scene.frame.At(iPoint[0], iPoint[1], iPoint[2]); }
  KORFrFCoupling* Coupling(KORFrFCompositeCurve* iFirst, KORFrFCompositeCurve* iSecond) const
  {
    KORListPtrKORFrFCompositeCurve list;
    list.Append(iFirst);
    list.Append(iSecond);
    return CreateIntersectCoupling(Factory(), &list, frame, 1);
  }
  static KORFrFSetOfGuides* Guides(std::vector<KORFrFCompositeCurve*> iMiddle)
  {
    return CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), static_cast<long>(iMiddle.size()),
                             iMiddle.data(), 0, nullptr);
  }
  KORFrFSetOfBaseCurves* BaseCurves() const
  {
    KORFrFCompositeCurve* curves[1] = {profile.get()};
    return CreateSetOfBaseCurves(Factory(), 1, curves, -1);
  }
};

std::string KORSwMakeMissing(const char* iType)
{
  return std::string("Can not create a CreateFrFSweepShape with a NULL ") + iType + ".";
}

std::string KORSwMakeKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpIntError& error)
  {
    return error.GetMsgId();
  }
  catch (const KORGeoOpInError& error)
  {
    return error.GetMsgId();
  }
  return "";
}

KORFrFSweepShapeMk2* KORSwMakeBase(KORFrFSweepShape* iShape)
{
  return dynamic_cast<KORFrFSweepShapeMk2*>(iShape);
}

// The first and last poles of the section at w.
void KORSwMakeEnds(const KORFrFSweepShape& iShape, double iW, KORMathPoint& oFirst, KORMathPoint& oLast)
{
  const long count = iShape.GetNumberOfPoints();
  std::vector<double> values(3 * static_cast<std::size_t>(count));
  iShape.Eval(iW, values.data());
  oFirst = KORMathPoint(values[0], values[1], values[2]);
  oLast = KORMathPoint(values[3 * count - 3], values[3 * count - 2], values[3 * count - 1]);
}
} // namespace

// Each creation names the first input it misses, in the order of its checks.
TEST(KORFrFCreateSweepShape, MissingInputsAreNamedInOrder)
{
  KORSwMakeScene s;
  KORGeoFactory* f = s.Factory();
  KORFrFImplicitProfile* segment = CreateSegmentProfile(f, s.guides, s.frame, s.coupling, nullptr, 0);
  KORFrFCompositeCurve* rails[2] = {s.master.get(), s.second.get()};
  KORFrFCompositeCurve* oneRail[2] = {s.master.get(), nullptr};
  KORFrFSetOfGuides* g = s.guides;
  KORFrFSetOfBaseCurves* b = s.bases;
  KORFrFMovingFrame* m = s.frame;
  KORFrFCoupling* c = s.coupling;
  KORFrFCompositeCurve* ccv = s.master.get();
  struct Case
  {
    const char* name;
    std::function<KORFrFSweepShape*()> create;
    const char* missing;
  };
  const std::vector<Case> cases{
    {"curve/unspecified without anything",
     [&] { return CreateCrvUnspecShape(nullptr, nullptr, nullptr, nullptr, c, nullptr, 0, nullptr); },
     "KORFrFSetOfGuides"},
    {"curve/unspecified without base curves",
     [&] { return CreateCrvUnspecShape(nullptr, g, nullptr, m, c, nullptr, 0, nullptr); }, "KORFrFSetOfBaseCurves"},
    {"curve/unspecified without frame",
     [&] { return CreateCrvUnspecShape(nullptr, g, b, nullptr, c, nullptr, 0, nullptr); }, "KORFrFMovingFrame"},
    {"curve/unspecified without factory",
     [&] { return CreateCrvUnspecShape(nullptr, g, b, m, c, nullptr, 0, nullptr); }, "KORGeoFactory"},
    {"curve/unspecified chain without guides",
     [&] { return CreateCrvUnspecMultiShape(f, nullptr, b, m, c, nullptr, 0); }, "KORFrFSetOfGuides"},
    {"curve/unspecified chain without factory",
     [&] { return CreateCrvUnspecMultiShape(nullptr, g, b, m, nullptr, nullptr, 0); }, "KORGeoFactory"},
    {"spine sweep without factory", [&] { return CreateCrvUnspecShape(nullptr, nullptr, ccv, ccv); }, "KORGeoFactory"},
    {"spine sweep without guide", [&] { return CreateCrvUnspecShape(f, ccv, nullptr, ccv); }, "KORFrFCompositeCurve"},
    {"guide sweep without factory", [&] { return CreateCrvUnspecShape(nullptr, ccv, nullptr); }, "KORGeoFactory"},
    {"guide sweep without profile", [&] { return CreateCrvUnspecShape(f, ccv, nullptr); }, "KORCurve"},
    {"rails without factory", [&] { return CreateBiRailShape(nullptr, rails, nullptr); }, "KORGeoFactory"},
    {"rails without rails", [&] { return CreateBiRailShape(f, nullptr, ccv); }, "KORCurve"},
    {"rails without second rail", [&] { return CreateBiRailShape(f, oneRail, ccv); }, "KORCurve"},
    {"rails without profile", [&] { return CreateBiRailShape(f, rails, nullptr); }, "KORCurve"},
    {"two-rail without frame", [&] { return CreateBiRailShape(f, g, b, nullptr, c, nullptr); }, "KORFrFMovingFrame"},
    {"two-rail domains without base curves", [&] { return CreateBiRailMultiShape(f, g, nullptr, m, nullptr, nullptr); },
     "KORFrFSetOfBaseCurves"},
    {"two-rail domains without coupling", [&] { return CreateBiRailMultiShape(nullptr, g, b, m, nullptr, nullptr); },
     "KORFrFCoupling"},
    {"curve/curve without base curves", [&] { return CreateCrvCrvShape(f, g, nullptr, m, c, nullptr, 0, nullptr); },
     "KORFrFSetOfBaseCurves"},
    {"curve/curve without factory", [&] { return CreateCrvCrvShape(nullptr, g, b, m, c, nullptr, 0, nullptr); },
     "KORGeoFactory"},
    {"curve/curve domains without frame",
     [&] { return CreateCrvCrvMultiShape(nullptr, g, b, nullptr, c, 0, 0, nullptr, 0, nullptr); }, "KORFrFMovingFrame"},
    {"curve/curve domains without factory",
     [&] { return CreateCrvCrvMultiShape(nullptr, g, b, m, c, 0, 0, nullptr, 0, nullptr); }, "KORGeoFactory"},
    {"canonical without factory and coupling",
     [&] { return CreateCanonicProfileShape(nullptr, g, segment, m, nullptr, nullptr, 0, nullptr); }, "KORGeoFactory"},
    {"canonical without profile",
     [&] { return CreateCanonicProfileShape(nullptr, g, nullptr, m, nullptr, nullptr, 0, nullptr); },
     "KORFrFImplicitProfile"},
    {"canonical without coupling",
     [&] { return CreateCanonicProfileShape(f, g, segment, m, nullptr, nullptr, 0, nullptr); }, "KORFrFCoupling"},
    {"canonical domains without guides",
     [&] { return CreateCanonicProfileMultiShape(f, nullptr, segment, m, c, nullptr, 0); }, "KORFrFSetOfGuides"},
    {"canonical domains without coupling",
     [&] { return CreateCanonicProfileMultiShape(f, g, segment, m, nullptr, nullptr, 0); }, "KORFrFCoupling"},
  };
  for (const Case& item : cases)
  {
    KORFrFSweepShape* made = nullptr;
    EXPECT_EQ(KORFrFDiagnosticOf([&] { made = item.create(); }), KORSwMakeMissing(item.missing)) << item.name;
    EXPECT_EQ(made, nullptr) << item.name;
  }
  Remove(segment);
}

TEST(KORFrFCreateSweepShape, TwoRailShapeWithoutFactoryIsBuiltWithoutOne)
{
  KORSwMakeScene s;
  KORFrFSweepShape* shape = CreateBiRailShape(nullptr, s.guides, s.bases, s.frame, s.coupling, nullptr);
  ASSERT_NE(shape, nullptr);
  ASSERT_NE(KORSwMakeBase(shape), nullptr);
  EXPECT_EQ(KORSwMakeBase(shape)->GetFactory(), nullptr);
  EXPECT_EQ(shape->GetCoupling(), s.coupling);
  EXPECT_EQ(shape->GetNumberOfShapes(), 1);
  Remove(shape);
  EXPECT_EQ(shape, nullptr);
}

// Built from the rails alone, the two-rail shape couples them: at every w the profile starts on the first
// rail where the frame stands and spans the distance to the second rail, which rises away from the first.
TEST(KORFrFCreateSweepShape, TwoRailShapeFromRailsIsEvaluable)
{
  KORSwMakeScene s;
  auto rising = s.Polyline({{0, 1, 0.5}, {4, 1.5, 0.5}, {9, 2.25, 0.5}});
  auto profile = s.Polyline({{0, 0, 0}, {0, 0.4, 0.4}, {0, 1, 0.5}});
  KORFrFCompositeCurve* rails[2] = {s.master.get(), rising.get()};
  KORFrFSweepShape* shape = CreateBiRailShape(s.Factory(), rails, profile.get());
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(KORSwMakeBase(shape)->GetFactory(), s.Factory());
  ASSERT_NE(shape->GetCoupling(), nullptr);
  for (const double w : {0.0, 0.1, 0.37, 0.5, 0.8, 1.0})
  {
    KORMathPoint first, last;
    KORSwMakeEnds(*shape, w, first, last);
    const double x = 9.0 * w;
    EXPECT_LT(first.DistanceTo(s.At({x, 0, 0})), 1e-6) << w;
    const double y = x <= 4.0 ? 1.0 + x / 8.0 : 1.5 + (x - 4.0) * 0.15;
    EXPECT_NEAR(first.DistanceTo(last), std::hypot(y, 0.5), 1e-6) << w;
  }
  Remove(shape);
}

TEST(KORFrFCreateSweepShape, CurveUnspecifiedChainHasOneShapePerGuideCurve)
{
  KORSwMakeScene s;
  // The frame runs along the master, the swept guide is the second rail: each shape follows a spine.
  KORFrFSetOfGuides* onSecond = KORSwMakeScene::Guides({s.second.get()});
  KORFrFSweepShape* last = CreateCrvUnspecMultiShape(s.Factory(), onSecond, s.bases, s.frame, s.coupling, nullptr, 0);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->GetNumberOfShapes(), 3);
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> all(last->GetAllShapes(count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(all[2], last);
  for (long i = 0; i < count; ++i)
  {
    KORFrFSweepShape* shape = all[i];
    ASSERT_EQ(shape->GetNumberOfDomains(), 1) << i;
    const KORMathInterval* domain = shape->GetOneDomain(0);
    EXPECT_NEAR(domain->GetLow(), KORSwMakeCuts[i] / 9.0, 1e-9) << i;
    EXPECT_NEAR(domain->GetHigh(), KORSwMakeCuts[i + 1] / 9.0, 1e-9) << i;
    EXPECT_EQ(shape->IsSpine(), 1);
    EXPECT_EQ(KORSwMakeBase(shape)->GetFactory(), s.Factory());
    // Its own one-curve guide, frame and coupling.
    ASSERT_NE(shape->GetSetOfGuides(), nullptr);
    const KORFrFCompositeCurve* own = shape->GetSetOfGuides()->GetOneCcvMiddleGuide(0);
    ASSERT_EQ(own->GetNumberOfCurves(), 1);
    EXPECT_EQ(own->GetOneCurve(0), s.second->GetOneCurve(i));
    EXPECT_NE(shape->GetMovingFrame(), s.frame);
    ASSERT_NE(shape->GetCoupling(), nullptr);
    EXPECT_EQ(shape->GetCoupling()->GetNumberOfCurve(), 2);
    // In its domain, the frame is moved onto the swept guide.
    shape->SetWorkingDomain(0);
    for (const double r : {0.2, 0.5, 0.8})
    {
      const double w = domain->GetLow() + r * (domain->GetHigh() - domain->GetLow());
      KORMathAxis axis;
      shape->GetLocalFrame(w, axis);
      EXPECT_LT(axis.GetOrigin().DistanceTo(s.At({9.0 * w, 1, 0})), 1e-6) << i << " " << w;
    }
  }
  Remove(last);
  EXPECT_EQ(last, nullptr);
  Remove(onSecond);
}

// Along straight guides the frame only moves along them: every pole of the section at w is the profile's
// pole moved by 9 w along the guides. The shapes own all they were made of (the sanitized build checks).
TEST(KORFrFCreateSweepShape, ShapesFromCompositeCurvesCarryTheProfileAlongTheGuide)
{
  KORSwMakeScene s;
  auto onGuide = s.Polyline({{0, 1, 0}, {0, 1.5, 0.3}, {0, 2, 0}});
  struct Case
  {
    const char* name;
    std::function<KORFrFSweepShape*()> create;
    std::vector<KORMathPoint> poles;
  };
  const std::vector<Case> cases{
    {"guide and profile",
     [&] { return CreateCrvUnspecShape(s.Factory(), s.master.get(), s.profile.get()); },
     {s.At({0, 0, 0}), s.At({0, 0.5, 0.3}), s.At({0, 1, 0})}},
    {"spine, guide and profile",
     [&] { return CreateCrvUnspecShape(s.Factory(), s.master.get(), s.second.get(), onGuide.get()); },
     {s.At({0, 1, 0}), s.At({0, 1.5, 0.3}), s.At({0, 2, 0})}},
  };
  for (const Case& c : cases)
  {
    KORFrFSweepShape* shape = c.create();
    ASSERT_NE(shape, nullptr) << c.name;
    EXPECT_EQ(KORSwMakeBase(shape)->GetFactory(), s.Factory());
    const long count = shape->GetNumberOfPoints();
    ASSERT_EQ(count, 4) << c.name;
    std::vector<double> values(3 * count);
    for (const double w : {0.0, 0.3, 0.65, 1.0})
    {
      shape->Eval(w, values.data());
      const KORMathVector along = (9.0 * w) * s.scene.frame.u;
      // Two linear pieces: poles 0, 1 | 1, 2.
      const KORMathPoint expected[4] = {c.poles[0] + along, c.poles[1] + along, c.poles[1] + along, c.poles[2] + along};
      for (long j = 0; j < count; ++j)
      {
        const KORMathPoint pole(values[3 * j], values[3 * j + 1], values[3 * j + 2]);
        EXPECT_LT(pole.DistanceTo(expected[j]), 1e-6) << c.name << " w " << w << " pole " << j;
      }
    }
    Remove(shape);
  }
}

// Swept along the frame's own guide and without a coupling, the shapes follow no spine and couple nothing.
TEST(KORFrFCreateSweepShape, CurveUnspecifiedChainOnTheFrameGuideWithoutCoupling)
{
  KORSwMakeScene s;
  KORFrFSetOfGuides* onMaster = KORSwMakeScene::Guides({s.master.get()});
  KORFrFSweepShape* last = CreateCrvUnspecMultiShape(s.Factory(), onMaster, s.bases, s.frame, nullptr, nullptr, 0);
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> all(last->GetAllShapes(count));
  ASSERT_EQ(count, 3);
  for (long i = 0; i < count; ++i)
  {
    EXPECT_EQ(all[i]->IsSpine(), 0) << i;
    EXPECT_EQ(all[i]->GetCoupling(), nullptr) << i;
    EXPECT_EQ(all[i]->GetSetOfGuides()->GetOneCcvMiddleGuide(0)->GetOneCurve(0), s.master->GetOneCurve(i));
    // The frame copy is narrowed to its domain: the axis stays on the master's curve i.
    all[i]->SetWorkingDomain(0);
    const KORMathInterval* domain = all[i]->GetOneDomain(0);
    const double w = 0.5 * (domain->GetLow() + domain->GetHigh());
    KORMathAxis axis;
    all[i]->GetLocalFrame(w, axis);
    EXPECT_LT(axis.GetOrigin().DistanceTo(s.At({9.0 * w, 0, 0})), 1e-6) << i;
  }
  Remove(last);
  Remove(onMaster);
}

// A creation that fails removes what it made (the sanitized build reports any leak).
TEST(KORFrFCreateSweepShape, FailingCreationsLeaveNothingBehind)
{
  KORSwMakeScene s;
  auto shorter = s.scene.Line({0.0, 4.0, 9.0}, 1.0);
  KORFrFSetOfGuides* onShorter = KORSwMakeScene::Guides({shorter.get()});
  KORFrFCoupling* toShorter = s.Coupling(s.master.get(), shorter.get());
  EXPECT_EQ(KORSwMakeKeyOf(
              [&] { CreateCrvUnspecMultiShape(s.Factory(), onShorter, s.bases, s.frame, s.coupling, nullptr, 0); }),
            "GeoOpIntSweepInvalidError_ERR_3500");
  EXPECT_EQ(
    KORSwMakeKeyOf([&] { CreateBiRailMultiShape(s.Factory(), onShorter, s.bases, s.frame, toShorter, nullptr); }),
    "GeoOpIntSweepInvalidError_ERR_3500");
  auto closed = s.Polyline({{0, 0, 0}, {0, 1, 0}, {0, 0.5, 1}, {0, 0, 0}});
  KORFrFCompositeCurve* rails[2] = {s.master.get(), s.second.get()};
  EXPECT_EQ(KORSwMakeKeyOf([&] { CreateBiRailShape(s.Factory(), rails, closed.get()); }),
            "GeoOpInSweepClosedProfile_ERR_3006");
  Remove(toShorter);
  Remove(onShorter);
}

// One shape cut into the master's curves, evaluated in each of its domains.
TEST(KORFrFCreateSweepShape, TwoRailDomainsFollowTheMasterCurves)
{
  KORSwMakeScene s;
  // The profile is placed where the frame starts, as the two-rail sweep places it.
  KORMathAxis start;
  s.frame->GetAxisSystem(0.0, start);
  s.bases->GetOneBaseCurve(0)->SetAxis(&start);
  KORFrFSweepShape* shape = CreateBiRailMultiShape(s.Factory(), s.guides, s.bases, s.frame, s.coupling, nullptr);
  ASSERT_EQ(shape->GetNumberOfDomains(), 3);
  EXPECT_EQ(shape->IsSpine(), 0);
  EXPECT_EQ(s.frame->GetNumberOfDomains(), 3);
  for (long j = 0; j < 3; ++j)
  {
    const KORMathInterval* domain = shape->GetOneDomain(j);
    EXPECT_NEAR(domain->GetLow(), KORSwMakeCuts[j] / 9.0, 1e-9);
    shape->SetWorkingDomain(j);
    for (const double r : {0.25, 0.75})
    {
      const double w = domain->GetLow() + r * (domain->GetHigh() - domain->GetLow());
      KORMathPoint first, last;
      KORSwMakeEnds(*shape, w, first, last);
      EXPECT_LT(first.DistanceTo(s.At({9.0 * w, 0, 0})), 1e-6) << j << " " << w;
      EXPECT_NEAR(first.DistanceTo(last), 1.0, 1e-6);
    }
  }
  Remove(shape);
}

TEST(KORFrFCreateSweepShape, CurveCurveDomainsTakeTheirIndicesAndSpine)
{
  KORSwMakeScene s;
  // The two guides lie at the profile's ends.
  KORBreakInfo breaks[3];
  breaks[0]._isConstrained = breaks[2]._isConstrained = 1;
  breaks[0]._guideNumber = 1;
  breaks[2]._guideNumber = 2;
  s.bases->GetOneBaseCurve(0)->SetBreakInfo(breaks, 3);
  KORFrFSweepShape* crvCrv =
    CreateCrvCrvMultiShape(s.Factory(), s.guides, s.bases, s.frame, s.coupling, 1, 0, nullptr, 0, nullptr);
  ASSERT_NE(crvCrv, nullptr);
  EXPECT_EQ(crvCrv->GetNumberOfDomains(), 3);
  EXPECT_EQ(crvCrv->GetMasterGuideIndex(), 1);
  EXPECT_EQ(crvCrv->GetMasterProfileIndex(), 0);
  EXPECT_EQ(crvCrv->IsSpine(), 1);
  EXPECT_EQ(s.frame->GetNumberOfDomains(), 3);
  Remove(crvCrv);
}

// The canonical shape is not given master indices and never marked as following a spine here.
TEST(KORFrFCreateSweepShape, CanonicalDomainsFollowTheMasterCurves)
{
  KORSwMakeScene s;
  KORFrFImplicitProfile* segment = CreateSegmentProfile(s.Factory(), s.guides, s.frame, s.coupling, nullptr, 0);
  KORFrFSweepShape* canonic =
    CreateCanonicProfileMultiShape(s.Factory(), s.guides, segment, s.frame, s.coupling, nullptr, 0);
  ASSERT_EQ(canonic->GetNumberOfDomains(), 3);
  for (long j = 0; j < 3; ++j)
    EXPECT_NEAR(canonic->GetOneDomain(j)->GetHigh(), KORSwMakeCuts[j + 1] / 9.0, 1e-9);
  EXPECT_EQ(canonic->IsSpine(), 0);
  EXPECT_EQ(canonic->GetNumberOfShapes(), 1);
  EXPECT_EQ(KORSwMakeBase(canonic)->GetFactory(), s.Factory());
  Remove(canonic);
  Remove(segment);
}
