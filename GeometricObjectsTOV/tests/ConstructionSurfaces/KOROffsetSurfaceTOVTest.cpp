#include "Support/KOROffsetSurfaceTestFixture.h"

#include "KORCylinder.h"
#include "KORLinearTransfoSurface.h"
#include "KORLine.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMath3x3Matrix.h"
#include "KORMathBox.h"
#include "KORMathLine.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KOROffsetSurface.h"
#include "KOROffsetSurfaceTOV.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORProcOffsetSurface.h"
#include "KORRawCollint.h"
#include "KORTorus.h"
#include "KORTransfoManager.h"

#include <cmath>
#include <string>

namespace
{
class KOROffsetSurfaceTOVTest : public KOROffsetSurfaceTest
{
protected:
  KOROffsetSurface* Offset(double iOffset, KORSurface* iReference, KORGeoFactory* iFactory = nullptr)
  {
    KORSurLimits limits;
    iReference->GetLimits(limits);
    return (iFactory ? iFactory : Factory())->CreateOffsetSurface(iOffset, iReference, limits);
  }
  static KOROffsetSurfaceTOV* Impl(const KORBaseUnknown* iSurface) { return KORImplOf<KOROffsetSurfaceTOV>(iSurface); }

  // A cylinder of radius 2 about the z axis over the angles [0, pi] and heights [0, 4].
  KORCylinder* Cylinder()
  {
    return Factory()->CreateCylinder(KORMathAxis(), 2.0, 0.0, 4.0, 0.0, KORPI);
  }

  // Every sampled point of iOffset is the point of iReference at the same parameter moved by iDistance
  // along the reference's unit normal.
  static void ExpectOffsetOf(const KORSurface* iOffset, const KORSurface* iReference, double iDistance,
                             const std::vector<std::pair<double, double>>& iSamples)
  {
    for (const auto& [u, v] : iSamples)
    {
      const KORSurfaceSample base = KORSurfaceEvalAt(iReference, u, v);
      const KORSurfaceSample moved = KORSurfaceEvalAt(iOffset, u, v);
      KORExpectNearVector(moved.point - base.point, iDistance * KORMathVector(base.normal), 1e-12);
    }
  }
};

const std::vector<std::pair<double, double>> kOffsetCanonicalSamples = {{0.3, 0.5}, {1.0, 1.0}, {2.5, 0.2}};
} // namespace

TEST_F(KOROffsetSurfaceTOVTest, TheKindFollowsTheSurfaceThatTheReferenceBuilds)
{
  KORSphere* sphere = Sphere();
  const KORMathTransformation rotation(0.4, KORMathLine(KORMathPoint(0.0, 0.0, 1.0), KORMathVector(0.0, 1.0, 1.0)));
  KORMathTransformation t = rotation;
  KORLinearTransfoSurface* turned = Factory()->CreateLinearTransfoSurface(t, sphere);
  KORTestPolySurfaceTOV* curved = Curved();
  struct Case
  {
    KORSurface* reference;
    int kind;
    int representedType;
    const char* name;
    long created;
  };
  // The linear image of a sphere is offset as the image of the sphere's offset.
  const Case cases[] = {{Plane(), 5, 200, "Plane", 2},
                        {Cylinder(), 1, 201, "Cylinder", 2},
                        {turned, 2, 246, "Sphere", 3},
                        {curved->Interface(), 0, 215, "ProcOffsetSurface", 2}};
  for (const Case& c : cases)
  {
    const long before = ObjectCount();
    KOROffsetSurface* offset = Offset(0.5, c.reference);
    ASSERT_NE(offset, nullptr) << c.name;
    EXPECT_EQ(ObjectCount(), before + c.created) << "the offset and its represented surface";
    EXPECT_EQ(Impl(offset)->GetType(), 214);
    EXPECT_TRUE(offset->IsATypeOf(0x06080004u));
    EXPECT_EQ(Impl(offset)->GetKind(), c.kind) << c.name;
    EXPECT_EQ(offset->GetReference(), c.reference);
    EXPECT_EQ(offset->GetOffset(), 0.5);
    const KORSurface* represented = offset->GetGeometricRep();
    ASSERT_NE(represented, nullptr);
    EXPECT_EQ(KORTOVObject::GetImpl(represented)->GetType(), c.representedType) << c.name;
    EXPECT_EQ(KORSurfaceDumpOf(offset).substr(0, 26 + std::string(c.name).size()),
              std::string(" OffsetSurface of Type : ") + c.name + "\n")
      << c.name;
    ExpectOffsetOf(offset, c.reference, 0.5, c.kind == 0 ? Samples() : kOffsetCanonicalSamples);
  }
  // The offset of a sphere of radius 2 by 0.5 is the sphere of radius 2.5.
  KOROffsetSurface* round = Offset(0.5, sphere);
  for (const auto& [u, v] : kOffsetCanonicalSamples)
    EXPECT_NEAR((KORSurfaceEvalAt(round, u, v).point - Centre()).Norm(), 2.5, 1e-13);
}

