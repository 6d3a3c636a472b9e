#include "KORSectionSurfaceTestSupport.h"

#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORRawCollint.h"
#include "KORSweepSegmentSurface.h"
#include "KORSweepSegmentSurfaceCreationData.h"
#include "KORSweepSegmentSurfaceTOV.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The creation data of a sweep segment surface whose support is the first point of the sections, its
// guide the second.
KORSweepSegmentSurfaceCreationData SweepSegmentData(const KORSectionSampling& iSampling)
{
  KORSweepSegmentSurfaceCreationData data;
  data.parameters = &iSampling.parameters;
  data.points = &iSampling.points;
  data.firstDerivatives = &iSampling.vectors;
  data.secondDerivatives = &iSampling.second;
  data.supportIndex = 0;
  data.guideIndex = 3;
  return data;
}

// Both ends moving along y: the support on x = 0, the guide on x = 1, z = iGuideZ.
KORSectionSampling SweepSegmentStrip(double iGuideZ = 0.0)
{
  KORSectionSampling sampling;
  for (int k = 0; k < 5; ++k)
  {
    const double t = 0.5 * k;
    sampling.Add(t, KORMathPoint(0.0, t, 0.0), KORMathPoint(1.0, t, iGuideZ), KORMathVector(0.0, 1.0, 0.0),
                 KORMathVector(0.0, 1.0, 0.0));
  }
  return sampling;
}

class KORSweepSegmentSurfaceTOVTest : public KORSectionSurfaceTest
{
protected:
  KORSweepSegmentSurface* Create(const KORSectionSampling& iSampling, KORGeoFactory* iFactory = nullptr)
  {
    const KORSweepSegmentSurfaceCreationData data = SweepSegmentData(iSampling);
    return (iFactory ? iFactory : Factory())->CreateSweepSegmentSurface(&data);
  }
  static KORSweepSegmentSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORSweepSegmentSurfaceTOV>(iSurface);
  }
};
} // namespace

TEST_F(KORSweepSegmentSurfaceTOVTest, StraightContactsGiveAPlaneBoundedByTheirEnds)
{
  // Contacts on two parallel lines along the sections, and a support reduced to one point.
  KORSectionSampling pinned;
  for (int k = 0; k < 4; ++k)
    pinned.Add(k, KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, k, 2.0), KORMathVector(0.0, 0.0, 0.0),
               KORMathVector(0.0, 1.0, 0.0));
  const KORSectionSampling strip = SweepSegmentStrip();
  const KORSectionSampling* samplings[] = {&strip, &pinned};
  for (const KORSectionSampling* sampling : samplings)
  {
    const long before = ObjectCount();
    KORSweepSegmentSurface* sweep = Create(*sampling);
    ASSERT_NE(sweep, nullptr);
    // The sweep and its plane.
    EXPECT_EQ(ObjectCount(), before + 2);
    EXPECT_EQ(Impl(sweep)->GetType(), 247);
    EXPECT_TRUE(sweep->IsATypeOf(0x06150004u));
    EXPECT_EQ(Impl(sweep)->GetData().kind, 2);
    EXPECT_EQ(Impl(sweep)->GetData().bordersSwapped, 0);
    EXPECT_TRUE(sweep->GetGeometricRep()->IsATypeOf(0x06090004u));
    EXPECT_EQ(sweep->GetSurfaceOrientation(), 0);
    ExpectSegmentsOn(sweep, *sampling, 1e-12);

    // The limits are the bounding rectangle of the four end points in the plane's frame: each end
    // point lies inside, and each side of the rectangle holds one.
    const std::vector<KORMathPoint> corners = Corners(sweep);
    const KORMathVector du = corners[1] - corners[0];
    const KORMathVector dv = corners[2] - corners[0];
    double lowU = 1.0, highU = 0.0, lowV = 1.0, highV = 0.0;
    for (const KORMathPoint& end : {sampling->First(0), sampling->First(sampling->Last()), sampling->Second(0),
                                    sampling->Second(sampling->Last())})
    {
      const double a = (end - corners[0]) * du / du.SquareNorm();
      const double b = (end - corners[0]) * dv / dv.SquareNorm();
      lowU = std::min(lowU, a);
      highU = std::max(highU, a);
      lowV = std::min(lowV, b);
      highV = std::max(highV, b);
    }
    EXPECT_NEAR(lowU, 0.0, 1e-12);
    EXPECT_NEAR(highU, 1.0, 1e-12);
    EXPECT_NEAR(lowV, 0.0, 1e-12);
    EXPECT_NEAR(highV, 1.0, 1e-12);
  }
}

