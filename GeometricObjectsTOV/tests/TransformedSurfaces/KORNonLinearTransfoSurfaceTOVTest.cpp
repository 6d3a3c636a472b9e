#include "Support/KORTransformedSurfaceTestFixture.h"

#include "KORCloneManager.h"
#include "KORMath3x3Matrix.h"
#include "KORMathFunctionXY.h"
#include "KORMathNonLinearTransformation.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORNonLinearTransfoSurface.h"
#include "KORNonLinearTransfoSurfaceTOV.h"
#include "KORTransfoManager.h"

#include <cstring>
#include <memory>

namespace
{
class KORNonLinearTransfoSurfaceTOVTest : public KORTransformedSurfaceTest
{
protected:
  // A bending of radius 4, the twist of centre (0.5, 0.5) and rate 0.3 and the identity.
  static std::unique_ptr<KORMathNonLinearTransformation> Bending()
  {
    const double radius = 4.0;
    return std::unique_ptr<KORMathNonLinearTransformation>(
      CreateMathNonLinearTransformation(KORMathNonLinearTransfoBending, &radius, nullptr, nullptr));
  }
  static std::unique_ptr<KORMathNonLinearTransformation> Twist()
  {
    const double coefficients[3] = {0.5, 0.5, 0.3};
    return std::unique_ptr<KORMathNonLinearTransformation>(
      CreateMathNonLinearTransformation(KORMathNonLinearTransfoTwist, coefficients, nullptr, nullptr));
  }

  KORNonLinearTransfoSurface* NonLinear(const KORMathNonLinearTransformation& iT, KORSurface* iReference,
                                        KORRootContainerTOV* iRoot = nullptr)
  {
    std::unique_ptr<KORMathNonLinearTransformation> t(iT.Duplicate());
    return (iRoot ? iRoot : _root)->GetFactory()->CreateNonLinearTransfoSurface(*t, iReference);
  }
  static KORNonLinearTransfoSurfaceTOV* Impl(const KORBaseUnknown* iSurface)
  {
    return KORImplOf<KORNonLinearTransfoSurfaceTOV>(iSurface);
  }
};

// The record of a surface in written bytes (after its 21-byte header), 0 when absent.
unsigned long NonLinearRecordOf(const KORTOVBytes& iBytes, unsigned long iTag)
{
  const KORTOVStreamLayout layout(iBytes);
  for (unsigned long start : layout.records)
    if (KORTOVReadU32(iBytes, start) == iTag)
      return start + 21;
  return 0;
}
} // namespace

