#include "KORSectionSurfaceTestSupport.h"

#include "KORChamferSurface.h"
#include "KORChamferSurfaceTOV.h"
#include "KORCircle.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation.h"
#include "KORPlane.h"
#include "KORPointOnSurface.h"
#include "KORRawCollint.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// The first point of each section is on contact 1, the second on contact 2.

// A chamfer between the planes z = 0 and x = 0 along the y axis: contact 1 on z = 0 at x = iA, contact 2
// on x = 0 at z = iB, over y in [0, 2].
KORSectionSampling ChamferBetweenPlanes(double iA, double iB)
{
  KORSectionSampling sampling;
  for (int k = 0; k < 5; ++k)
  {
    const double t = 0.5 * k;
    sampling.Add(t, KORMathPoint(iA, t, 0.0), KORMathPoint(0.0, t, iB), KORMathVector(0.0, 1.0, 0.0),
                 KORMathVector(0.0, 1.0, 0.0));
  }
  return sampling;
}

class KORChamferSurfaceTOVTest : public KORSectionSurfaceTest
{
protected:
  KORChamferSurface* Create(const KORSectionSampling& iSampling, KORSurface* iSupport1 = nullptr,
                            KORSurface* iSupport2 = nullptr, KORGeometry* iContact1 = nullptr,
                            KORGeometry* iContact2 = nullptr, int iOrientation1 = 1, int iOrientation2 = -1)
  {
    return Factory()->CreateChamferSurface(&iSampling.parameters, &iSampling.points, &iSampling.vectors,
                                                &iSampling.second, 0, 3, 0, 7, 0.5, 0.25, iSupport1, iSupport2,
                                                iOrientation1, iOrientation2, iContact1, iContact2);
  }
  static KORChamferSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORChamferSurfaceTOV>(iSurface);
  }
};
} // namespace

TEST_F(KORChamferSurfaceTOVTest, AChamferBetweenTwoPlanesIsThePlaneBetweenItsContactLines)
{
  // Contact 2 pinned at one point: a plane through it and the straight contact 1.
  KORSectionSampling pinned;
  for (int k = 0; k < 4; ++k)
    pinned.Add(k, KORMathPoint(1.0, k, 0.0), KORMathPoint(0.0, 0.0, 2.0), KORMathVector(0.0, 1.0, 0.0),
               KORMathVector(0.0, 0.0, 0.0));
  // And contact 1 pinned, contact 2 straight.
  KORSectionSampling pinnedFirst;
  for (int k = 0; k < 4; ++k)
    pinnedFirst.Add(k, KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, k, 2.0), KORMathVector(0.0, 0.0, 0.0),
                    KORMathVector(0.0, 1.0, 0.0));
  const KORSectionSampling between = ChamferBetweenPlanes(1.0, 2.0);
  const KORSectionSampling* samplings[] = {&between, &pinned, &pinnedFirst};
  for (const KORSectionSampling* sampling : samplings)
  {
    const long before = ObjectCount();
    KORChamferSurface* chamfer = Create(*sampling);
    ASSERT_NE(chamfer, nullptr);
    EXPECT_EQ(ObjectCount(), before + 2);
    EXPECT_EQ(Impl(chamfer)->GetType(), 244);
    EXPECT_TRUE(chamfer->IsATypeOf(0x06010004u));
    EXPECT_EQ(Impl(chamfer)->GetData().kind, 2);
    EXPECT_EQ(Impl(chamfer)->GetData().bordersSwapped, 0);
    EXPECT_EQ(Impl(chamfer)->GetData().firstParam, sampling->parameters.GetPoint(0)[0]);
    EXPECT_EQ(Impl(chamfer)->GetData().lastParam, sampling->parameters.GetPoint(sampling->Last())[0]);
    EXPECT_TRUE(chamfer->GetGeometricRep()->IsATypeOf(0x06090004u));
    EXPECT_EQ(chamfer->GetSurfaceOrientation(), 0);
    ExpectSegmentsOn(chamfer, *sampling, 1e-12);
    // Every point of the surface lies in the plane through the three end points, and the limits are
    // the bounding rectangle of the four end points in the plane's frame.
    const KORMathPoint p1 = sampling->First(0);
    const KORMathPoint q1 = sampling->First(sampling->Last());
    const KORMathPoint p2 = sampling->Second(0);
    const KORMathPoint q2 = sampling->Second(sampling->Last());
    const KORMathVector normal = sampling == &pinnedFirst ? (q2 - p1) ^ (p2 - p1) : (q1 - p1) ^ (p2 - p1);
    const std::vector<KORMathPoint> corners = Corners(chamfer);
    for (const KORMathPoint& corner : corners)
      EXPECT_NEAR((corner - p1) * normal, 0.0, 1e-12);
    const KORMathVector du = corners[1] - corners[0];
    const KORMathVector dv = corners[2] - corners[0];
    double lowU = 1.0, highU = 0.0, lowV = 1.0, highV = 0.0;
    for (const KORMathPoint& end : {p1, q1, p2, q2})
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
  // The normal of the chamfer between z = 0 and x = 0 at (1, 2) is along (2, 0, 1).
  KORChamferSurface* chamfer = Create(between);
  KORSurParam param;
  chamfer->GetParam(KORMathPoint(0.5, 1.0, 1.0), param);
  const KORMathDirection n = chamfer->EvalNormal(param);
  EXPECT_NEAR(std::fabs(KORMathVector(n) * KORMathVector(2.0, 0.0, 1.0)), std::sqrt(5.0), 1e-12);
}