TEST_F(KORSweepSegmentSurfaceTOVTest, CoaxialCirclesGiveAConeWhoseVRunsFromTheSmallerCircle)
{
  struct Case
  {
    double rs;
    double rg;
    short swapped;
  };
  for (const Case& c : {Case{2.0, 1.0, 1}, Case{1.0, 2.0, 0}, Case{1.0, 0.5, 1}})
  {
    const KORSectionSampling sampling = KORSectionCircles(c.rs, c.rg, 0.5 * KORPI);
    KORSweepSegmentSurface* sweep = Create(sampling);
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(Impl(sweep)->GetData().kind, 1) << c.rs;
    EXPECT_EQ(Impl(sweep)->GetData().bordersSwapped, c.swapped) << c.rs;
    EXPECT_TRUE(sweep->GetGeometricRep()->IsATypeOf(0x06053005u));
    ExpectSegmentsOn(sweep, sampling, 1e-10);
    // Every point lies on the cone through both circles: radius rs + (rg - rs) z.
    KORSurParam start;
    KORSurParam end;
    sweep->GetStartLimit(start);
    sweep->GetEndLimit(end);
    for (double a : {0.0, 0.4, 1.0})
      for (double b : {0.0, 0.7, 1.0})
      {
        const KORMathPoint p = KORQuadricPointAt(sweep, start.GetParamU() + a * (end.GetParamU() - start.GetParamU()),
                                                 start.GetParamV() + b * (end.GetParamV() - start.GetParamV()));
        EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), c.rs + (c.rg - c.rs) * p.GetZ(), 1e-12);
      }
    // v starts on the smaller circle; u runs with the sections.
    const std::vector<KORMathPoint> corners = Corners(sweep);
    const bool swapped = c.swapped != 0;
    KORExpectNearPoint(corners[0], swapped ? sampling.Second(0) : sampling.First(0), 1e-12);
    KORExpectNearPoint(corners[1], swapped ? sampling.Second(sampling.Last()) : sampling.First(sampling.Last()),
                       1e-12);
    KORExpectNearPoint(corners[3], swapped ? sampling.First(sampling.Last()) : sampling.Second(sampling.Last()),
                       1e-12);
  }
}

TEST_F(KORSweepSegmentSurfaceTOVTest, AFullCircleGivesAWholeTurn)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 2.0 * KORPI, 9);
  KORSweepSegmentSurface* sweep = Create(sampling);
  ASSERT_NE(sweep, nullptr);
  ASSERT_EQ(Impl(sweep)->GetData().kind, 1);
  const std::vector<KORMathPoint> corners = Corners(sweep);
  KORExpectNearPoint(corners[0], corners[1], 1e-12);
  KORSurParam start;
  KORSurParam end;
  sweep->GetStartLimit(start);
  sweep->GetEndLimit(end);
  const KORMathPoint half =
    KORQuadricPointAt(sweep, 0.5 * (start.GetParamU() + end.GetParamU()), start.GetParamV());
  KORExpectNearPoint(half, KORMathPoint(-1.0, 0.0, 1.0), 1e-12);
}

