#include "KORClassMacros.h"
#include "KORMathBox.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "TIE_KORPlane.h"
#include "Support/TestModelerObject.h"

#include <gtest/gtest.h>

// A test-only plane: it keeps its plane and orientation and answers the other operations with
// neutral values.
class SurfaceTestPlane : public TestModelerObject
{
  KORDeclareClass
public:
  static int alive;
  SurfaceTestPlane() : TestModelerObject(5) { ++alive; }
  ~SurfaceTestPlane() override { --alive; }

  KORMathBox GetBoundingBox() const { return KORMathBox(); }
  void GetBoundingBox(KORMathBox&) const {}
  void Move3D(KORTransfoManager&) {}
  KORGeometry* CloneAndMove3D(KORTransfoManager&) { return nullptr; }
  unsigned char IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }
  void ApplyTransformation(const KORMathTransformation&) {}

  void GetBox(const KORSurLimits&, KORMathBox&) const {}
  KORMathPoint EvalPoint(const KORSurParam&) const { return plane.GetOrigin(); }
  void EvalPoint(const KORSurParam&, KORMathPoint& oPoint) const { oPoint = plane.GetOrigin(); }
  void EvalFirstDeriv(const KORSurParam&, KORMathVector&, KORMathVector&) const {}
  void EvalSecondDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&) const {}
  void EvalThirdDeriv(const KORSurParam&, KORMathVector&, KORMathVector&, KORMathVector&, KORMathVector&) const {}
  KORMathDirection EvalNormal(const KORSurParam&) const { return plane.GetNormal(); }
  void EvalNormal(const KORSurParam&, KORMathDirection& oNormal) const { oNormal = plane.GetNormal(); }
  void EvalMultiple(const KORSurLimits&, long, long, const KORSurEvalCommand&, KORSurEvalResult&) const {}
  void EvalLocal(const KORSurParam&, const KORSurEvalCommand&, KORSurEvalLocal&) const {}
  KORCurve* ExtractIsoParametricCurve(KORIsoParameter, const KORSurParam&, KORGeoFactory*) const { return nullptr; }
  unsigned char IsClosedU() const { return 0; }
  unsigned char IsClosedV() const { return 0; }
  void GetMappingU(KORMathTransformation1D&) const {}
  void GetMappingV(KORMathTransformation1D&) const {}
  short GetOrientation() const { return orientation; }
  void SetOrientation(short iOrientation) { orientation = iOrientation; }
  unsigned char IsInvariant(const KORMathTransformation&, KORMathTransformation2D*) const { return 0; }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface*, KORMathTransformation2D*) const
  {
    return 0;
  }
  const KORKnotVector* GetKnotVectorU() const { return nullptr; }
  const KORKnotVector* GetKnotVectorV() const { return nullptr; }
  KORSurParam CreateParam(const double&, const long&, const double&, const long&) const { return KORSurParam(); }
  KORSurParam CreateParam(const double&, const double&) const { return KORSurParam(); }
  void CreateParam(const double&, const long&, const double&, const long&, KORSurParam&) const {}
  void CreateParam(const double&, const double&, KORSurParam&) const {}
  const KORSurParamReference* GetParamReference() const { return nullptr; }
  KORSurParam GetStartLimit() const { return KORSurParam(); }
  void GetStartLimit(KORSurParam&) const {}
  KORSurParam GetEndLimit() const { return KORSurParam(); }
  void GetEndLimit(KORSurParam&) const {}
  KORSurLimits GetLimits() const { return KORSurLimits(); }
  void GetLimits(KORSurLimits&) const {}
  KORSurLimits GetMaxLimits() const { return KORSurLimits(); }
  void GetMaxLimits(KORSurLimits&) const {}
  KORSurLimits GetInternalLimits(long, long) const { return KORSurLimits(); }
  void GetInternalLimits(long, long, KORSurLimits&) const {}
  KORSurLimits GetInternalMaxLimits(long, long) const { return KORSurLimits(); }
  void GetInternalMaxLimits(long, long, KORSurLimits&) const {}
  void SetLimits(const KORSurLimits&) {}
  KORMathSetOfLongs* GetNumberOfComponent() const { return nullptr; }
  void GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const { oNbPatchesU = oNbPatchesV = 1; }
  void Lock() {}
  void Unlock() {}
  void GetEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const
  {
  }
  void GetGlobalEquation(const KORMathFunctionXY*&, const KORMathFunctionXY*&, const KORMathFunctionXY*&) const {}
  KORMathFunctionRN* GetImplicitEquation() const { return nullptr; }
  unsigned char HasImplicitEquation() const { return 0; }
  KORMathCurve* GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }
  unsigned char HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }
  KORMathBox GetInternalBoundingBox(long, long) const { return KORMathBox(); }
  void GetInternalBoundingBox(long, long, KORMathBox&) const {}
  KORMathBox GetInternalMaxBoundingBox(long, long) const { return KORMathBox(); }
  void GetInternalMaxBoundingBox(long, long, KORMathBox&) const {}
  void GetDirBox(KORMathDirBox&) const {}
  void GetInternalDirBox(long, long, KORMathDirBox&) const {}
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORSurParam&, const KORSurLimits&) const
  {
    return KORSurface::KORNoSolution;
  }
  KORSurface::KORSolutionDiagnostic GetParam(const KORMathPoint&, KORSurParam&) const
  {
    return KORSurface::KOROneSolution;
  }
  KORSurface::KORSolutionDiagnostic GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&, const KORSurParam&,
                                                     const KORSurParam&, double&) const
  {
    return KORSurface::KORNoSolution;
  }
  unsigned char Compare(const KORSurParam&, const KORSurParam&) const { return 0; }
  KORIsoParameter IsLinear() const { return KORIsoParameterUV; }
  KORIsoParameter IsCircular() const { return KORIsoParameterNone; }
  const KORSurface* GetGeometricRep() const { return nullptr; }
  KORSurface* CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&, KORMathTransformation2D*&) const
  {
    return nullptr;
  }
  void Eval(const KORSurLimits&, long, KORMathGridOfPoints*, KORMathGridOfVectors*, KORMathGridOfVectors*) const {}
  void OpenEquation() {}
  void CloseEquation() const {}

  KORMathPlane GetAxis() const { return plane; }
  void GetAxis(KORMathPoint& oOrigin, KORMathDirection& oFirst, KORMathDirection& oSecond) const
  {
    oOrigin = plane.GetOrigin();
    plane.GetDirections(oFirst, oSecond);
  }
  void GetAxis(KORMathPlane& oPlane) const { oPlane = plane; }
  void GetNormal(KORMathPoint& oPoint, KORMathVector& oNormal) const
  {
    oPoint = plane.GetOrigin();
    oNormal = plane.GetNormal();
  }
  void SetAxis(const KORMathPlane& iPlane) { plane = iPlane; }

  KORMathPlane plane;
  short orientation = 1;
};
int SurfaceTestPlane::alive = 0;