TEST_F(KORChamferSurfaceTOVTest, CoaxialCirclesGiveAConeWhoseVRunsFromTheSmallerCircle)
{
  struct Case
  {
    double r1;
    double r2;
    short swapped;
  };
  // The last case pins contact 2 on the axis: the cone's apex is that point.
  for (const Case& c : {Case{2.0, 1.0, 1}, Case{1.0, 2.0, 0}, Case{1.0, 0.0, 1}})
  {
    const KORSectionSampling sampling = KORSectionCircles(c.r1, c.r2, 0.5 * KORPI);
    KORChamferSurface* chamfer = Create(sampling);
    ASSERT_NE(chamfer, nullptr);
    EXPECT_EQ(Impl(chamfer)->GetData().kind, 1) << c.r1 << " " << c.r2;
    EXPECT_EQ(Impl(chamfer)->GetData().bordersSwapped, c.swapped) << c.r1 << " " << c.r2;
    EXPECT_TRUE(chamfer->GetGeometricRep()->IsATypeOf(0x06053005u));
    ExpectSegmentsOn(chamfer, sampling, 1e-10);
    KORSurParam start;
    KORSurParam end;
    chamfer->GetStartLimit(start);
    chamfer->GetEndLimit(end);
    for (double a : {0.0, 0.4, 1.0})
      for (double b : {0.0, 0.7, 1.0})
      {
        const KORMathPoint p = KORQuadricPointAt(chamfer, start.GetParamU() + a * (end.GetParamU() - start.GetParamU()),
                                                 start.GetParamV() + b * (end.GetParamV() - start.GetParamV()));
        EXPECT_NEAR(std::hypot(p.GetX(), p.GetY()), c.r1 + (c.r2 - c.r1) * p.GetZ(), 1e-12);
      }
    const std::vector<KORMathPoint> corners = Corners(chamfer);
    const bool swapped = c.swapped != 0;
    KORExpectNearPoint(corners[0], swapped ? sampling.Second(0) : sampling.First(0), 1e-12);
    KORExpectNearPoint(corners[3], swapped ? sampling.First(sampling.Last()) : sampling.Second(sampling.Last()),
                       1e-12);
  }
}