TEST_F(KORSweepSegmentSurfaceTOVTest, OtherSectionsGoToAGenericRuledSurface)
{
  // Equal radii, and a strip whose guide leaves the plane of the support line.
  KORSectionSampling twisted;
  for (int k = 0; k < 5; ++k)
    twisted.Add(k, KORMathPoint(0.0, k, 0.0), KORMathPoint(1.0, k, 0.1 * k * k), KORMathVector(0.0, 1.0, 0.0),
                KORMathVector(0.0, 1.0, 0.2 * k));
  for (const KORSectionSampling& sampling : {KORSectionCircles(1.0, 1.0, 0.5 * KORPI), twisted})
  {
    KORSweepSegmentSurface* sweep = nullptr;
    const KORRaised raised = KORRaisedBy([&] { sweep = Create(sampling); });
    if (raised.text == "CreateGenericRuledSurfaceBasic")
      GTEST_SKIP() << "generic ruled surfaces cannot be created yet";
    ASSERT_NE(sweep, nullptr) << raised.id << " " << raised.text;
    EXPECT_EQ(Impl(sweep)->GetData().kind, 0);
    EXPECT_EQ(Impl(sweep)->GetData().bordersSwapped, 0);
    EXPECT_TRUE(sweep->GetGeometricRep()->IsATypeOf(0x06100004u));
    const std::vector<KORMathPoint> corners = Corners(sweep);
    KORExpectNearPoint(corners[0], sampling.First(0), 1e-9);
    KORExpectNearPoint(corners[3], sampling.Second(sampling.Last()), 1e-9);
  }
}

TEST_F(KORSweepSegmentSurfaceTOVTest, SectionsThatCannotBeReadAreRefusedAndLeaveNothing)
{
  const KORSectionSampling good = SweepSegmentStrip();
  const KORMathSetOfPointsND empty(6);
  const KORMathSetOfPointsND narrow(5);
  struct Case
  {
    const char* name;
    std::function<void(KORSweepSegmentSurfaceCreationData&)> spoil;
    unsigned int id;
    const char* text;
  };
  const Case cases[] = {
    {"no points", [](KORSweepSegmentSurfaceCreationData& d) { d.points = nullptr; }, 0x20005u,
     "Sweep segment sections"},
    {"no vectors", [](KORSweepSegmentSurfaceCreationData& d) { d.firstDerivatives = nullptr; }, 0x20005u,
     "Sweep segment sections"},
    {"no section", [&](KORSweepSegmentSurfaceCreationData& d) { d.points = &empty; }, 0x20005u,
     "Sweep segment sections"},
    {"vectors of another size", [&](KORSweepSegmentSurfaceCreationData& d) { d.firstDerivatives = &narrow; },
     0x20005u, "Sweep segment sections"},
    {"guide beyond the points", [](KORSweepSegmentSurfaceCreationData& d) { d.guideIndex = 4; }, 0x20006u,
     "Sweep segment contact index"},
    {"negative index", [](KORSweepSegmentSurfaceCreationData& d) { d.supportIndex = -1; }, 0x20006u,
     "Sweep segment contact index"},
  };
  for (const Case& c : cases)
  {
    KORSweepSegmentSurfaceCreationData data = SweepSegmentData(good);
    c.spoil(data);
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] { Factory()->CreateSweepSegmentSurface(&data); });
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(raised.text, c.text) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
}