TEST_F(KORNonLinearTransfoSurfaceTOVTest, TheIdentityGivesTheReferenceItself)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORNonLinearTransfoSurface* surface = NonLinear(KORMathNonLinearTransformation(), curved->Interface());
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(Impl(surface)->GetType(), 245);
  for (const auto& [u, v] : Samples())
  {
    const KORSurfaceSample reference = KORSurfaceEvalAt(curved->Interface(), u, v);
    const KORSurfaceSample image = KORSurfaceEvalAt(surface, u, v);
    KORExpectNearPoint(image.point, reference.point, 1e-14);
    KORExpectNearVector(image.du, reference.du, 1e-14);
    KORExpectNearVector(image.dv, reference.dv, 1e-14);
    KORExpectNearVector(KORMathVector(image.normal), KORMathVector(reference.normal), 1e-14);
    KORExpectNearVector(image.duu, reference.duu, 1e-6);
    KORExpectNearVector(image.duv, reference.duv, 1e-6);
    KORExpectNearVector(image.dvv, reference.dvv, 1e-6);
  }
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, PointsAreMappedAndDerivativesAreThoseOfTheMappedSurface)
{
  KORTestPolySurfaceTOV* curved = Curved();
  for (const auto& transformation : {Bending(), Twist()})
  {
    ASSERT_NE(transformation, nullptr);
    KORNonLinearTransfoSurface* surface = NonLinear(*transformation, curved->Interface());
    const double h = 1e-5;
    for (const auto& [u, v] : Samples())
    {
      const KORSurfaceSample image = KORSurfaceEvalAt(surface, u, v);
      KORExpectNearPoint(image.point, transformation->Apply(KORSurfaceEvalAt(curved->Interface(), u, v).point), 1e-14);
      // Central differences of the points and of the first derivatives of the surface itself.
      const KORSurfaceSample uPlus = KORSurfaceEvalAt(surface, u + h, v);
      const KORSurfaceSample uMinus = KORSurfaceEvalAt(surface, u - h, v);
      const KORSurfaceSample vPlus = KORSurfaceEvalAt(surface, u, v + h);
      const KORSurfaceSample vMinus = KORSurfaceEvalAt(surface, u, v - h);
      KORExpectNearVector(image.du, (uPlus.point - uMinus.point) / (2.0 * h), 1e-8);
      KORExpectNearVector(image.dv, (vPlus.point - vMinus.point) / (2.0 * h), 1e-8);
      KORExpectNearVector(image.duu, (uPlus.du - uMinus.du) / (2.0 * h), 1e-5);
      KORExpectNearVector(image.duv, (vPlus.du - vMinus.du) / (2.0 * h), 1e-5);
      KORExpectNearVector(image.dvv, (vPlus.dv - vMinus.dv) / (2.0 * h), 1e-5);
      const KORMathVector normal = image.du ^ image.dv;
      KORExpectNearVector(KORMathVector(image.normal), normal / normal.Norm(), 1e-12);
    }
    // The patch equations give the points too.
    const KORSurfaceTOV::EquationLock lock(*Impl(surface));
    const KORMathFunctionXY* f[3] = {};
    surface->GetEquation(2, 2, f[0], f[1], f[2]);
    ASSERT_TRUE(f[0] && f[1] && f[2]);
    KORSurParam param;
    surface->CreateParam(0.5, 2, 0.25, 2, param);
    KORMathPoint point;
    surface->EvalPoint(param, point);
    KORExpectNearPoint(KORMathPoint(f[0]->Eval(0.5, 0.25), f[1]->Eval(0.5, 0.25), f[2]->Eval(0.5, 0.25)), point,
                       1e-13);
  }
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, SecondDerivativesLockTheSurfaceOnlyForTheirEvaluation)
{
  KORTestPolySurfaceTOV* curved = Curved();
  KORNonLinearTransfoSurface* surface = NonLinear(*Bending(), curved->Interface());
  KORSurParam param;
  surface->CreateParam(1.5, 0.5, param);
  KORMathVector duu;
  KORMathVector duv;
  KORMathVector dvv;
  surface->EvalSecondDeriv(param, duu, duv, dvv);
  EXPECT_EQ(Impl(surface)->GetUseCount(), 0);
  EXPECT_EQ(curved->GetUseCount(), 0);
  EXPECT_TRUE(Impl(surface)->IsEquationComputed(2, 2));
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, MovesAndCopiesCarryThePoints)
{
  KORPlane* plane = Plane();
  KORNonLinearTransfoSurface* surface = NonLinear(*Bending(), plane);
  const KORMathTransformation translation(KORMathVector(1.0, -2.0, 0.5));
  const KORMathTransformation shear(KORMath3x3Matrix(1.0, 0.5, 0.0, 0.2, 1.0, 0.0, 0.0, -0.3, 2.0),
                                    KORMathVector(1.0, -2.0, 0.5));
  const struct
  {
    KORMathTransformation move;
    KORTransfoManager::KORTransfoManagerType type;
  } cases[] = {{translation, KORTransfoManager::KORTransfoReplaceAll},
               {shear, KORTransfoManager::KORTransfoReplaceAll},
               {shear, KORTransfoManager::KORTransfoDuplicateAll}};
  for (const auto& c : cases)
  {
    std::vector<KORMathPoint> before;
    for (const auto& [u, v] : Samples())
      before.push_back(KORSurfaceEvalAt(surface, u, v).point);
    KORTransfoManager manager(c.move, Factory(), c.type);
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
      KORExpectNearPoint(KORSurfaceEvalAt(image, mapped.GetX(), mapped.GetY()).point, c.move.Apply(before[k]), 1e-9);
      if (image != surface)
      {
        EXPECT_EQ(KORSurfaceEvalAt(surface, u, v).point, before[k]);
      }
      ++k;
    }
    surface = dynamic_cast<KORNonLinearTransfoSurface*>(image);
    ASSERT_NE(surface, nullptr);
  }

  // A copy into another factory refers to the reference's image there.
  KORRootContainerTOV* other = Root();
  KORCloneManager manager(other->GetFactory(), KORCloneManager::KORCloneDuplicateAll);
  manager.Add(surface, nullptr);
  manager.Run();
  auto* copy = dynamic_cast<KORNonLinearTransfoSurface*>(manager.ReadImage(surface));
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetReference(), nullptr);
  EXPECT_EQ(copy->GetReference()->GetContainer(), other->GetFactory());
  for (const auto& [u, v] : Samples())
    KORExpectNearPoint(KORSurfaceEvalAt(copy, u, v).point, KORSurfaceEvalAt(surface, u, v).point, 1e-12);
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, TheRecordOfABendingAndItsRoundTrip)
{
  KORPlane* plane = Plane();
  KORNonLinearTransfoSurface* surface = NonLinear(*Bending(), plane);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const unsigned long record = NonLinearRecordOf(bytes, Impl(surface)->GetPersistentTag());
  ASSERT_NE(record, 0u);
  const KORTOVBytes expected = KORTOVByteImage()
                                 .U32(1)
                                 .U32(KORTOVObject::GetImpl(plane)->GetPersistentTag())
                                 .F64(-1.0)
                                 .F64(0.0)
                                 .F64(2.0)
                                 .F64(3.0)
                                 .U32(1)
                                 .U32(1)
                                 .U32(1)
                                 .U32(1)
                                 .F64(KORPI)
                                 .U16(1)
                                 .U32(1)
                                 .F64(4.0)
                                 .U16(0)
                                 .U16(0)
                                 .Bytes();
  EXPECT_EQ(KORTOVBytes(bytes.begin() + static_cast<long>(record),
                        bytes.begin() + static_cast<long>(record + expected.size())),
            expected);

  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = ReadBack<KORNonLinearTransfoSurface>(copy, surface);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(KORSurfaceDumpOf(read).substr(0, 60), KORSurfaceDumpOf(surface).substr(0, 60));
  for (const auto& [u, v] : Samples())
    EXPECT_EQ(KORSurfaceEvalAt(read, u, v).point, KORSurfaceEvalAt(surface, u, v).point);
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, AnIdentityIsWrittenWithoutTransformationAndReadsBackAsTheReference)
{
  KORPlane* plane = Plane();
  KORNonLinearTransfoSurface* surface = NonLinear(KORMathNonLinearTransformation(), plane);
  const KORTOVBytes bytes = KORTOVWriteRoot(_root);
  const unsigned long record = NonLinearRecordOf(bytes, Impl(surface)->GetPersistentTag());
  ASSERT_NE(record, 0u);
  EXPECT_EQ(bytes[record + 64], 0);
  EXPECT_EQ(bytes[record + 65], 0);
  KORRootContainerTOV* copy = Root();
  ASSERT_EQ(KORTOVReadError(copy, bytes), 0u);
  auto* read = ReadBack<KORNonLinearTransfoSurface>(copy, surface);
  ASSERT_NE(read, nullptr);
  KORMathNonLinearTransformation* transformation = nullptr;
  read->GetTransformation(transformation);
  EXPECT_EQ(transformation, nullptr);
  for (const auto& [u, v] : Samples())
    EXPECT_EQ(KORSurfaceEvalAt(read, u, v).point, KORSurfaceEvalAt(plane, u, v).point);
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, CorruptRecordsAreRefused)
{
  struct Case
  {
    const char* name;
    unsigned long offset;
    std::vector<unsigned char> bytes;
  };
  const Case cases[] = {
    {"no linked object", 0, {0, 0, 0, 0}},
    {"unknown type code", 64, {7, 0}},
    {"wrong coefficient count", 66, {2, 0, 0, 0}},
    {"right map flag 5", 78, {5, 0}},
  };
  for (const Case& c : cases)
  {
    KORRootContainerTOV* source = Root();
    KORNonLinearTransfoSurface* surface = NonLinear(*Bending(), Plane(source), source);
    KORTOVBytes bytes = KORTOVWriteRoot(source);
    const unsigned long record = NonLinearRecordOf(bytes, Impl(surface)->GetPersistentTag());
    ASSERT_NE(record, 0u);
    std::memcpy(&bytes[record + c.offset], c.bytes.data(), c.bytes.size());
    KORRootContainerTOV* copy = Root();
    const KORRaised raised = KORRaisedBy([&] { KORTOVReadError(copy, bytes); });
    EXPECT_EQ(raised.key, "GeoObIntInvalidParameterValue") << c.name;
  }
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, TheDumpListsTheTransformation)
{
  KORPlane* plane = Plane();
  KORNonLinearTransfoSurface* surface = NonLinear(*Bending(), plane);
  const std::string tag = std::to_string(KORTOVObject::GetImpl(plane)->GetPersistentTag());
  const std::string dump = KORSurfaceDumpOf(surface);
  const std::string head = " Dump NonLinearTransfoSurface values : \n"
                           " ----------------------------------- \n"
                           " Refers to Surface KORPlaneTOV " +
                           tag +
                           "\n"
                           " Transformation type Bending\n"
                           " U   = [ -1 , 2 ]\n"
                           " V   = [ 0 , 3 ]\n"
                           " IU  = [ 1 , 1 ]\n"
                           " IV  = [ 1 , 1 ]\n"
                           " Dump coefficients : \n";
  EXPECT_EQ(dump.substr(0, head.size()), head);
  EXPECT_NE(dump.find("   Coef [0] = 4\n"), std::string::npos);
}