KORImplementClass(SurfaceTestPlane, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORPlane, SurfaceTestPlane)

TEST(SurfaceInterfaces, CallsThroughThePlaneReachTheImplementation)
{
  auto* implementation = new SurfaceTestPlane;
  {
    KORPlane_var plane(implementation);
    ASSERT_TRUE(plane);
    EXPECT_STREQ(plane->IsA(), "TIEKORPlaneSurfaceTestPlane");

    const KORMathPlane given(KORMathPoint(1., 2., 3.), KORMathVector(0., 2., 0.), KORMathVector(0., 0., 5.));
    plane->SetAxis(given);
    EXPECT_EQ(implementation->plane.GetOrigin(), given.GetOrigin());

    KORMathPlane read;
    plane->GetAxis(read);
    EXPECT_EQ(read.GetOrigin(), KORMathPoint(1., 2., 3.));
    KORMathPoint origin;
    KORMathDirection first;
    KORMathDirection second;
    plane->GetAxis(origin, first, second);
    EXPECT_EQ(origin, KORMathPoint(1., 2., 3.));
    EXPECT_DOUBLE_EQ(first.GetY(), 1.);
    EXPECT_DOUBLE_EQ(second.GetZ(), 1.);
    KORMathVector normal;
    plane->GetNormal(origin, normal);
    EXPECT_DOUBLE_EQ(normal.GetX(), 1.);
    EXPECT_EQ(plane->GetAxis().GetOrigin(), KORMathPoint(1., 2., 3.));

    // The adapter answers every interface of its chain, each call reaching the same implementation.
    KORSurface_var surface(plane);
    ASSERT_TRUE(surface);
    surface->SetOrientation(-1);
    EXPECT_EQ(implementation->orientation, -1);
    EXPECT_EQ(plane->GetOrientation(), -1);
    EXPECT_EQ(surface->IsLinear(), KORIsoParameterUV);
    KORSurParam param;
    EXPECT_EQ(surface->GetParam(KORMathPoint(), param), KORSurface::KOROneSolution);
    KORGeometry_var geometry(surface);
    ASSERT_TRUE(geometry);
    EXPECT_EQ(geometry->GetPersistentTag(), 5u);
    EXPECT_EQ(geometry->GetImpl(0), implementation);
  }
  EXPECT_EQ(implementation->GetOwnCount(), 1u);
  implementation->Release();
  EXPECT_EQ(SurfaceTestPlane::alive, 0);
}