TEST_F(KORChamferSurfaceTOVTest, OtherSectionsGoToAGenericRuledSurface)
{
  // Equal radii (never a cylinder), and a strip whose contact 2 leaves the plane.
  KORSectionSampling twisted;
  for (int k = 0; k < 5; ++k)
    twisted.Add(k, KORMathPoint(0.0, k, 0.0), KORMathPoint(1.0, k, 0.1 * k * k), KORMathVector(0.0, 1.0, 0.0),
                KORMathVector(0.0, 1.0, 0.2 * k));
  for (const KORSectionSampling& sampling : {KORSectionCircles(1.0, 1.0, 0.5 * KORPI), twisted})
  {
    KORChamferSurface* chamfer = nullptr;
    const KORRaised raised = KORRaisedBy([&] { chamfer = Create(sampling); });
    ASSERT_NE(chamfer, nullptr) << raised.id << " " << raised.text;
    EXPECT_EQ(Impl(chamfer)->GetData().kind, 0);
    EXPECT_TRUE(chamfer->GetGeometricRep()->IsATypeOf(0x06100004u));
    const std::vector<KORMathPoint> corners = Corners(chamfer);
    KORExpectNearPoint(corners[0], sampling.First(0), 1e-9);
    KORExpectNearPoint(corners[3], sampling.Second(sampling.Last()), 1e-9);
  }
}

TEST_F(KORChamferSurfaceTOVTest, SectionsThatCannotBeReadAreRefusedAndLeaveNothing)
{
  const KORSectionSampling good = ChamferBetweenPlanes(1.0, 1.0);
  const KORMathSetOfPointsND empty(6);
  const KORMathSetOfPointsND narrow(5);
  struct Case
  {
    const char* name;
    const KORMathSetOfPointsND* points;
    const KORMathSetOfPointsND* vectors;
    long index2;
    unsigned int id;
  };
  const Case cases[] = {
    {"no points", nullptr, &good.vectors, 3, 0x20005u},
    {"no section", &empty, &good.vectors, 3, 0x20005u},
    {"vectors of another size", &good.points, &narrow, 3, 0x20005u},
    {"index beyond the points", &good.points, &good.vectors, 4, 0x20006u},
    {"negative index", &good.points, &good.vectors, -1, 0x20006u},
  };
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    const KORRaised raised = KORRaisedBy([&] {
      Factory()->CreateChamferSurface(&good.parameters, c.points, c.vectors, &good.second, 0, c.index2, 0, 0, 0.0,
                                           0.0, nullptr, nullptr, 0, 0, nullptr, nullptr);
    });
    EXPECT_EQ(raised.id, c.id) << c.name;
    EXPECT_EQ(ObjectCount(), before) << c.name;
  }
}

TEST_F(KORChamferSurfaceTOVTest, InputsAreKeptAndAskedForByIndex)
{
  const KORSectionSampling sampling = ChamferBetweenPlanes(1.0, 2.0);
  KORPlane* floor = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  KORPointOnSurface* contact1 = Factory()->CreatePointOnSurface(floor->CreateParam(1.0, 0.0), floor);
  KORPointOnSurface* contact2 = Factory()->CreatePointOnSurface(wall->CreateParam(0.0, 2.0), wall);
  const auto uses = [](const KORBaseUnknown* iObject) {
    return KORTOVObject::GetImpl(iObject)->KORTOVObject::GetUseCount();
  };
  const unsigned long floorUses = uses(floor);
  KORChamferSurface* chamfer = Create(sampling, floor, wall, contact1, contact2, 1, -1);
  ASSERT_NE(chamfer, nullptr);
  EXPECT_EQ(Impl(chamfer)->GetData().longOption, 7);
  EXPECT_EQ(Impl(chamfer)->GetData().value1, 0.5);
  EXPECT_EQ(Impl(chamfer)->GetData().value2, 0.25);
  KORSurface* surface = nullptr;
  int orientation = 7;
  chamfer->GetSurface(0, surface, orientation);
  EXPECT_EQ(surface, floor);
  EXPECT_EQ(orientation, 1);
  chamfer->GetSurface(1, surface, orientation);
  EXPECT_EQ(surface, wall);
  EXPECT_EQ(orientation, -1);
  KORGeometry* contact = nullptr;
  chamfer->GetContact(0, contact);
  EXPECT_EQ(contact, contact1);
  chamfer->GetContact(1, contact);
  EXPECT_EQ(contact, contact2);
  for (const auto& [call, text] :
       {std::pair<std::function<void()>, const char*>{[&] { chamfer->GetSurface(2, surface, orientation); },
                                                      "KORChamferSurfaceTOV::GetSurface"},
        {[&] { chamfer->GetContact(2, contact); }, "KORChamferSurfaceTOV::GetContact"},
        {[&] { chamfer->GetContact(-1, contact); }, "KORChamferSurfaceTOV::GetContact"}})
  {
    const KORRaised raised = KORRaisedBy(call);
    EXPECT_EQ(raised.id, 0x20008u);
    EXPECT_EQ(raised.text, text);
  }
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(chamfer)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 5);
  EXPECT_EQ(links[1], Impl(chamfer)->GetRepresentedSurface());
  EXPECT_EQ(links[2], floor);
  EXPECT_EQ(links[5], contact2);
  EXPECT_EQ(kinds[1], 2);
  EXPECT_EQ(kinds[2], 0);
  const char* expected[] = {"ChamferSurface", "Surface1", "Surface2", "Contact1", "Contact2"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(std::string(names[i + 1].CastToCharPtr()), expected[i]);
  EXPECT_EQ(uses(floor), floorUses + 1);
  Factory()->Remove(chamfer, KORITOVContainer::KORRemoveObjectOnly);
  EXPECT_EQ(uses(floor), floorUses);
}