TEST_F(KORNonLinearTransfoSurfaceTOVTest, MovedWithItsReferenceTheSurfaceStillMovesOnce)
{
  KORPlane* plane = Plane();
  KORNonLinearTransfoSurface* surface = NonLinear(*Twist(), plane);
  std::vector<KORMathPoint> before;
  for (const auto& [u, v] : Samples())
    before.push_back(KORSurfaceEvalAt(surface, u, v).point);
  const KORMathTransformation translation(KORMathVector(1.0, -2.0, 0.5));
  KORTransfoManager manager(translation, Factory(), KORTransfoManager::KORTransfoReplaceAll);
  manager.Add(plane, nullptr);
  manager.Add(surface, nullptr);
  manager.Run();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  manager.ComputeUV(surface, image, map);
  ASSERT_EQ(image, surface);
  EXPECT_EQ(map, nullptr);
  std::size_t k = 0;
  for (const auto& [u, v] : Samples())
    KORExpectNearPoint(KORSurfaceEvalAt(surface, u, v).point, translation.Apply(before[k++]), 1e-12);
  // The transformation became M after T after M^-1.
  KORMathNonLinearTransformation* transformation = nullptr;
  surface->GetTransformation(transformation);
  ASSERT_NE(transformation, nullptr);
  ASSERT_NE(transformation->GetRightTransformation(), nullptr);
  ASSERT_NE(transformation->GetLeftTransformation(), nullptr);
  KORMathVector shift;
  transformation->GetRightTransformation()->GetVector(shift);
  KORExpectNearVector(shift, KORMathVector(-1.0, 2.0, -0.5), 1e-15);
}