TEST_F(KOROffsetSurfaceTOVTest, OffsetsOfOffsetsAreProceduralOffsetsOfTheFirstReference)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORSurLimits limits;
  curved->GetLimits(limits);
  KORProcOffsetSurface* proc = Factory()->CreateProcOffsetSurface(0.3, curved->Interface(), limits);
  KOROffsetSurface* onProc = Offset(0.2, proc);
  KOROffsetSurface* onOffset = Offset(0.2, Offset(0.3, curved->Interface()));
  for (KOROffsetSurface* offset : {onProc, onOffset})
  {
    EXPECT_EQ(Impl(offset)->GetKind(), 0);
    const auto* represented = dynamic_cast<const KORProcOffsetSurface*>(offset->GetGeometricRep());
    ASSERT_NE(represented, nullptr);
    EXPECT_EQ(represented->GetReference(), curved->Interface());
    EXPECT_DOUBLE_EQ(represented->GetOffset(), 0.5);
    for (const auto& [u, v] : Samples())
      KORExpectNearPoint(KORSurfaceEvalAt(offset, u, v).point, CurvedOffsetPoint(u, v, 0.5), 1e-13);
  }
}

TEST_F(KOROffsetSurfaceTOVTest, ARefusedReferenceLeavesNothingBehind)
{
  KORTestPolySurfaceTOV* curved = Curved();
  const auto uses = [](const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject)->KORTOVObject::GetUseCount(); };
  const unsigned long initial = uses(curved->Interface());
  const long before = ObjectCount();
  KORSurLimits beyond;
  beyond.SetExtremities(-1.0, 0.0, 3.0, 1.0, curved->GetParamReference());
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateOffsetSurface(0.5, curved->Interface(), beyond); }).key,
            "GeoObIntBadGeometry");
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateOffsetSurface(0.5, nullptr, beyond); }).id, 0x20001u);
  EXPECT_EQ(ObjectCount(), before);
  EXPECT_EQ(uses(curved->Interface()), initial);
}