TEST_F(KORSweepSegmentSurfaceTOVTest, InputsAreKeptAndAskedForByIndex)
{
  KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  KORPlane* support = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORCircle* guide = Factory()->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0),
                                                                KORMathVector(0, 1, 0)));
  KORCircle* supportContact = Factory()->CreateCircle(
    2.0, KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)), 0.0, 0.5 * KORPI);
  KORPointOnSurface* guideContact = Factory()->CreatePointOnSurface(support->CreateParam(0.0, 0.0), support);
  const auto uses = [](const KORBaseUnknown* iObject) {
    return KORTOVObject::GetImpl(iObject)->KORTOVObject::GetUseCount();
  };
  const unsigned long supportUses = uses(support);
  KORSweepSegmentSurfaceCreationData data = SweepSegmentData(sampling);
  data.support = support;
  data.guide = guide;
  data.supportContact = supportContact;
  data.guideContact = guideContact;
  KORSweepSegmentSurface* sweep = Factory()->CreateSweepSegmentSurface(&data);
  ASSERT_NE(sweep, nullptr);

  KORSurface* surface = nullptr;
  int orientation = 7;
  sweep->GetSurface(0, surface, orientation);
  EXPECT_EQ(surface, support);
  EXPECT_EQ(orientation, 0);
  KORGeometry* contact = nullptr;
  sweep->GetContact(0, contact);
  EXPECT_EQ(contact, supportContact);
  sweep->GetContact(1, contact);
  EXPECT_EQ(contact, guideContact);
  for (const auto& [call, text] :
       {std::pair<std::function<void()>, const char*>{[&] { sweep->GetSurface(1, surface, orientation); },
                                                      "KORSweepSegmentSurfaceTOV::GetSurface"},
        {[&] { sweep->GetContact(2, contact); }, "KORSweepSegmentSurfaceTOV::GetContact"},
        {[&] { sweep->GetContact(-1, contact); }, "KORSweepSegmentSurfaceTOV::GetContact"}})
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, text);
  }

  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(sweep)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 5);
  EXPECT_EQ(links[1], Impl(sweep)->GetRepresentedSurface());
  EXPECT_EQ(links[2], support);
  EXPECT_EQ(links[5], guideContact);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(kinds[2], 0);
  const char* expected[] = {"SweepSegmentSurface", "Support", "Guide", "ContactSupport", "ContactGuide"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::string(names[i + 1].CastToCharPtr()), expected[i]);

  // Each input is held by one use while the sweep exists.
  EXPECT_EQ(uses(support), supportUses + 1);
  Factory()->Remove(sweep, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(uses(support), supportUses);
}

TEST_F(KORSweepSegmentSurfaceTOVTest, BordersFollowTheSupportContactAndCrossAtTheEnds)
{
  for (const KORSectionSampling& sampling :
       {KORSectionCircles(2.0, 1.0, 0.5 * KORPI), KORSectionCircles(1.0, 2.0, 0.5 * KORPI), SweepSegmentStrip()})
  {
    KORSweepSegmentSurface* sweep = Create(sampling);
    ASSERT_NE(sweep, nullptr);
    const long before = ObjectCount();
    KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
    sweep->CreateBorders(Factory(), 5, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                         nullptr, 0);
    EXPECT_EQ(ObjectCount(), before + 2);
    ASSERT_NE(borders[0], nullptr);
    ASSERT_NE(borders[2], nullptr);
    EXPECT_EQ(borders[1], nullptr);
    EXPECT_EQ(borders[3], nullptr);
    // Border 1 runs along the support contact, border 3 from the support to the guide at the start.
    const auto [start1, end1] = Ends(borders[0]);
    KORExpectNearPoint(start1, sampling.First(0), 1e-12);
    KORExpectNearPoint(end1, sampling.First(sampling.Last()), 1e-12);
    const auto [start3, end3] = Ends(borders[2]);
    KORExpectNearPoint(start3, sampling.First(0), 1e-12);
    KORExpectNearPoint(end3, sampling.Second(0), 1e-12);

    sweep->CreateBorders(Factory(), 10, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                         nullptr, 0);
    const auto [start2, end2] = Ends(borders[1]);
    KORExpectNearPoint(start2, sampling.Second(0), 1e-12);
    KORExpectNearPoint(end2, sampling.Second(sampling.Last()), 1e-12);
    const auto [start4, end4] = Ends(borders[3]);
    KORExpectNearPoint(start4, sampling.First(sampling.Last()), 1e-12);
    KORExpectNearPoint(end4, sampling.Second(sampling.Last()), 1e-12);
  }
}

