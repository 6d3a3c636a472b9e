#include "Support/BaseImplTestGeometry.h"
#include "Support/StubGeoFactory.h"

#include "KORForeignSurfaceData.h"
#include "KORGeometricObjectsInputError.h"
#include "KORIForeignSurface.h"
#include "KORKnotVector.h"
#include "KORMathTransformation.h"
#include "KORMathVector2D.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "TIE_KORIForeignSurface.h"

#include <functional>
#include <memory>
#include <utility>

// A test-only foreign data over [0, 2] x [0, 3], of two by three patches when it has knot vectors.
class ForeignPatchData : public KORForeignSurfaceData
{
public:
  explicit ForeignPatchData(bool iPatches)
    : _knotsU(iPatches ? new KORKnotVector(3, 0, 2, 0.0, 1.0) : nullptr),
      _knotsV(iPatches ? new KORKnotVector(3, 0, 3, 0.0, 1.0) : nullptr)
  {
  }

  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  KORForeignGeometryData* Clone(KORCloneManager&) const override { return nullptr; }
  void Move3D(KORTransfoManager&) override {}
  void SetLimits(const KORSurLimits&) override {}
  void GetLimits(KORSurLimits& oLimits) const override { oLimits.SetExtremities(0, 0, 2, 3, GetParamReference()); }
  void GetMaxLimits(KORSurLimits& oLimits) const override { GetLimits(oLimits); }
  unsigned char Extrapolate(const KORMathVector2D&, KORMathVector2D*) override { return 0; }
  void GetInternalMaxLimits(long, long, KORSurLimits& oLimits) const override { GetLimits(oLimits); }
  const KORKnotVector* GetKnotVectorU() const override { return _knotsU.get(); }
  const KORKnotVector* GetKnotVectorV() const override { return _knotsV.get(); }
  void CreateLocalEquation(long, long, const KORMathFunctionXY*&, const KORMathFunctionXY*&,
                           const KORMathFunctionXY*&) override
  {
  }
  unsigned char IsConfused(const KORMathTransformation&, const KORSurface* iOther,
                           KORMathTransformation2D*) const override
  {
    confusedWith = iOther;
    return 1;
  }
  unsigned char IsClosedU() const override { return 0; }
  unsigned char IsClosedV() const override { return 0; }

  mutable const KORSurface* confusedWith = nullptr;

private:
  std::unique_ptr<KORKnotVector> _knotsU;
  std::unique_ptr<KORKnotVector> _knotsV;
};

// A test-only foreign surface forwarding to its data.
class ForeignTestSurface : public KORSurfaceImpl
{
  KORDeclareClass

public:
  explicit ForeignTestSurface(ForeignPatchData* iData) : _data(iData) {}
  int IsATypeOf(unsigned int iType) const override { return iType == 1 || iType == 0x6000002; }
  KORForeignSurfaceData* GetData() const { return _data.get(); }
  unsigned char Extrapolate(const KORMathVector2D& iExtension, KORMathVector2D* ioReached)
  {
    return _data->Extrapolate(iExtension, ioReached);
  }
  const KORKnotVector* GetKnotVectorU() const override { return _data->GetKnotVectorU(); }
  const KORKnotVector* GetKnotVectorV() const override { return _data->GetKnotVectorV(); }

private:
  std::unique_ptr<ForeignPatchData> _data;
};

KORImplementClass(ForeignTestSurface, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORIForeignSurface, ForeignTestSurface)

namespace
{
KORIForeignSurface* NewForeignSurface(bool iPatches)
{
  ForeignPatchData* data = new ForeignPatchData(iPatches);
  KORIForeignSurface* surface = BaseImplInterfaceOf<KORIForeignSurface>(new ForeignTestSurface(data));
  data->SetOwningObject(surface);
  return surface;
}

class PLineFactory : public StubGeoFactory
{
public:
  KORPLine* CreatePLine(const KORSurParam& iStart, const KORSurParam& iEnd, KORSurface* iSupport) override
  {
    ++made;
    start = iStart;
    end = iEnd;
    support = iSupport;
    return nullptr;
  }
  int made = 0;
  KORSurParam start;
  KORSurParam end;
  KORSurface* support = nullptr;
};
} // namespace

