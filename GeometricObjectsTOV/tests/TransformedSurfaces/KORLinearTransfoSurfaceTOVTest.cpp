#include "Support/KORTransformedSurfaceTestFixture.h"

#include "KORCloneManager.h"
#include "KORLinearTransfoSurface.h"
#include "KORLinearTransfoSurfaceTOV.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMath3x3Matrix.h"
#include "KORMathBox.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathLine.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORRawCollint.h"
#include "KORTransfoManager.h"

#include <cstring>
#include <limits>

namespace
{
// A general affine map (not a similitude).
const KORMathTransformation kShear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.2, 1.0, 0.0, 0.0, -0.3, 2.0),
                                   KORMathVector(1.0, -2.0, 0.5));
// A rotation and scaling about a point.
const KORMathTransformation kSimilitude =
  KORMathTransformation(KORMathPoint(1.0, 0.0, 0.0), 2.0) *
  KORMathTransformation(0.7, KORMathLine(KORMathPoint(0.0, 1.0, 0.0), KORMathVector(1.0, 2.0, 3.0)));

class KORLinearTransfoSurfaceTOVTest : public KORTransformedSurfaceTest
{
protected:
  KORLinearTransfoSurface* Linear(const KORMathTransformation& iT, KORSurface* iReference)
  {
    KORMathTransformation t = iT;
    return Factory()->CreateLinearTransfoSurface(t, iReference);
  }
  static KORLinearTransfoSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORLinearTransfoSurfaceTOV>(iSurface);
  }
  static const KORMathTransformation& MapOf(const KORLinearTransfoSurface* iSurface)
  {
    return Impl(iSurface)->GetData().transformation;
  }

  // Every sampled point of iImage is iT of iReference's point at the same parameter.
  static void ExpectImageOf(const KORSurface* iImage, const KORSurface* iReference, const KORMathTransformation& iT)
  {
    for (const auto& [u, v] : Samples())
    {
      KORSurParam param;
      iReference->CreateParam(u, v, param);
      KORMathPoint expected;
      iReference->EvalPoint(param, expected);
      KORSurParam imageParam;
      iImage->CreateParam(u, v, imageParam);
      KORMathPoint actual;
      iImage->EvalPoint(imageParam, actual);
      KORExpectNearPoint(actual, iT.Apply(expected), 1e-12);
    }
  }
};
} // namespace

TEST_F(KORLinearTransfoSurfaceTOVTest, PointsAndDerivativesAreTheMappedOnesOfTheReference)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* surface = Linear(kShear, curved->Interface());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Impl(surface)->GetType(), 246);
  EXPECT_EQ(surface->GetReference(), curved->Interface());
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample reference = KORSurfaceEvalAt(curved->Interface(), u, v);
    const KORSurfaceSample image = KORSurfaceEvalAt(surface, u, v);
    KORExpectNearPoint(image.point, kShear.Apply(reference.point), 1e-12);
    const std::pair<KORMathVector, KORMathVector> derivatives[] = {
      {image.du, reference.du},     {image.dv, reference.dv},     {image.duu, reference.duu},
      {image.duv, reference.duv},   {image.dvv, reference.dvv},   {image.duuu, reference.duuu},
      {image.duuv, reference.duuv}, {image.duvv, reference.duvv}, {image.dvvv, reference.dvvv}};
    for (const auto& [actual, original] : derivatives)
      KORExpectNearVector(actual, kShear.Apply(original), 1e-12);
    const KORMathVector normal = kShear.Apply(reference.du) ^ kShear.Apply(reference.dv);
    KORExpectNearVector(KORMathVector(image.normal), normal / normal.Norm(), 1e-12);
  }

  // The parameterisation is the reference's: patches, knots, limits.
  long nbU = 0;
  long nbV = 0;
  surface->GetNumberOfComponent(nbU, nbV);
  EXPECT_EQ(nbU, 3);
  EXPECT_EQ(nbV, 2);
  EXPECT_EQ(surface->GetKnotVectorU(), curved->GetKnotVectorU());
  KORSurParam start;
  KORSurParam referenceStart;
  surface->GetStartLimit(start);
  curved->GetStartLimit(referenceStart);
  EXPECT_EQ(start.GetParamDataU().localParam, referenceStart.GetParamDataU().localParam);
  EXPECT_EQ(start.GetPatchNumberV(), referenceStart.GetPatchNumberV());
  EXPECT_EQ(start.GetReference(), surface->GetParamReference());
  KORSurParam end;
  surface->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 3.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), 1.0);
}