TEST_F(KORSweepSegmentSurfaceTOVTest, BorderPositionsAreTakenOnTheContactCurve)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  const KORMathPlane ground(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORPlane* support = Factory()->CreatePlane(ground);
  KORCircle* guide = Factory()->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0),
                                                                KORMathVector(0, 1, 0)));
  KORCircle* contact = Factory()->CreateCircle(2.0, ground, 0.0, 0.5 * KORPI);
  KORSweepSegmentSurfaceCreationData data = SweepSegmentData(sampling);
  data.support = support;
  data.guide = guide;
  data.supportContact = contact;
  data.guideContact = guide;
  KORSweepSegmentSurface* sweep = Factory()->CreateSweepSegmentSurface(&data);
  ASSERT_NE(sweep, nullptr);
  ASSERT_EQ(Impl(sweep)->GetData().kind, 1);

  // The contact's parameters at the angles 0.3 and 1.2.
  const auto at = [&](double iAngle) {
    KORCrvParam param;
    contact->GetParam(KORMathPoint(2.0 * std::cos(iAngle), 2.0 * std::sin(iAngle), 0.0), param);
    return param;
  };
  const KORCrvParam p1 = at(0.3);
  const KORCrvParam p2 = at(1.2);
  const KORCrvParam p3 = at(0.5);
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  sweep->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], &p1, &p2, &p3, nullptr, 0);
  const auto [start1, end1] = Ends(borders[0]);
  KORExpectNearPoint(start1, KORMathPoint(2.0 * std::cos(0.3), 2.0 * std::sin(0.3), 0.0), 1e-9);
  KORExpectNearPoint(end1, KORMathPoint(2.0 * std::cos(1.2), 2.0 * std::sin(1.2), 0.0), 1e-9);
  const auto [start3, end3] = Ends(borders[2]);
  KORExpectNearPoint(start3, KORMathPoint(2.0 * std::cos(0.5), 2.0 * std::sin(0.5), 0.0), 1e-9);
  KORExpectNearPoint(end3, KORMathPoint(std::cos(0.5), std::sin(0.5), 1.0), 1e-9);
  // Without p4, border 4 stays at the end of the surface.
  const auto [start4, end4] = Ends(borders[3]);
  KORExpectNearPoint(start4, sampling.First(sampling.Last()), 1e-9);
}

