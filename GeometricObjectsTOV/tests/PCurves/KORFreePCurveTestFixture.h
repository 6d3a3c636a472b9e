#ifndef KORFreePCurveTestFixture_h
#define KORFreePCurveTestFixture_h

#include "KORLogBookText.h"
#include "Support/KORPCurveTestGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORMathPlane.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVLogBook.h"
#include "KORTOVOutput.h"
#include "Support/KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// What the tests of the free-form curves of a parameter plane share: (u, v) evaluation at a global
// parameter, boxes holding samples, dumps, and stream round trips on a real plane.
class KORFreePCurveTest : public KORPCurveTest
{
protected:
  // The point and derivatives of the parameter plane at a global parameter.
  struct UVSample
  {
    double u = 0.0;
    double v = 0.0;
    KORMathVector2D d[3];
  };
  static UVSample UVAt(const KORPCurve* iCurve, double iGlobal)
  {
    KORCrvParam param;
    iCurve->CreateParam(iGlobal, param);
    return UVAt(iCurve, param);
  }
  static UVSample UVAt(const KORPCurve* iCurve, const KORCrvParam& param)
  {
    UVSample sample;
    KORSurParam point;
    iCurve->EvalUV(param, KORCrvEvalCommand(15), &point, &sample.d[0], &sample.d[1], &sample.d[2]);
    point.GetParams(sample.u, sample.v);
    return sample;
  }
  static void ExpectNearUV(const UVSample& iActual, double iU, double iV, double iTolerance)
  {
    EXPECT_NEAR(iActual.u, iU, iTolerance);
    EXPECT_NEAR(iActual.v, iV, iTolerance);
  }
  static void ExpectNear2D(const KORMathVector2D& iActual, double iX, double iY, double iTolerance)
  {
    EXPECT_NEAR(iActual.GetX(), iX, iTolerance);
    EXPECT_NEAR(iActual.GetY(), iY, iTolerance);
  }

  // The global limits of a curve.
  static void GlobalLimits(const KORCurve* iCurve, double& oLow, double& oHigh)
  {
    KORCrvLimits limits;
    iCurve->GetLimits(limits);
    oLow = limits.GetLowParam();
    oHigh = limits.GetHighParam();
  }

  // The (u, v) box of the current limits holds iCount samples over them.
  static void ExpectBoxHoldsSamples(const KORPCurve* iCurve, int iCount)
  {
    KORSurLimits box;
    iCurve->GetBoundingBoxUV(box);
    ASSERT_FALSE(box.IsEmpty());
    double u0 = 0.0;
    double v0 = 0.0;
    double u1 = 0.0;
    double v1 = 0.0;
    box.GetExtremities(u0, v0, u1, v1);
    double low = 0.0;
    double high = 0.0;
    GlobalLimits(iCurve, low, high);
    for (int i = 0; i <= iCount; ++i)
    {
      const UVSample s = UVAt(iCurve, low + (high - low) * i / iCount);
      EXPECT_GE(s.u, u0 - 1e-12);
      EXPECT_LE(s.u, u1 + 1e-12);
      EXPECT_GE(s.v, v0 - 1e-12);
      EXPECT_LE(s.v, v1 + 1e-12);
    }
  }

  static std::string DumpOf(const KORBaseUnknown* iObject)
  {
    KORTOVOutput out;
    out.CollectString();
    KORTOVObject::GetImpl(iObject)->Dump(out);
    return out.GetString();
  }

  // A plane of the factory (streamable), z = 1 with parameters along x and y.
  KORPlane* RealPlane()
  {
    return Factory()->CreatePlane(
      KORMathPlane(KORMathPoint(0.0, 0.0, 1.0), KORMathVector(1.0, 0.0, 0.0), KORMathVector(0.0, 1.0, 0.0)));
  }

  // The working root written and read into a new root (closed with the fixture).
  KORRootContainerTOV* RoundTrip(unsigned int& oError)
  {
    const KORTOVBytes bytes = KORTOVWriteRoot(_root);
    return ReadInto(bytes, oError);
  }
  KORRootContainerTOV* ReadInto(const KORTOVBytes& iBytes, unsigned int& oError)
  {
    _read.push_back(NewRoot());
    oError = KORTOVReadError(_read.back(), iBytes);
    return _read.back();
  }
  // The object of the same tag in a read root.
  template <class Itf>
  static Itf* Found(KORRootContainerTOV* iRoot, const KORGeometry* iOriginal)
  {
    KORITOVObject* found =
      iRoot->GetImplicitContainer()->GetFactory()->FindObjectFromTag(iOriginal->GetPersistentTag());
    return dynamic_cast<Itf*>(found);
  }
  // Where the record of the object of a tag begins (after its 21-byte header); 0 when not found.
  static std::size_t RecordOfTag(const KORTOVBytes& iBytes, unsigned long iTag)
  {
    for (unsigned long header : KORTOVStreamLayout(iBytes).records)
      if (KORTOVReadU32(iBytes, header) == iTag)
        return header + 21;
    return 0;
  }

  void TearDown() override
  {
    KORTOVLogBook::StopLog();
    KORTOVLogBook::Reset();
    for (KORRootContainerTOV* root : _read)
      CloseRoot(root);
    KORPCurveTest::TearDown();
  }

  std::vector<KORRootContainerTOV*> _read;
};

#endif