TEST(ForeignSurfaceData, IsoParametricLineRunsOverTheWholeLimits)
{
  KORIForeignSurface* surface = NewForeignSurface(false);
  const KORForeignSurfaceData* data = surface->GetData();
  const KORSurParam through(0.5, 1.5, data->GetParamReference());
  struct Case
  {
    KORIsoParameter iso;
    double startU, startV, endU, endV;
  };
  for (const Case& c : {Case{KORIsoParameterU, 0.5, 0.0, 0.5, 3.0}, Case{KORIsoParameterV, 0.0, 1.5, 2.0, 1.5}})
  {
    PLineFactory factory;
    EXPECT_EQ(data->ExtractIsoParametricCurve(c.iso, through, &factory), nullptr);
    ASSERT_EQ(factory.made, 1);
    EXPECT_EQ(factory.support, surface);
    EXPECT_DOUBLE_EQ(factory.start.GetParamU(), c.startU);
    EXPECT_DOUBLE_EQ(factory.start.GetParamV(), c.startV);
    EXPECT_DOUBLE_EQ(factory.end.GetParamU(), c.endU);
    EXPECT_DOUBLE_EQ(factory.end.GetParamV(), c.endV);
  }
  PLineFactory none;
  EXPECT_EQ(data->ExtractIsoParametricCurve(KORIsoParameterNone, through, &none), nullptr);
  EXPECT_EQ(data->ExtractIsoParametricCurve(KORIsoParameterUV, through, &none), nullptr);
  EXPECT_EQ(none.made, 0);
  EXPECT_THROW(data->ExtractIsoParametricCurve(KORIsoParameterU, through, nullptr), KORGeometricObjectsInputError);
  surface->Release();
}

TEST(ForeignSurfaceData, ParameterReferenceFollowsTheKnotVectors)
{
  KORIForeignSurface* patches = NewForeignSurface(true);
  KORIForeignSurface* single = NewForeignSurface(false);
  const KORSurParamReference* onOwner = patches->GetData()->GetParamReference();
  EXPECT_EQ(patches->GetData()->GetParamReference(), onOwner);
  EXPECT_DOUBLE_EQ(onOwner->ComputeGlobalParamV(KORParamData{0.25, 3}), 2.25);
  EXPECT_DOUBLE_EQ(single->GetData()->GetParamReference()->ComputeGlobalParamV(KORParamData{0.25, 1}), 0.25);
  patches->Release();
  single->Release();
}

TEST(ForeignSurfaceData, NeutralAnswersAndIdentity)
{
  KORIForeignSurface* surface = NewForeignSurface(false);
  ForeignPatchData* data = static_cast<ForeignPatchData*>(surface->GetData());
  const KORSurParam param;
  EXPECT_EQ(data->IsLinear(), KORIsoParameterNone);
  EXPECT_EQ(data->IsCircular(), KORIsoParameterNone);
  EXPECT_EQ(data->CreateImplicitEquation(), nullptr);
  EXPECT_EQ(data->HasImplicitEquation(), 0);
  EXPECT_EQ(data->GetMathCurve(KORIsoParameterU, param), nullptr);
  EXPECT_EQ(data->HasMathCurve(KORIsoParameterU, param), 0);
  KORMathTransformation2D* mapping = nullptr;
  EXPECT_EQ(data->CreateOffset(nullptr, 1.0, KORSurLimits(), mapping), nullptr);
  EXPECT_EQ(data->GetSize(), 16);
  EXPECT_EQ(data->IsInvariant(KORMathTransformation(), nullptr), 1);
  EXPECT_EQ(data->confusedWith, surface);
  EXPECT_STREQ(data->GetTOVAttrId()->GetClassName(), "KORForeignSurfaceData");
  EXPECT_TRUE(data->IsATypeOf(&KORForeignGeometryData::_UAID));

  const std::pair<const char*, std::function<void()>> raising[] = {
    {"KORForeignSurfaceData::GetParam", [&] { KORSurParam p; data->GetParam(KORMathPoint(), p); }},
    {"KORForeignSurfaceData::GetParam", [&] { KORSurParam p; data->GetParam(KORMathPoint(), p, KORSurLimits()); }},
    {"KORForeignSurfaceData::GetParamOnIsopar",
     [&] { double t; data->GetParamOnIsopar(KORMathPoint(), KORIsoParameterU, param, param, t); }},
  };
  for (const auto& [text, call] : raising)
  {
    const BaseImplRaised raised = BaseImplCatchInternal(call);
    EXPECT_EQ(raised.id, 0x20008u) << text;
    EXPECT_EQ(raised.text, text);
    EXPECT_EQ(raised.file, "GeometricObjects\\GeometricImpl.m\\src\\KORForeignSurfaceData");
  }
  surface->Release();
}