TEST_F(KOROffsetSurfaceTOVTest, TheBaseForwardsToTheRepresentedSurfaceWithItsOwnParameters)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KOROffsetSurface* offset = Offset(0.4, curved->Interface());
  auto* represented = const_cast<KORSurface*>(offset->GetGeometricRep());
  long sizes[5] = {-1, -1, -1, -1, -1};
  Impl(offset)->GetEquationsSize(sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
  EXPECT_EQ((std::vector<long>(sizes, sizes + 5)), (std::vector<long>(5, 0)));

  // A parameter of the offset carries its own reference and evaluates like the represented surface's.
  for (const auto& [u, v] : Samples())
  {
    KORSurParam own;
    offset->CreateParam(u, v, own);
    EXPECT_EQ(own.GetReference(), offset->GetParamReference());
    EXPECT_NE(own.GetReference(), represented->GetParamReference());
    KORSurParam theirs;
    represented->CreateParam(u, v, theirs);
    EXPECT_EQ(KORSurfaceEvalAt(offset, own).point, KORSurfaceEvalAt(represented, theirs).point);
  }
  long nbU = 0;
  long nbV = 0;
  offset->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 3);
  EXPECT_EQ(offset->GetKnotVectorU(), curved->GetKnotVectorU());

  // Lock and Unlock go through to the represented surface and back.
  auto* representedImpl = KORImplOf<KORSurfaceTOV>(represented);
  const int32_t before = representedImpl->GetUseCount();
  offset->Lock();
  EXPECT_EQ(representedImpl->GetUseCount(), before + 1);
  const KORMathFunctionXY* f[3] = {};
  offset->GetEquation(1, 1, f[0], f[1], f[2]);
  EXPECT_NE(f[0], nullptr);
  offset->Unlock();
  EXPECT_EQ(representedImpl->GetUseCount(), before);

  // Two offset surfaces sharing a represented surface are confused; a curve never is.
  KORMathTransformation identity;
  KORMathTransformation2D map;
  KOROffsetSurface* twin = Offset(0.4, curved->Interface());
  EXPECT_EQ(offset->IsConfused(identity, represented, &map), 1);
  EXPECT_EQ(twin->IsConfused(identity, offset, &map), 0) << "each has its own procedural offset";
  KORTransfoManager manager(identity, Factory(), KORTransfoManager::KORTransfoShareInvariant);
  KORLine* line = Factory()->CreateLine(KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(1.0, 0.0, 0.0));
  EXPECT_EQ(offset->IsDeepConfused(manager, line), 0);

  // Clear gives back the reference's subscription and the represented surface's use, once.
  const auto uses = [](const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject)->KORTOVObject::GetUseCount(); };
  const unsigned long referenceUses = uses(curved->Interface());
  const unsigned long representedUses = uses(represented);
  Impl(twin)->Clear();
  Impl(offset)->Clear();
  Impl(offset)->Clear();
  EXPECT_EQ(uses(curved->Interface()), referenceUses - 2);
  EXPECT_EQ(uses(represented), representedUses - 1);
}

TEST_F(KOROffsetSurfaceTOVTest, ACanonicalOffsetKeepsItsRangeAndBoundsItsOwnLimits)
{
  KORCylinder* cylinder = Cylinder();
  KOROffsetSurface* offset = Offset(1.0, cylinder);
  ASSERT_EQ(Impl(offset)->GetKind(), 1);
  auto* represented = const_cast<KORSurface*>(offset->GetGeometricRep());
  KORSurLimits full;
  represented->GetLimits(full);
  double fullU[2] = {};
  double fullV[2] = {};
  full.GetExtremities(fullU[0], fullV[0], fullU[1], fullV[1]);

  // Half of the u range, a smaller v range.
  const double uMid = 0.5 * (fullU[0] + fullU[1]);
  KORSurLimits half;
  half.SetExtremities(fullU[0], 1.0, uMid, 3.0, offset->GetParamReference());
  offset->SetLimits(half);
  KORSurLimits after;
  represented->GetLimits(after);
  double afterU[2] = {};
  double afterV[2] = {};
  after.GetExtremities(afterU[0], afterV[0], afterU[1], afterV[1]);
  EXPECT_DOUBLE_EQ(afterU[0], fullU[0]);
  EXPECT_DOUBLE_EQ(afterU[1], fullU[1]);
  EXPECT_DOUBLE_EQ(afterV[0], 1.0);
  EXPECT_DOUBLE_EQ(afterV[1], 3.0);

  KORMathBox box;
  offset->GetBoundingBox(box);
  KORMathBox representedBox;
  represented->GetBoundingBox(representedBox);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 4; ++j)
      EXPECT_TRUE(box.IsContaining(KORSurfaceEvalAt(offset, fullU[0] + 0.1 * i * (uMid - fullU[0]), 1.0 + 0.5 * j)
                                     .point,
                                   1e-9));
  EXPECT_TRUE(representedBox.IsContaining(box, 1e-9));
  EXPECT_FALSE(box.IsContaining(KORSurfaceEvalAt(offset, 0.5 * (uMid + fullU[1]), 2.0).point, 1e-6))
    << "the rest of the represented range lies outside the offset's own limits";

  // An iso-v curve runs over the offset's own u range only.
  KORSurParam through;
  offset->CreateParam(uMid, 2.0, through);
  KORCurve* iso = offset->ExtractIsoParametricCurve(KORIsoParameterV, through, Factory());
  ASSERT_NE(iso, nullptr);
  KORCrvParam start;
  KORCrvParam end;
  iso->GetStartLimit(start);
  iso->GetEndLimit(end);
  const KORMathPoint ends[2] = {KOREvalAt(iso, start.GetParam()).point, KOREvalAt(iso, end.GetParam()).point};
  const KORMathPoint expected[2] = {KORSurfaceEvalAt(offset, fullU[0], 2.0).point,
                                    KORSurfaceEvalAt(offset, uMid, 2.0).point};
  const bool direct = (ends[0] - expected[0]).Norm() < 1e-9;
  KORExpectNearPoint(ends[direct ? 0 : 1], expected[0], 1e-9);
  KORExpectNearPoint(ends[direct ? 1 : 0], expected[1], 1e-9);
}

