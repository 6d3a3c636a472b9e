#include "KORCircle.h"
#include "KORClassMacros.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathBox.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "TIE_KORLine.h"

#include <gtest/gtest.h>

// A test-only straight line: keeps its origin and direction, answers the other operations with fixed
// values.
class TestLineImpl : public KORBaseUnknown
{
  KORDeclareClass
public:
  static int alive;
  TestLineImpl() { ++alive; }
  ~TestLineImpl() override { --alive; }

  // Modeler object.
  void Completed(unsigned char, const char* const) {}
  short IsModifiable() const { return 1; }
  unsigned long GetUseCount() const { return 0; }
  unsigned long GetPersistentTag() const { return 7; }
  KORGeoFactory* GetContainer() const { return nullptr; }
  void SetMode(KORTOVMode) {}
  long IsExplicit() const { return 1; }
  int IsATypeOf(unsigned int) const { return 0; }
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const {}
  int Check() { return 0; }
  int PutAttribute(int, void*, int, int) { return 0; }
  long PutAttribute(KORTOVAttribute*) { return 0; }
  const void* GetAttribute(int, int&) const { return nullptr; }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const { return nullptr; }
  long ReleaseAttribute(KORTOVAttribute*) { return 0; }
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*&) const {}
  KORITOVObject* Clone(KORCloneManager&) const { return nullptr; }
  void GetAllLinks(KORListPtrKORGeometry&) const {}
  void SetExplicit() {}
  int DeleteAttribute(int) { return 0; }
  void DeleteAllAttribute() {}

  // Geometry.
  KORMathBox GetBoundingBox() const { return KORMathBox(); }
  void GetBoundingBox(KORMathBox&) const {}
  void Move3D(KORTransfoManager&) {}
  KORGeometry* CloneAndMove3D(KORTransfoManager&) { return nullptr; }
  unsigned char IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }
  void ApplyTransformation(const KORMathTransformation&) {}

  // Curve.
  void Eval(const KORCrvLimits&, long, KORMathSetOfPoints*&, KORMathSetOfVectors*&, KORMathSetOfVectors*&) const {}
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORMathPoint*, KORMathVector*, KORMathVector*,
            KORMathVector*) const
  {
  }
  void Eval(const KORCrvLimits&, long, const KORCrvEvalCommand&, KORCrvEvalResult&) const {}
  void Eval(const KORCrvParam&, const KORCrvEvalCommand&, KORCrvEvalLocal&) const {}
  KORCrvParam CreateParam(const double&) const { return KORCrvParam(); }
  KORCrvParam CreateParam(const double&, const long&) const { return KORCrvParam(); }
  void CreateParam(double, long, KORCrvParam&) const {}
  void CreateParam(double, KORCrvParam&) const {}
  const KORCrvParamReference* GetParamReference() const { return nullptr; }
  long GetNumberOfComponent() const { return 1; }
  const KORKnotVector* GetKnotVector() const { return nullptr; }
  KORCrvLimits GetLimits() const { return KORCrvLimits(); }
  void GetLimits(KORCrvLimits&) const {}
  KORCrvLimits GetMaxLimits() const { return KORCrvLimits(); }
  void GetMaxLimits(KORCrvLimits&) const {}
  KORCrvLimits GetInternalMaxLimits(long) const { return KORCrvLimits(); }
  void GetInternalMaxLimits(long, KORCrvLimits&) const {}
  KORCrvLimits GetInternalLimits(long) const { return KORCrvLimits(); }
  void GetInternalLimits(long, KORCrvLimits&) const {}
  KORCrvParam GetStartLimit() const { return KORCrvParam(); }
  void GetStartLimit(KORCrvParam&) const {}
  KORCrvParam GetEndLimit() const { return KORCrvParam(); }
  void GetEndLimit(KORCrvParam&) const {}
  void SetLimits(const KORCrvLimits&) {}
  void Lock() { ++locks; }
  void Unlock() { --locks; }
  void GetEquation(long, const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  void GetGlobalEquation(const KORMathFunctionX*&, const KORMathFunctionX*&, const KORMathFunctionX*&) const {}
  unsigned char IsClosed() const { return 0; }
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation1D*) const { return 0; }
  unsigned char IsConfused(const KORMathTransformation&, const KORCurve*, KORMathTransformation1D*) const { return 0; }
  KORMathBox GetInternalMaxBoundingBox(long) const { return KORMathBox(); }
  void GetInternalMaxBoundingBox(long, KORMathBox&) const {}
  KORMathBox GetInternalBoundingBox(long) const { return KORMathBox(); }
  void GetInternalBoundingBox(long, KORMathBox&) const {}
  const KORMathBox* GetInternalMaxBoundingBoxes(long&, long&) const { return nullptr; }
  void GetBox(const KORCrvLimits&, KORMathBox&) const {}
  KORMathCurve* GetMathCurve() const { return nullptr; }
  unsigned char HasMathCurve() const { return 0; }
  const KORCurve* GetGeometricRep(KORCrvLimits&, short&) const { return nullptr; }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORCrvParam&, const KORCrvLimits&) const
  {
    return KORCurve::KORNoSolution;
  }
  KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORCrvParam&) const { return KORCurve::KORNoSolution; }
  KORCurve::KORProjectionDiagnostic CreateProjection(KORPlane*, KORPCurve*&, KORSetOfCrvParams*,
                                                     KORSetOfCrvParams*) const
  {
    return KORCurve::KORProjectionNotHandled;
  }
  unsigned char IsContaining(const KORCurve*) const { return 0; }
  KORGeometry* GetOwner() const { return nullptr; }
  KORMathPoint EvalPoint(const KORCrvParam&) const { return origin; }
  KORMathVector EvalFirstDeriv(const KORCrvParam&) const { return direction; }
  KORMathVector EvalSecondDeriv(const KORCrvParam&) const { return KORMathVector(); }
  KORMathVector EvalThirdDeriv(const KORCrvParam&) const { return KORMathVector(); }
  KORCrvLimits GetOriginalLimits() const { return KORCrvLimits(); }
  void OpenEquation() const {}
  void CloseEquation() const {}

  // Line.
  KORMathPoint GetOrigin() const { return origin; }
  void GetOrigin(KORMathPoint& oOrigin) const { oOrigin = origin; }
  KORMathDirection GetDirection() const { return direction; }
  void GetDirection(KORMathDirection& oDirection) const { oDirection = direction; }
  void Set(const KORMathPoint& iOrigin, const KORMathDirection& iDirection)
  {
    origin = iOrigin;
    direction = iDirection;
  }
  void Set(const KORMathPoint& iStart, const KORMathPoint& iEnd) { Set(iStart, KORMathDirection(iEnd - iStart)); }
  void SetOrigin(const KORMathPoint& iOrigin) { origin = iOrigin; }
  void SetDirection(const KORMathDirection& iDirection) { direction = iDirection; }

  KORMathPoint origin;
  KORMathDirection direction;
  int locks = 0;
};
int TestLineImpl::alive = 0;