TEST_F(KORLinearTransfoSurfaceTOVTest, AMirrorReversesTheNormal)
{
  KORTestPolySurfaceTOV* curved = Curved();
  const KORMathTransformation mirror(KORMath3x3Matrix(-1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0), KORMathVector());
  KORLinearTransfoSurface* surface = Linear(mirror, curved->Interface());
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample reference = KORSurfaceEvalAt(curved->Interface(), u, v);
    const KORSurfaceSample image = KORSurfaceEvalAt(surface, u, v);
    KORExpectNearVector(KORMathVector(image.normal), -1.0 * mirror.Apply(KORMathVector(reference.normal)), 1e-12);
  }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, SettingOnALinearSurfaceComposesTheMaps)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* first = Linear(kShear, curved->Interface());
  KORLinearTransfoSurface* second = Linear(kSimilitude, first);
  EXPECT_EQ(second->GetReference(), curved->Interface());
  ExpectImageOf(second, first, kSimilitude);
  ExpectImageOf(second, curved->Interface(), kSimilitude * kShear);

  // Through the interface (a modification): the new map replaces the old one.
  KORMathTransformation translation(KORMathVector(0.0, 0.0, 5.0));
  second->Set(translation, curved->Interface());
  ExpectImageOf(second, curved->Interface(), translation);
  KORMathTransformation* stored = nullptr;
  second->GetTransformation(stored);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(*stored, translation);
}