TEST_F(KOROffsetSurfaceTOVTest, MovesScaleTheOffsetAndRefuseOtherMaps)
{
  KORSphere* sphere = Sphere();
  KOROffsetSurface* offset = Offset(0.5, sphere);
  const KORMathTransformation scaling(KORMathPoint(0.0, 0.0, 0.0), 2.0);
  {
    KORTransfoManager manager(scaling, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(offset, nullptr);
    manager.Run();
  }
  EXPECT_DOUBLE_EQ(offset->GetOffset(), 1.0);
  const KORMathPoint centre = scaling.Apply(Centre());
  for (const auto& [u, v] : kOffsetCanonicalSamples)
  {
    KORSurParam param;
    offset->CreateParam(2.0 * u, 2.0 * v, param);
    KORMathPoint point;
    offset->EvalPoint(param, point);
    EXPECT_NEAR((point - centre).Norm(), 5.0, 1e-12);
  }

  // A mirror reverses the side: the offset value changes sign and the points are the mirrored ones.
  KORPlane* plane = Plane();
  KOROffsetSurface* flat = Offset(0.75, plane);
  std::vector<KORMathPoint> before;
  for (const auto& [u, v] : kOffsetCanonicalSamples)
    before.push_back(KORSurfaceEvalAt(flat, u, v).point);
  const KORMathTransformation mirror(KORMath3x3Matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, -1.0),
                                     KORMathVector(0.0, 0.0, 2.0));
  {
    KORTransfoManager manager(mirror, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(flat, nullptr);
    manager.Run();
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    manager.ComputeUV(flat, image, map);
    ASSERT_EQ(image, flat);
    EXPECT_DOUBLE_EQ(flat->GetOffset(), map ? flat->GetOffset() : -0.75);
    std::size_t k = 0;
    for (const auto& [u, v] : kOffsetCanonicalSamples)
    {
      const KORMathPoint2D mapped = map ? map->Apply(KORMathPoint2D(u, v)) : KORMathPoint2D(u, v);
      KORExpectNearPoint(KORSurfaceEvalAt(flat, mapped.GetX(), mapped.GetY()).point, mirror.Apply(before[k++]), 1e-12);
    }
    // Each point lies at the signed offset from the moved reference, along its normal.
    KORMathPoint origin;
    KORMathVector normal;
    auto* reference = dynamic_cast<KORPlane*>(flat->GetReference());
    ASSERT_NE(reference, nullptr);
    reference->GetNormal(origin, normal);
    for (const auto& [u, v] : kOffsetCanonicalSamples)
      EXPECT_NEAR((KORSurfaceEvalAt(flat, u, v).point - origin) * normal / normal.Norm(), flat->GetOffset(), 1e-12);
  }

  const KORMathTransformation stretch(KORMath3x3Matrix(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 3.0),
                                      KORMathVector());
  KORTransfoManager manager(stretch, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  const KORRaised raised = KORRaisedBy([&] { Impl(offset)->Move3D(manager); });
  EXPECT_EQ(raised.id, 0x20008u);
  EXPECT_EQ(raised.text, "KOROffsetSurfaceTOV::Move3D");
  // A copy under it is the linear image of the offset surface.
  KORGeometry* image = Impl(offset)->CloneAndMove3D(manager);
  ASSERT_NE(dynamic_cast<KORLinearTransfoSurface*>(image), nullptr);
}

TEST_F(KOROffsetSurfaceTOVTest, RecordsReadBackAndRecordsWithoutLimitsTakeTheReferences)
{
  KORPlane* plane = Plane();
  KOROffsetSurface* offset = Offset(0.75, plane);
  KORSurLimits limits;
  limits.SetExtremities(-0.5, 0.5, 1.5, 2.5, offset->GetParamReference());
  offset->SetLimits(limits);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const unsigned long record = RecordData(bytes, TagOf(offset));
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record), 2u);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 4), TagOf(offset->GetGeometricRep()));
  EXPECT_EQ(KORTOVReadU32(bytes, record + 8), TagOf(plane));
  EXPECT_EQ(DoubleAt(bytes, record + 12), 0.75);
  EXPECT_EQ(bytes[record + 20], 5);
  EXPECT_EQ(bytes[record + 21], 0);
  const double expected[4] = {-0.5, 1.5, 0.5, 2.5};
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(DoubleAt(bytes, record + 22 + 8 * static_cast<unsigned long>(k)), expected[k]) << k;

  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = ReadBack<KOROffsetSurface>(copy, offset);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(offset));
  for (const auto& [u, v] : kOffsetCanonicalSamples)
    EXPECT_EQ(KORSurfaceEvalAt(read, u, v).point, KORSurfaceEvalAt(offset, u, v).point);

  // Written before the limits were kept: the reference's limits.
  KORRootContainerTOV* old = Root();
  ASSERT_EQ(KORTOVReadError(old, ResizedRecord(bytes, TagOf(offset), -32)), 0u);
  auto* oldRead = ReadBack<KOROffsetSurface>(old, offset);
  ASSERT_NE(oldRead, nullptr);
  KORSurParam end;
  oldRead->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 2.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), 3.0);

  // One link only is refused.
  KORTOVBytes corrupt = bytes;
  KORTOVPatchU32(corrupt, record, 1);
  KORRootContainerTOV* refused = Root();
  EXPECT_EQ(KORRaisedBy([&] { KORTOVReadError(refused, corrupt); }).key, "GeoObIntInvalidParameterValue");
}