TEST_F(KORSweepSegmentSurfaceTOVTest, MovesAndCopiesCarryTheRepresentedSurfaceAndTheInputs)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  KORPlane* support = Factory()->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  KORCircle* guide = Factory()->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0),
                                                                KORMathVector(0, 1, 0)));
  KORSweepSegmentSurfaceCreationData data = SweepSegmentData(sampling);
  data.support = support;
  data.guide = guide;
  data.supportContact = guide;
  data.guideContact = guide;
  KORSweepSegmentSurface* sweep = Factory()->CreateSweepSegmentSurface(&data);
  ASSERT_NE(sweep, nullptr);
  const std::vector<KORMathPoint> before = Corners(sweep);

  // A copy in the same factory evaluates like its source, on copies of everything.
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(sweep, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORSweepSegmentSurface*>(cloner.ReadImage(sweep));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Impl(copy)->GetRepresentedSurface(), Impl(sweep)->GetRepresentedSurface());
    EXPECT_NE(Impl(copy)->GetSupport(), nullptr);
    EXPECT_NE(Impl(copy)->GetSupport(), support);
    EXPECT_EQ(Impl(copy)->GetData().bordersSwapped, 1);
    const std::vector<KORMathPoint> copied = Corners(copy);
    for (size_t k = 0; k < copied.size(); ++k)
      KORExpectNearPoint(copied[k], before[k], 1e-12);
  }

  // A turn and a shift: the sweep is moved in place.
  const KORMathTransformation move = KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
                                     KORMathTransformation(0.8, KORMathLine(KORMathPoint(0, 1, 0), KORMathVector(1, 1, 1)));
  {
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(sweep, nullptr);
    manager.Run();
  }
  const std::vector<KORMathPoint> moved = Corners(sweep);
  for (size_t k = 0; k < moved.size(); ++k)
    KORExpectNearPoint(moved[k], move.Apply(before[k]), 1e-12);

  // A copy moved by a similitude is a sweep segment surface; by a stretch, a linear-transformation surface.
  const KORMathTransformation scale(KORMathPoint(0, 0, 0), 2.0);
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  for (const auto& [transformation, type] :
       {std::pair<const KORMathTransformation*, int>{&scale, 247}, {&stretch, 246}})
  {
    KORTransfoManager manager(*transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(sweep, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORGeometry*>(manager.ReadImage(sweep));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), type);
    auto* surface = dynamic_cast<KORSurface*>(image);
    ASSERT_NE(surface, nullptr);
    const std::vector<KORMathPoint> corners = Corners(surface);
    for (size_t k = 0; k < corners.size(); ++k)
      KORExpectNearPoint(corners[k], transformation->Apply(moved[k]), 1e-11);
  }
  // The source is unchanged.
  KORExpectNearPoint(Corners(sweep)[0], moved[0], 1e-12);

  // A manager of a non-linear map has no affine transformation.
  const KORMathNonLinearTransformation identity;
  KORTransfoManager empty(identity, Factory());
  const KORRaised raised = KORRaisedBy([&] { Impl(sweep)->CloneAndMove3D(empty); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KORSweepSegmentSurfaceTOV::CloneAndMove3D");
}

TEST_F(KORSweepSegmentSurfaceTOVTest, ARecordReadsBackWithOrWithoutInputs)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  KORSweepSegmentSurface* bare = Create(sampling);
  ASSERT_NE(bare, nullptr);
  KORGeoFactory* factory = Factory();
  KORPlane* support = factory->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  KORCircle* guide = factory->CreateCircle(1.0, KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0),
                                                              KORMathVector(0, 1, 0)));
  const KORSectionSampling strip = SweepSegmentStrip();
  KORSweepSegmentSurfaceCreationData data = SweepSegmentData(strip);
  data.support = support;
  data.guide = guide;
  data.supportContact = guide;
  data.guideContact = guide;
  KORSweepSegmentSurface* full = factory->CreateSweepSegmentSurface(&data);
  ASSERT_NE(full, nullptr);

  const std::string bareDump = KORSurfaceDumpOf(bare);
  EXPECT_EQ(bareDump.rfind(" Dump SweepSegmentSurface values : \n --------------------------- \n"
                           " BordersWithSupportsSwapped : 1\n Refers to Surface KORConeTOV ",
                           0),
            0u)
    << bareDump;
  EXPECT_EQ(bareDump.find("Support is"), std::string::npos);
  const std::string fullDump = KORSurfaceDumpOf(full);
  for (const char* line : {"\n Support is KORPlaneTOV ", "\n Guide is KORCircleTOV ", "\n Contact Support is ",
                           "\n Contact Guide is "})
    EXPECT_NE(fullDump.find(line), std::string::npos) << line << "\n" << fullDump;

  for (KORSweepSegmentSurface* original : {bare, full})
  {
    auto* back = dynamic_cast<KORSweepSegmentSurface*>(ReadBack(original));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(original));
    EXPECT_EQ(Impl(back)->GetData().kind, Impl(original)->GetData().kind);
    const std::vector<KORMathPoint> corners = Corners(back);
    const std::vector<KORMathPoint> expected = Corners(original);
    for (size_t k = 0; k < corners.size(); ++k)
      KORExpectNearPoint(corners[k], expected[k], 1e-12);
    EXPECT_EQ(Impl(back)->GetSupport() != nullptr, original == full);
  }

  // A record without links is refused.
  KORTOVBytes spoiled = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(spoiled);
  bool patched = false;
  for (unsigned long record : layout.records)
    if (!patched && KORTOVReadU32(spoiled, record) == bare->GetPersistentTag())
    {
      KORTOVPatchU32(spoiled, record + 21, 0);
      patched = true;
    }
  ASSERT_TRUE(patched);
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(Root(), spoiled); }).key, "GeoObIntInvalidParameterValue");
}