TEST_F(KORChamferSurfaceTOVTest, BordersRunAlongTheContactsAndAcrossAtTheEnds)
{
  // A swapped cone puts contact 1, and so border 1, at the v end.
  for (const KORSectionSampling& sampling : {KORSectionCircles(2.0, 1.0, 0.5 * KORPI),
                                             KORSectionCircles(1.0, 2.0, 0.5 * KORPI), ChamferBetweenPlanes(1.0, 2.0)})
  {
    KORChamferSurface* chamfer = Create(sampling);
    ASSERT_NE(chamfer, nullptr);
    const long before = ObjectCount();
    KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
    chamfer->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], nullptr, nullptr, nullptr,
                           nullptr, 0);
    EXPECT_EQ(ObjectCount(), before + 4);
    const auto [start1, end1] = Ends(borders[0]);
    KORExpectNearPoint(start1, sampling.First(0), 1e-12);
    KORExpectNearPoint(end1, sampling.First(sampling.Last()), 1e-12);
    const auto [start2, end2] = Ends(borders[1]);
    KORExpectNearPoint(start2, sampling.Second(0), 1e-12);
    KORExpectNearPoint(end2, sampling.Second(sampling.Last()), 1e-12);
    const auto [start3, end3] = Ends(borders[2]);
    KORExpectNearPoint(start3, sampling.First(0), 1e-12);
    KORExpectNearPoint(end3, sampling.Second(0), 1e-12);
    const auto [start4, end4] = Ends(borders[3]);
    KORExpectNearPoint(start4, sampling.First(sampling.Last()), 1e-12);
    KORExpectNearPoint(end4, sampling.Second(sampling.Last()), 1e-12);
    // Only the selected borders are made.
    KORGeometry* none[4] = {nullptr, nullptr, nullptr, nullptr};
    chamfer->CreateBorders(Factory(), 2, none[0], none[1], none[2], none[3], nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(none[0], nullptr);
    EXPECT_NE(none[1], nullptr);
    EXPECT_EQ(none[2], nullptr);
  }
}

TEST_F(KORChamferSurfaceTOVTest, BorderPositionsAreTakenOnTheContactCurve)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  const KORMathPlane ground(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0));
  KORPlane* support = Factory()->CreatePlane(ground);
  KORCircle* contact = Factory()->CreateCircle(2.0, ground, 0.0, 0.5 * KORPI);
  KORChamferSurface* chamfer = Create(sampling, support, support, contact, contact);
  ASSERT_NE(chamfer, nullptr);
  ASSERT_EQ(Impl(chamfer)->GetData().kind, 1);
  const auto at = [&](double iAngle) {
    KORCrvParam param;
    contact->GetParam(KORMathPoint(2.0 * std::cos(iAngle), 2.0 * std::sin(iAngle), 0.0), param);
    return param;
  };
  const KORCrvParam p1 = at(0.3);
  const KORCrvParam p2 = at(1.2);
  const KORCrvParam p3 = at(0.5);
  KORGeometry* borders[4] = {nullptr, nullptr, nullptr, nullptr};
  chamfer->CreateBorders(Factory(), 15, borders[0], borders[1], borders[2], borders[3], &p1, &p2, &p3, nullptr, 0);
  const auto [start1, end1] = Ends(borders[0]);
  KORExpectNearPoint(start1, KORMathPoint(2.0 * std::cos(0.3), 2.0 * std::sin(0.3), 0.0), 1e-9);
  KORExpectNearPoint(end1, KORMathPoint(2.0 * std::cos(1.2), 2.0 * std::sin(1.2), 0.0), 1e-9);
  const auto [start3, end3] = Ends(borders[2]);
  KORExpectNearPoint(start3, KORMathPoint(2.0 * std::cos(0.5), 2.0 * std::sin(0.5), 0.0), 1e-9);
  KORExpectNearPoint(end3, KORMathPoint(std::cos(0.5), std::sin(0.5), 1.0), 1e-9);
  const auto [start4, end4] = Ends(borders[3]);
  KORExpectNearPoint(start4, sampling.First(sampling.Last()), 1e-9);
}

