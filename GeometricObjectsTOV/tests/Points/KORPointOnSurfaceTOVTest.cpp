#include "KORPointTestSupport.h"

#include "KORCartesianPoint.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "Support/KORPCurveTestGeometry.h"
#include "KORPlaneTOV.h"
#include "KORPointOnSurface.h"
#include "KORPointOnSurfaceTOV.h"
#include "KORRawCollint.h"
#include "KORSurParam.h"
#include "KORTOVDebug.h"
#include "Support/KORTOVStreamImages.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace
{
class KORPointOnSurfaceTOVTest : public KORPointTest
{
protected:
  // The test surfaces do not stream: the tests that write a stream leave them out.
  void AddTestSurfaces()
  {
    // O + u U + v V.
    _plane = new KORPCurveTestPlane(KORMathPoint(1.0, 2.0, 3.0), KORMathVector(2.0, 0.0, 0.0),
                                    KORMathVector(0.0, 1.0, 1.0));
    KORTOVAddToContainer(_working, _plane, KORTOVExplicit);
    _cylinder = new KORPCurveTestCylinder(2.0);
    KORTOVAddToContainer(_working, _cylinder, KORTOVExplicit);
  }
  static KORMathPoint OnPlane(double iU, double iV)
  {
    return KORMathPoint(1.0 + 2.0 * iU, 2.0 + iV, 3.0 + iV);
  }
  static KORMathPoint OnCylinder(double iU, double iV)
  {
    return KORMathPoint(2.0 * std::cos(iU), 2.0 * std::sin(iU), iV);
  }
  KORPointOnSurface* PointAt(KORSurface* iSurface, double iU, double iV)
  {
    return Factory()->CreatePointOnSurface(KORSurParam(iU, iV, iSurface->GetParamReference()), iSurface);
  }
  static KORPointOnSurfaceTOV* Impl(const KORBaseUnknown* iPoint) { return KORImplOf<KORPointOnSurfaceTOV>(iPoint); }
  static void ExpectParams(const KORPointOnSurface* iPoint, double iU, double iV)
  {
    KORSurParam param;
    iPoint->GetParam(param);
    EXPECT_EQ(param.GetParamU(), iU);
    EXPECT_EQ(param.GetParamV(), iV);
    EXPECT_EQ(param.GetReference(), iPoint->GetSurface()->GetParamReference());
  }
  // A plane of the library in the working container.
  KORPlaneTOV* NewPlane(const KORMathPlane& iPlane)
  {
    auto* plane = new KORPlaneTOV;
    KORTOVAddToContainer(_working, plane, KORTOVExplicit);
    plane->Set(iPlane, 0);
    return plane;
  }

  KORPCurveTestPlane* _plane = nullptr;
  KORPCurveTestCylinder* _cylinder = nullptr;
};
} // namespace

TEST_F(KORPointOnSurfaceTOVTest, ThePointIsTheSurfacesPointAtItsParameters)
{
  AddTestSurfaces();
  struct Case
  {
    double u;
    double v;
  };
  for (const Case c : {Case{0.0, 0.0}, Case{0.25, -1.5}, Case{3.0, 2.0}})
  {
    KORPointOnSurface* onPlane = PointAt(_plane->Itf(), c.u, c.v);
    KORExpectNearPoint(PositionOf(onPlane), OnPlane(c.u, c.v), 1e-15);
    ExpectParams(onPlane, c.u, c.v);
    KORPointOnSurface* onCylinder = PointAt(_cylinder->Itf(), c.u, c.v);
    KORExpectNearPoint(PositionOf(onCylinder), OnCylinder(c.u, c.v), 1e-15);
  }
  KORPointOnSurface* point = PointAt(_plane->Itf(), 0.5, 1.0);
  EXPECT_EQ(Impl(point)->GetType(), 12);
  EXPECT_EQ(point->IsATypeOf(KORPointOnSurfaceType), 1);
  EXPECT_EQ(point->IsATypeOf(KORPointOnCurveType), 0);
  EXPECT_EQ(point->GetX(), 2.0);
  KORMathBox box;
  point->GetBoundingBox(box);
  KORExpectSamePoint(box.GetLow(), OnPlane(0.5, 1.0));
  KORExpectSamePoint(box.GetHigh(), OnPlane(0.5, 1.0));
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(point)->GetLinksTOV(links, KORTOVLinkType(), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], static_cast<KORITOVObject*>(_plane->Itf()));
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "Support");
}