TEST_F(KORLinearTransfoSurfaceTOVTest, PatchEquationsAndBoxesFollowTheImage)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* surface = Linear(kShear, curved->Interface());
  long offU = -1;
  long nbU = 0;
  long offV = -1;
  long nbV = 0;
  long nbAux = -1;
  Impl(surface)->GetEquationsSize(offU, nbU, offV, nbV, nbAux);
  EXPECT_EQ((std::vector<long>{offU, nbU, offV, nbV, nbAux}), (std::vector<long>{0, 3, 0, 2, 0}));

  surface->Lock();
  EXPECT_EQ(curved->GetUseCount(), 1) << "the reference is locked with the surface";
  for (long iu = 1; iu <= 3; ++iu)
    for (long iv = 1; iv <= 2; ++iv)
    {
      const KORMathFunctionXY* f[3] = {};
      surface->GetEquation(iu, iv, f[0], f[1], f[2]);
      ASSERT_TRUE(f[0] && f[1] && f[2]);
      KORSurParam param;
      surface->CreateParam(0.25, iu, 0.3, iv, param);
      KORMathPoint point;
      KORMathVector du;
      KORMathVector dv;
      surface->EvalPoint(param, point);
      surface->EvalFirstDeriv(param, du, dv);
      KORExpectNearPoint(KORMathPoint(f[0]->Eval(0.25, 0.3), f[1]->Eval(0.25, 0.3), f[2]->Eval(0.25, 0.3)), point,
                         1e-12);
      KORExpectNearVector(KORMathVector(f[0]->EvalFirstDerivX(0.25, 0.3), f[1]->EvalFirstDerivX(0.25, 0.3),
                                        f[2]->EvalFirstDerivX(0.25, 0.3)),
                          du, 1e-12);
      KORExpectNearVector(KORMathVector(f[0]->EvalFirstDerivY(0.25, 0.3), f[1]->EvalFirstDerivY(0.25, 0.3),
                                        f[2]->EvalFirstDerivY(0.25, 0.3)),
                          dv, 1e-12);
    }
  surface->Unlock();
  EXPECT_EQ(curved->GetUseCount(), 0);

  // Boxes hold the sampled points, also after the limits were narrowed below the reference's.
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.25, 1.5, 0.75, surface->GetParamReference());
  surface->SetLimits(limits);
  KORMathBox whole;
  surface->GetBoundingBox(whole);
  KORMathBox patch;
  surface->GetInternalMaxBoundingBox(2, 2, patch);
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
    {
      const double u = 0.5 + 0.1 * i;
      const double v = 0.25 + 0.05 * j;
      const KORMathPoint point = KORSurfaceEvalAt(surface, u, v).point;
      EXPECT_TRUE(whole.IsContaining(point)) << u << " " << v;
      if (u >= 1.0 && v >= 0.5)
      {
        EXPECT_TRUE(patch.IsContaining(point)) << u << " " << v;
      }
    }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, LimitsAreStoredAsTheyAreAndEmptyLimitsAreRefused)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* surface = Linear(kShear, curved->Interface());
  KORSurLimits wide;
  wide.SetExtremities(-5.0, -1.0, 8.0, 4.0, surface->GetParamReference());
  surface->SetLimits(wide);
  KORSurParam end;
  surface->GetEndLimit(end);
  EXPECT_DOUBLE_EQ(end.GetParamU(), 8.0);
  EXPECT_DOUBLE_EQ(end.GetParamV(), 4.0);

  KORSurLimits empty;
  empty.SetToEmpty();
  const KORRaised raised = KORRaisedBy([&] { surface->SetLimits(empty); });
  EXPECT_EQ(raised.id, 0x2000au);
  EXPECT_EQ(raised.text, "SetLimits");

  // A creation without reference leaves nothing behind.
  const long before = ObjectCount();
  KORMathTransformation t = kShear;
  EXPECT_EQ(KORRaisedBy([&] { Factory()->CreateLinearTransfoSurface(t, nullptr); }).id, 0x20001u);
  EXPECT_EQ(ObjectCount(), before);
}