TEST_F(KOROffsetSurfaceTOVTest, TheDumpLinksAndCopiedPCurves)
{
  KORPlane* plane = Plane();
  KOROffsetSurface* offset = Offset(0.75, plane);
  const KORSurface* represented = offset->GetGeometricRep();
  EXPECT_EQ(KORSurfaceDumpOf(offset), " OffsetSurface of Type : Plane\n"
                                      " Limits of OffsetSurface : \n"
                                      " MinU = -1 / MaxU = 2\n"
                                      " MinV = 0 / MaxV = 3\n"
                                      " Refers to Surface KORPlaneTOV " +
                                        std::to_string(TagOf(represented)) +
                                        "\n"
                                        " Offset is 0.75\n"
                                        " Reference is KORPlaneTOV" +
                                        std::to_string(TagOf(plane)) + "\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(offset)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(links[1], plane);
  EXPECT_EQ(links[2], represented);
  EXPECT_EQ(kinds[1], 0);
  EXPECT_EQ(kinds[2], 1);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "Reference");
  EXPECT_EQ(std::string(names[2].CastToCharPtr()), "OffsetSurface");

  // A p-curve of the plane copied onto the offset keeps its (u, v) and lies on the offset.
  KORSurParam low;
  KORSurParam high;
  plane->CreateParam(-0.5, 0.5, low);
  plane->CreateParam(1.5, 2.5, high);
  KORPLine* line = Factory()->CreatePLine(low, high, plane);
  KORPCurve* copy = offset->CreatePCurve(line, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetSurface(), offset);
  for (double ratio : {0.0, 0.3, 1.0})
  {
    KORCrvParam start;
    KORCrvParam end;
    copy->GetStartLimit(start);
    copy->GetEndLimit(end);
    const double t = start.GetParam() + ratio * (end.GetParam() - start.GetParam());
    KORCrvParam param;
    copy->CreateParam(t, param);
    const KORSurParam uv = copy->EvalPointUV(param);
    EXPECT_NEAR(uv.GetParamU(), -0.5 + 2.0 * ratio, 1e-12);
    EXPECT_NEAR(uv.GetParamV(), 0.5 + 2.0 * ratio, 1e-12);
    KORExpectNearPoint(KOREvalAt(copy, t).point, KORSurfaceEvalAt(offset, uv.GetParamU(), uv.GetParamV()).point,
                       1e-12);
  }
}