KORImplementClass(TestLineImpl, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORLine, TestLineImpl)

TEST(CurveInterfaces, CallsThroughTheInterfaceReachTheImplementation)
{
  auto* object = new TestLineImpl;
  {
    KORLine_var line(object);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetPersistentTag(), 7u);
    EXPECT_EQ(line->GetNumberOfComponent(), 1);
    line->Lock();
    EXPECT_EQ(object->locks, 1);
    line->Unlock();
    EXPECT_EQ(object->locks, 0);

    line->Set(KORMathPoint(1., 2., 3.), KORMathPoint(1., 2., 5.));
    EXPECT_EQ(object->origin, KORMathPoint(1., 2., 3.));
    KORMathPoint origin;
    line->GetOrigin(origin);
    EXPECT_EQ(origin, KORMathPoint(1., 2., 3.));
    KORMathDirection direction;
    line->GetDirection(direction);
    EXPECT_DOUBLE_EQ(direction.GetX(), 0.);
    EXPECT_DOUBLE_EQ(direction.GetY(), 0.);
    EXPECT_DOUBLE_EQ(direction.GetZ(), 1.);
    EXPECT_EQ(line->EvalPoint(KORCrvParam()), KORMathPoint(1., 2., 3.));
  }
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
  EXPECT_EQ(TestLineImpl::alive, 0);
}

// Handles of the chain cast along it on the same adapter; a cast off the chain gives null.
TEST(CurveInterfaces, HandlesCastAlongTheChainOnTheSameObject)
{
  auto* object = new TestLineImpl;
  {
    KORCurve_var curve(object);
    ASSERT_TRUE(curve);
    KORLine_var line;
    line = curve;
    ASSERT_TRUE(line);
    EXPECT_EQ(static_cast<KORCurve*>(static_cast<KORLine*>(line)), static_cast<KORCurve*>(curve));
    EXPECT_EQ(line->GetImpl(0), object);

    KORITOVObject_var modelerObject(line);
    EXPECT_EQ(static_cast<KORITOVObject*>(modelerObject), static_cast<KORITOVObject*>(static_cast<KORLine*>(line)));
    EXPECT_EQ(modelerObject->GetPersistentTag(), 7u);

    KORCircle_var circle(curve);
    EXPECT_FALSE(circle);
    KORPCurve_var pcurve;
    pcurve = curve;
    EXPECT_FALSE(pcurve);

    // Assigned from an object that is no curve, the handle lets the line go.
    auto* plain = new KORBaseUnknown;
    KORCurve_var held(object);
    const uint32_t countWhileHeld = object->GetOwnCount();
    held = KORBaseUnknown_var(plain);
    EXPECT_FALSE(held);
    EXPECT_EQ(object->GetOwnCount(), countWhileHeld - 1);
    EXPECT_EQ(plain->Release(), 0u);
  }
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
  EXPECT_EQ(TestLineImpl::alive, 0);
}