TEST_F(KORPointOnSurfaceTOVTest, ParametersAndSupportChangeWithANotification)
{
  AddTestSurfaces();
  KORPointOnSurface* point = PointAt(_plane->Itf(), 0.5, 1.0);
  Watch(point);
  point->SetSurface(_plane->Itf());
  EXPECT_EQ(Modifications(), 0);
  point->SetParam(KORSurParam(-1.0, 4.0, _plane->GetParamReference()));
  EXPECT_EQ(Modifications(), 1);
  KORExpectNearPoint(PositionOf(point), OnPlane(-1.0, 4.0), 1e-15);

  // u' = 2 u + 0.5, v' = 3 v - 1.
  Impl(point)->ApplyTransformation2D(KORMathTransformation2D(2.0, 0.0, 0.0, 3.0, 0.5, -1.0));
  EXPECT_EQ(Modifications(), 2);
  ExpectParams(point, -1.5, 11.0);

  // The global values stay on the new support.
  point->SetSurface(_cylinder->Itf());
  EXPECT_EQ(Modifications(), 3);
  EXPECT_EQ(point->GetSurface(), _cylinder->Itf());
  ExpectParams(point, -1.5, 11.0);
  KORExpectNearPoint(PositionOf(point), OnCylinder(-1.5, 11.0), 1e-15);

  // A modification of the support reaches the point's subscribers.
  _cylinder->IsModified();
  EXPECT_EQ(Modifications(), 4);
}

TEST_F(KORPointOnSurfaceTOVTest, ANullSurfaceIsRefusedAndLeavesNothingBehind)
{
  AddTestSurfaces();
  const long before = ObjectCount();
  const KORRaised raised = KORRaisedBy(
    [&] { Factory()->CreatePointOnSurface(KORSurParam(0.0, 0.0, _plane->GetParamReference()), nullptr); });
  EXPECT_EQ(raised.id, 0x20001u);
  EXPECT_EQ(raised.text, "Surface pointer");
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORPointOnSurfaceTOVTest, PointsAtOnePlaceAreConfused)
{
  AddTestSurfaces();
  KORPointOnSurface* point = PointAt(_plane->Itf(), 0.5, 1.0);
  KORTransfoManager manager(KORMathTransformation(), Factory(), KORTransfoManager::KORTransfoShareInvariant);
  EXPECT_EQ(Impl(point)->IsDeepConfused(manager, PointAt(_plane->Itf(), 0.5, 1.0)), 1);
  const KORMathPoint same = OnPlane(0.5, 1.0);
  EXPECT_EQ(Impl(point)->IsDeepConfused(manager, Factory()->CreateCartesianPoint(same.GetX(), same.GetY(), same.GetZ())),
            1);
  EXPECT_EQ(Impl(point)->IsDeepConfused(manager, PointAt(_plane->Itf(), 0.5, 1.0 + 1e-9)), 0);
  EXPECT_EQ(Impl(point)->IsDeepConfused(manager, _plane->Itf()), 0);
}