TEST_F(KORChamferSurfaceTOVTest, CopiesAndMovesCarryTheRepresentedSurfaceAndTheOrientations)
{
  const KORSectionSampling sampling = KORSectionCircles(2.0, 1.0, 0.5 * KORPI);
  KORPlane* support = Factory()->CreatePlane(
    KORMathPlane(KORMathPoint(0, 0, 0), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  KORChamferSurface* chamfer = Create(sampling, support, support, nullptr, nullptr, 1, -1);
  ASSERT_NE(chamfer, nullptr);
  const std::vector<KORMathPoint> before = Corners(chamfer);
  {
    KORCloneManager cloner(Factory(), KORCloneManager::KORCloneDuplicateAll);
    cloner.Add(chamfer, nullptr);
    cloner.Run();
    auto* copy = dynamic_cast<KORChamferSurface*>(cloner.ReadImage(chamfer));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(Impl(copy)->GetRepresentedSurface(), Impl(chamfer)->GetRepresentedSurface());
    EXPECT_NE(Impl(copy)->GetData().support1, nullptr);
    EXPECT_NE(Impl(copy)->GetData().support1, support);
    EXPECT_EQ(Impl(copy)->GetData().bordersSwapped, 1);
    EXPECT_EQ(Impl(copy)->GetData().orientation2, -1);
    const std::vector<KORMathPoint> copied = Corners(copy);
    for (size_t k = 0; k < copied.size(); ++k)
      KORExpectNearPoint(copied[k], before[k], 1e-12);
  }
  const KORMathTransformation move = KORMathTransformation(KORMathVector(1.0, -2.0, 0.5)) *
                                     KORMathTransformation(0.8, KORMathLine(KORMathPoint(0, 1, 0), KORMathVector(1, 1, 1)));
  {
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(chamfer, nullptr);
    manager.Run();
  }
  const std::vector<KORMathPoint> moved = Corners(chamfer);
  for (size_t k = 0; k < moved.size(); ++k)
    KORExpectNearPoint(moved[k], move.Apply(before[k]), 1e-12);
  // A rigid move keeps the supports' orientations.
  EXPECT_EQ(Impl(chamfer)->GetData().orientation1, 1);
  EXPECT_EQ(Impl(chamfer)->GetData().orientation2, -1);

  const KORMathTransformation scale(KORMathPoint(0, 0, 0), 2.0);
  const KORMathTransformation stretch(2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);
  for (const auto& [transformation, type] :
       {std::pair<const KORMathTransformation*, int>{&scale, 244}, {&stretch, 246}})
  {
    KORTransfoManager manager(*transformation, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(chamfer, nullptr);
    manager.Run();
    auto* image = dynamic_cast<KORGeometry*>(manager.ReadImage(chamfer));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(image)->GetType(), type);
    auto* surface = dynamic_cast<KORSurface*>(image);
    ASSERT_NE(surface, nullptr);
    const std::vector<KORMathPoint> corners = Corners(surface);
    for (size_t k = 0; k < corners.size(); ++k)
      KORExpectNearPoint(corners[k], transformation->Apply(moved[k]), 1e-11);
  }
}

TEST_F(KORChamferSurfaceTOVTest, ARecordReadsBackWithOrWithoutInputs)
{
  KORChamferSurface* bare = Create(KORSectionCircles(2.0, 1.0, 0.5 * KORPI));
  ASSERT_NE(bare, nullptr);
  KORPlane* floor = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORPlane* wall = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(0, 1, 0), KORMathPoint(0, 0, 1));
  KORPointOnSurface* contact1 = Factory()->CreatePointOnSurface(floor->CreateParam(1.0, 0.0), floor);
  KORChamferSurface* full = Create(ChamferBetweenPlanes(1.0, 2.0), floor, wall, contact1, nullptr, -1, 1);
  ASSERT_NE(full, nullptr);

  const std::string bareDump = KORSurfaceDumpOf(bare);
  EXPECT_EQ(bareDump.rfind(" ChamferSurface of Type : Cone\n BordersWithSupportsSwapped : 1\n"
                           " Refers to Surface KORConeTOV ",
                           0),
            0u)
    << bareDump;
  EXPECT_EQ(bareDump.find("Surface 1 is"), std::string::npos);
  const std::string fullDump = KORSurfaceDumpOf(full);
  for (const char* line : {" ChamferSurface of Type : Plane\n", "\n Surface 1 is KORPlaneTOV ",
                           " with orientation -1\n Surface 2 is KORPlaneTOV ", " with orientation 1\n Contact 1 is "})
    EXPECT_NE(fullDump.find(line), std::string::npos) << line << "\n" << fullDump;
  EXPECT_EQ(fullDump.find("Contact 2 is"), std::string::npos);

  for (KORChamferSurface* original : {bare, full})
  {
    auto* back = dynamic_cast<KORChamferSurface*>(ReadBack(original));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(KORSurfaceDumpOf(back), KORSurfaceDumpOf(original));
    EXPECT_EQ(Impl(back)->GetData().kind, Impl(original)->GetData().kind);
    EXPECT_EQ(Impl(back)->GetData().orientation1, Impl(original)->GetData().orientation1);
    const std::vector<KORMathPoint> corners = Corners(back);
    const std::vector<KORMathPoint> expected = Corners(original);
    for (size_t k = 0; k < corners.size(); ++k)
      KORExpectNearPoint(corners[k], expected[k], 1e-12);
    EXPECT_EQ(Impl(back)->GetData().support1 != nullptr, original == full);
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

TEST_F(KORChamferSurfaceTOVTest, ARecordEndingAfterTheSwappedFlagReadsBackWithoutOrientations)
{
  KORPlane* floor = Factory()->CreatePlane(KORMathPoint(0, 0, 0), KORMathPoint(1, 0, 0), KORMathPoint(0, 1, 0));
  KORChamferSurface* chamfer = Create(ChamferBetweenPlanes(1.0, 2.0), floor, floor, nullptr, nullptr, -1, 1);
  ASSERT_NE(chamfer, nullptr);
  KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  bool cut = false;
  for (unsigned long record : layout.records)
    if (!cut && KORTOVReadU32(bytes, record) == chamfer->GetPersistentTag())
    {
      // The two orientation shorts end the record: drop them.
      const uint32_t length = KORTOVReadU32(bytes, record + 12);
      const auto end = static_cast<long>(record + 21 + length);
      bytes.erase(bytes.begin() + end - 4, bytes.begin() + end);
      KORTOVPatchU32(bytes, record + 12, length - 4);
      KORTOVPatchU32(bytes, layout.container + 8, KORTOVReadU32(bytes, layout.container + 8) - 4);
      cut = true;
    }
  ASSERT_TRUE(cut);
  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* back = dynamic_cast<KORChamferSurface*>(
    copy->GetImplicitContainer()->GetFactory()->FindObjectFromTag(chamfer->GetPersistentTag()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Impl(back)->GetData().kind, 2);
  EXPECT_NE(Impl(back)->GetData().support1, nullptr);
  EXPECT_EQ(Impl(back)->GetData().orientation1, 0);
  EXPECT_EQ(Impl(back)->GetData().orientation2, 0);
  KORExpectNearPoint(Corners(back)[3], Corners(chamfer)[3], 1e-12);
}