TEST_F(KORLinearTransfoSurfaceTOVTest, MovesAndCopiesCarryThePoints)
{
  KORPlane* plane = Plane();
  KORLinearTransfoSurface* surface = Linear(kShear, plane);
  // A copy in the same factory: same reference, same map.
  {
    KORCloneManager manager(Factory(), KORCloneManager::KORCloneShareInvariant);
    manager.Add(surface, nullptr);
    manager.Run();
    auto* copy = dynamic_cast<KORLinearTransfoSurface*>(manager.ReadImage(surface));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetReference(), plane);
    ExpectImageOf(copy, surface, KORMathTransformation());
  }

  // Moved with its reference by a similitude, or alone by any affine map: M of the old points.
  for (const KORMathTransformation& move : {kSimilitude, kShear})
  {
    std::vector<KORMathPoint> before;
    for (const auto& [u, v] : Samples())
      before.push_back(KORSurfaceEvalAt(surface, u, v).point);
    KORTransfoManager manager(move, Factory(), KORTransfoManager::KORTransfoReplaceAll);
    manager.Add(surface, nullptr);
    manager.Run();
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    manager.ComputeUV(surface, image, map);
    ASSERT_NE(image, nullptr);
    std::size_t k = 0;
    for (const auto& [u, v] : Samples())
    {
      const KORMathPoint2D mapped = map ? map->Apply(KORMathPoint2D(u, v)) : KORMathPoint2D(u, v);
      KORExpectNearPoint(KORSurfaceEvalAt(image, mapped.GetX(), mapped.GetY()).point, move.Apply(before[k++]),
                         1e-9);
    }
    surface = dynamic_cast<KORLinearTransfoSurface*>(image);
    ASSERT_NE(surface, nullptr);
  }

  // A copy moved by an affine map leaves the source unchanged.
  KORLinearTransfoSurface* fresh = Linear(kShear, Plane());
  std::vector<KORMathPoint> freshPoints;
  for (const auto& [u, v] : Samples())
    freshPoints.push_back(KORSurfaceEvalAt(fresh, u, v).point);
  {
    KORTransfoManager manager(kShear, Factory(), KORTransfoManager::KORTransfoDuplicateAll);
    manager.Add(fresh, nullptr);
    manager.Run();
    KORSurface* image = nullptr;
    KORMathTransformation2D* map = nullptr;
    manager.ComputeUV(fresh, image, map);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image, fresh);
    std::size_t k = 0;
    for (const auto& [u, v] : Samples())
    {
      const KORMathPoint2D mapped = map ? map->Apply(KORMathPoint2D(u, v)) : KORMathPoint2D(u, v);
      KORExpectNearPoint(KORSurfaceEvalAt(image, mapped.GetX(), mapped.GetY()).point, kShear.Apply(freshPoints[k]),
                         1e-9);
      EXPECT_EQ(KORSurfaceEvalAt(fresh, u, v).point, freshPoints[k]);
      ++k;
    }
  }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, AnOffsetIsTheMappedOffsetOfTheReference)
{
  KORPlane* plane = Plane();
  const KORMathTransformation rotation(0.4, KORMathLine(KORMathPoint(0.0, 0.0, 1.0), KORMathVector(0.0, 1.0, 1.0)));
  KORLinearTransfoSurface* inner = Linear(kShear, plane);
  KORLinearTransfoSurface* surface = Linear(rotation, inner);
  KORSurLimits limits;
  surface->GetLimits(limits);
  KORMathTransformation2D* map = nullptr;
  KORSurface* offset = surface->CreateOffset(Factory(), 0.5, limits, map);
  auto* linear = dynamic_cast<KORLinearTransfoSurface*>(offset);
  ASSERT_NE(linear, nullptr);
  ASSERT_NE(linear->GetReference(), nullptr);
  EXPECT_NE(dynamic_cast<KORPlane*>(linear->GetReference()), nullptr) << "the chain is followed to the plane";
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample reference = KORSurfaceEvalAt(plane, u, v);
    const KORMathPoint expected =
      (rotation * kShear).Apply(reference.point + 0.5 * KORMathVector(reference.normal));
    KORExpectNearPoint(KORSurfaceEvalAt(offset, u, v).point, expected, 1e-9);
  }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, ARecordReadsBackWithTheCoefficientsInColumnOrder)
{
  KORPlane* plane = Plane();
  KORLinearTransfoSurface* surface = Linear(kShear, plane);
  KORSurLimits limits;
  limits.SetExtremities(-0.5, 0.5, 1.5, 2.5, surface->GetParamReference());
  surface->SetLimits(limits);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const KORTOVStreamLayout layout(bytes);
  const unsigned long tag = Impl(surface)->GetPersistentTag();
  unsigned long record = 0;
  for (unsigned long start : layout.records)
    if (KORTOVReadU32(bytes, start) == tag)
      record = start + 21;
  ASSERT_NE(record, 0u);
  EXPECT_EQ(KORTOVReadU32(bytes, record), 1u);
  EXPECT_EQ(KORTOVReadU32(bytes, record + 4), KORTOVObject::GetImpl(plane)->GetPersistentTag());
  double coefficients[12];
  kShear.GetCoef(coefficients);
  for (int i = 0; i < 12; ++i)
  {
    double written = 0.0;
    std::memcpy(&written, &bytes[record + 56 + 8 * static_cast<unsigned long>(i)], 8);
    EXPECT_EQ(written, coefficients[i]) << i;
  }

  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = ReadBack<KORLinearTransfoSurface>(copy, surface);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read), KORSurfaceDumpOf(surface));
  EXPECT_EQ(MapOf(read), kShear);
  for (const auto& [u, v] : Samples())
    EXPECT_EQ(KORSurfaceEvalAt(read, u, v).point, KORSurfaceEvalAt(surface, u, v).point);
}