TEST_F(KORPointOnSurfaceTOVTest, MovedWithItsPlaneThePointKeepsItsParameters)
{
  KORPlaneTOV* plane = NewPlane(KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  auto* surface = static_cast<KORSurface*>(plane->GetInterface());
  KORPointOnSurface* point = PointAt(surface, 2.0, -3.0);
  const KORMathPoint before = PositionOf(point);
  const KORMathTransformation transformation(KORMathVector(1.0, 2.0, 3.0));
  KORTransfoManager manager(transformation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(point, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORPointOnSurface*>(manager.ReadImage(point));
  ASSERT_NE(image, nullptr);
  KORExpectNearPoint(PositionOf(image), transformation * before, 1e-12);
  KORSurParam param;
  image->GetParam(param);
  KORMathPoint onSupport;
  image->GetSurface()->EvalPoint(param, onSupport);
  KORExpectSamePoint(PositionOf(image), onSupport);

  // Copied and moved into another factory, with a copy of the plane; the source stays.
  KORRootContainerTOV* other = NewRoot();
  {
    const KORMathTransformation turn(KORPI / 2.0, KORMathLine(KORMathO, KORMathVector(0.0, 0.0, 1.0)));
    KORTransfoManager across(turn, other->GetFactory(), KORTransfoManager::KORTransfoDuplicateAll);
    const KORMathPoint source = PositionOf(image);
    across.Add(image, nullptr);
    across.Run();
    auto* copy = dynamic_cast<KORPointOnSurface*>(across.ReadImage(image));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetSurface(), image->GetSurface());
    KORExpectNearPoint(PositionOf(copy), turn * source, 1e-12);
    KORExpectSamePoint(PositionOf(image), source);
  }
  CloseRoot(other);
}

TEST_F(KORPointOnSurfaceTOVTest, TheRecordLinksTheSurfaceAndReadsOlderRecordsWithPatchNumbers)
{
  KORPlaneTOV* plane = NewPlane(KORMathPlane(KORMathPoint(0, 0, 1), KORMathVector(1, 0, 0), KORMathVector(0, 1, 0)));
  auto* surface = static_cast<KORSurface*>(plane->GetInterface());
  KORPointOnSurface* point = PointAt(surface, 2.5, -0.75);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const Record record = RecordOf(bytes, TagOf(point));
  ASSERT_EQ(record.length, 24u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start), 1u);
  EXPECT_EQ(ValueAt<uint32_t>(bytes, record.start + 4), TagOf(surface));
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 8), 2.5);
  EXPECT_EQ(ValueAt<double>(bytes, record.start + 16), -0.75);

  unsigned int error = 1;
  KORRootContainerTOV* copy = ReadBack(bytes, error);
  ASSERT_EQ(error, 0u);
  auto* read = Found<KORPointOnSurface>(copy, point);
  ASSERT_NE(read, nullptr);
  ExpectParams(read, 2.5, -0.75);
  KORExpectSamePoint(PositionOf(read), PositionOf(point));
  EXPECT_EQ(DumpOf(read), DumpOf(point));

  // An older record: local values, then their patch numbers.
  KORTOVBytes older = bytes;
  const std::size_t header = record.start - 21;
  const uint32_t patches[2] = {1, 1};
  const auto* patchBytes = reinterpret_cast<const unsigned char*>(patches);
  older.insert(older.begin() + static_cast<long>(record.start + record.length), patchBytes, patchBytes + 8);
  KORTOVPatchU32(older, header + 12, KORTOVReadU32(older, header + 12) + 8);
  const unsigned long container = KORTOVStreamLayout(bytes).container;
  KORTOVPatchU32(older, container + 8, KORTOVReadU32(older, container + 8) + 8);
  KORRootContainerTOV* olderCopy = ReadBack(older, error);
  ASSERT_EQ(error, 0u);
  auto* olderRead = Found<KORPointOnSurface>(olderCopy, point);
  ASSERT_NE(olderRead, nullptr);
  ExpectParams(olderRead, 2.5, -0.75);

  // A record without its surface is refused.
  KORTOVBytes corrupt = bytes;
  PatchAt<uint32_t>(corrupt, record.start, 0);
  EXPECT_EQ(KORRaisedBy([&] { ReadBack(corrupt, error); }).key, "GeoObIntInvalidParameterValue");
}
