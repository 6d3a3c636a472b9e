#ifndef KORPConicTestFixture_h
#define KORPConicTestFixture_h

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathAxis2D.h"
#include "KORMathPlane.h"
#include "KORMathPoint2D.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "Support/KORPCurveTestGeometry.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"
#include "Support/KORSurfaceTestSupport.h"
#include "Support/KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The closed-form curves of a parameter plane made through the factory on test supports, with what
// their tests share: (u, v) evaluation through the interface, dumps, a streamable plane.
class KORPConicTest : public KORPCurveTest
{
public:
  // The frame at (iU, iV) whose first axis has the angle iAngle, the second a quarter turn further.
  static KORMathAxis2D Axis(double iU, double iV, double iAngle)
  {
    const KORMathVector2D first(std::cos(iAngle), std::sin(iAngle));
    return KORMathAxis2D(KORMathPoint2D(iU, iV), first, KORMathVector2D(-first.GetY(), first.GetX()));
  }

protected:
  void SetUp() override
  {
    KORPCurveTest::SetUp();
    _plane = PlaneXY();
  }

  void TearDown() override
  {
    for (KORRootContainerTOV* root : _read)
      CloseRoot(root);
    KORPCurveTest::TearDown();
  }

  // The bytes of the factory's root read into a new root: the read error, and the object of
  // iOriginal's tag there (null when absent).
  KORBaseUnknown* ReadBack(const KORTOVBytes& iBytes, const KORGeometry* iOriginal, unsigned int& oError)
  {
    _read.push_back(NewRoot());
    oError = KORTOVReadError(_read.back(), iBytes);
    KORGeoFactory* factory = _read.back()->GetImplicitContainer()->GetFactory();
    return oError || !factory ? nullptr : factory->FindObjectFromTag(iOriginal->GetPersistentTag());
  }
  // The offset of the record of the object of a tag in a written root.
  static std::size_t RecordOf(const KORTOVBytes& iBytes, unsigned long iTag)
  {
    for (unsigned long header : KORTOVStreamLayout(iBytes).records)
      if (KORTOVReadU32(iBytes, header) == iTag)
        return header + 21;
    ADD_FAILURE() << "no record of tag " << iTag;
    return 0;
  }

  KORSurface* Support() const { return _plane->Itf(); }
  // A surface parameter of the test plane.
  KORSurParam UV(double iU, double iV) const
  {
    KORSurParam param;
    _plane->CreateParam(iU, iV, param);
    return param;
  }
  // A root of its own (closed by the fixture) with a plane of this library, which has a record, for
  // the records of curves on it; its factory.
  KORGeoFactory* StreamRoot(KORRootContainerTOV*& oRoot, KORSurface*& oPlane)
  {
    oRoot = NewRoot();
    _read.push_back(oRoot);
    KORGeoFactory* factory = oRoot->GetImplicitContainer()->GetFactory();
    oPlane = factory->CreatePlane(
      KORMathPlane(KORMathPoint(1.0, -1.0, 2.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 0.6, 0.8)));
    return factory;
  }

  // The point and the derivatives of a curve of the plane at a global parameter.
  struct UVSample
  {
    KORMathPoint2D point;
    KORMathVector2D d[3];
  };
  static UVSample EvalUVAt(const KORPCurve* iCurve, double iT)
  {
    const KORCrvParam param(KORParamData{iT, 1}, iCurve->GetParamReference());
    KORSurParam point;
    UVSample sample;
    iCurve->EvalUV(param, KORCrvEvalCommand::EvalUpToThirdDerivative, &point, &sample.d[0], &sample.d[1],
                   &sample.d[2]);
    double u = 0.0;
    double v = 0.0;
    point.GetParams(u, v);
    sample.point = KORMathPoint2D(u, v);
    return sample;
  }
  static void ExpectNear2D(const KORMathPoint2D& iActual, double iU, double iV, double iTolerance)
  {
    EXPECT_NEAR(iActual.GetX(), iU, iTolerance);
    EXPECT_NEAR(iActual.GetY(), iV, iTolerance);
  }
  static void ExpectNear2D(const KORMathVector2D& iActual, double iU, double iV, double iTolerance)
  {
    EXPECT_NEAR(iActual.GetX(), iU, iTolerance);
    EXPECT_NEAR(iActual.GetY(), iV, iTolerance);
  }
  static void Limits(const KORCurve* iCurve, double& oLow, double& oHigh)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    oLow = limits.GetLowParam();
    oHigh = limits.GetHighParam();
  }
  static void MaxLimits(const KORCurve* iCurve, double& oLow, double& oHigh)
  {
    KORCrvLimits limits;
    iCurve->GetMaxLimits(limits);
    oLow = limits.GetLowParam();
    oHigh = limits.GetHighParam();
  }
  static std::string DumpOf(const KORBaseUnknown* iObject)
  {
    KORTOVOutput out;
    out.CollectString();
    KORTOVObject::GetImpl(iObject)->Dump(out);
    return out.GetString();
  }

  KORPCurveTestPlane* _plane = nullptr;
  std::vector<KORRootContainerTOV*> _read;
};

#endif