TEST_F(KORLinearTransfoSurfaceTOVTest, RecordsWithoutReferenceOrWithNonFiniteValuesAreRefused)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (int corruption = 0; corruption < 2; ++corruption)
  {
    KORRootContainerTOV* source = Root();
    KORPlane* plane = Plane(source);
    KORMathTransformation t = kShear;
    KORLinearTransfoSurface* surface = source->GetFactory()->CreateLinearTransfoSurface(t, plane);
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const KORTOVStreamLayout layout(bytes);
    for (unsigned long start : layout.records)
      if (KORTOVReadU32(bytes, start) == Impl(surface)->GetPersistentTag())
      {
        if (corruption == 0)
          KORTOVPatchU32(bytes, start + 21, 0);
        else
          std::memcpy(&bytes[start + 21 + 56 + 8 * 9], &nan, 8);
      }
    KORRootContainerTOV* copy = Root();
    const KORRaised raised = KORRaisedBy([&] { KORTOVReadError(copy, bytes); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << corruption;
  }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, TheDumpAndTheLinkNameTheReference)
{
  KORPlane* plane = Plane();
  KORLinearTransfoSurface* surface = Linear(kShear, plane);
  const std::string tag = std::to_string(KORTOVObject::GetImpl(plane)->GetPersistentTag());
  EXPECT_EQ(KORSurfaceDumpOf(surface), " Dump LinearTransfoSurface values : \n"
                                       " -------------------------------- \n"
                                       " Refers to Surface KORPlaneTOV " +
                                         tag +
                                         "\n"
                                         " U   = [ -1 , 2 ]\n"
                                         " V   = [ 0 , 3 ]\n"
                                         " IU  = [ 1 , 1 ]\n"
                                         " IV  = [ 1 , 1 ]\n");
  KORListPtrKORITOVObject links;
  KORRawCollint kinds;
  KORListValKORString names;
  Impl(surface)->GetLinksTOV(links, KORTOVLinkType(0), &kinds, &names);
  ASSERT_EQ(links.Size(), 1);
  EXPECT_EQ(links[1], plane);
  EXPECT_EQ(kinds[1], 0);
  EXPECT_EQ(std::string(names[1].CastToCharPtr()), "LinearTransfoSurface");
}

TEST_F(KORLinearTransfoSurfaceTOVTest, TheReferenceIsHeldByOneUseUntilTheSurfaceLeaves)
{
  KORPlane* plane = Plane();
  KORPlane* other = Plane();
  const auto uses = [](const KORBaseUnknown* iObject) { return KORTOVObject::GetImpl(iObject)->KORTOVObject::GetUseCount(); };
  const unsigned long initial = uses(plane);
  KORLinearTransfoSurface* surface = Linear(kShear, plane);
  EXPECT_EQ(uses(plane), initial + 1);
  KORMathTransformation t = kShear;
  surface->Set(t, other);
  EXPECT_EQ(uses(plane), initial);
  EXPECT_EQ(uses(other), initial + 1);
  // Clear gives the use back once, however often it runs.
  Impl(surface)->Clear();
  Impl(surface)->Clear();
  EXPECT_EQ(uses(other), initial);
  EXPECT_EQ(surface->GetReference(), other);
}

TEST_F(KORLinearTransfoSurfaceTOVTest, MovedWithItsReferenceTheSurfaceStillMovesOnce)
{
  KORPlane* plane = Plane();
  KORLinearTransfoSurface* surface = Linear(kShear, plane);
  std::vector<KORMathPoint> before;
  for (const auto& [u, v] : Samples())
    before.push_back(KORSurfaceEvalAt(surface, u, v).point);
  const KORMathPoint planePoint = KORSurfaceEvalAt(plane, 0.5, 0.5).point;
  KORTransfoManager manager(kSimilitude, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(plane, nullptr);
  manager.Add(surface, nullptr);
  manager.Run();
  KORExpectNearPoint(KORSurfaceEvalAt(plane, 0.5, 0.5).point, kSimilitude.Apply(planePoint), 1e-9);
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(surface, image, map);
  ASSERT_EQ(image, surface);
  std::size_t k = 0;
  for (const auto& [u, v] : Samples())
  {
    const KORMathPoint2D mapped = map ? map->Apply(KORMathPoint2D(u, v)) : KORMathPoint2D(u, v);
    KORExpectNearPoint(KORSurfaceEvalAt(image, mapped.GetX(), mapped.GetY()).point, kSimilitude.Apply(before[k++]),
                       1e-9);
  }
}

TEST_F(KORLinearTransfoSurfaceTOVTest, IsoCurvesAndGridsAreTakenOnTheImage)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* surface = Linear(kShear, curved->Interface());
  KORSurLimits limits;
  limits.SetExtremities(0.5, 0.25, 2.5, 0.75, surface->GetParamReference());
  surface->SetLimits(limits);

  // Iso-parameter 1 keeps u: from (1.5, v low) to (1.5, v high), a curve of this surface.
  KORSurParam through;
  surface->CreateParam(1.5, 0.6, through);
  KORCurve* iso = surface->ExtractIsoParametricCurve(KORIsoParameterU, through, Factory());
  ASSERT_NE(iso, nullptr);
  KORCrvParam start;
  KORCrvParam end;
  iso->GetStartLimit(start);
  iso->GetEndLimit(end);
  KORExpectNearPoint(KOREvalAt(iso, start.GetParam()).point, KORSurfaceEvalAt(surface, 1.5, 0.25).point, 1e-12);
  KORExpectNearPoint(KOREvalAt(iso, end.GetParam()).point, KORSurfaceEvalAt(surface, 1.5, 0.75).point, 1e-12);

  // A 3 x 2 grid over the limits: node (i, j) at the even steps, first derivatives two per node.
  KORMathGridOfPoints points(3, 2);
  KORMathGridOfVectors first(3, 4);
  surface->Eval(limits, 3, &points, &first, nullptr);
  for (long i = 0; i < 3; ++i)
    for (long j = 0; j < 2; ++j)
    {
      const KORSurfaceSample sample = KORSurfaceEvalAt(surface, 0.5 + 1.0 * static_cast<double>(i),
                                                       0.25 + 0.5 * static_cast<double>(j));
      KORExpectNearPoint(points.GetPoint(i, j), sample.point, 1e-12);
      const long node = i + 3 * j;
      KORExpectNearVector(first.GetVector((2 * node) / 4, (2 * node) % 4), sample.du, 1e-12);
      KORExpectNearVector(first.GetVector((2 * node + 1) / 4, (2 * node + 1) % 4), sample.dv, 1e-12);
    }
}

// The reference is not a subscriber's support: when it drops its equations, the transformed ones
// built on them must stay usable.
TEST_F(KORLinearTransfoSurfaceTOVTest, CachedEquationsOutliveTheReferenceEquations)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORLinearTransfoSurface* linear = Linear(kShear, curved->Interface());
  KORMathNonLinearTransformation identity;
  KORNonLinearTransfoSurface* nonLinear = Factory()->CreateNonLinearTransfoSurface(identity, curved->Interface());
  for (KORSurface* surface : std::vector<KORSurface*>{linear, nonLinear})
  {
    const KORMathFunctionXY* f[3] = {};
    {
      const KORSurfaceTOV::EquationLock lock(*KORImplOf<KORSurfaceTOV>(surface));
      surface->GetEquation(1, 1, f[0], f[1], f[2]);
      ASSERT_TRUE(f[0] && f[1] && f[2]);
    }
    const double before = f[2]->Eval(0.5, 0.5);
    curved->IsModified();
    const KORSurfaceTOV::EquationLock lock(*KORImplOf<KORSurfaceTOV>(surface));
    const KORMathFunctionXY* again[3] = {};
    surface->GetEquation(1, 1, again[0], again[1], again[2]);
    ASSERT_EQ(again[2], f[2]);
    EXPECT_EQ(again[2]->Eval(0.5, 0.5), before);
  }
}
