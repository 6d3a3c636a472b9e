#ifndef KORLegacyOperatorTestSupport_h
#define KORLegacyOperatorTestSupport_h

#include "KORCircle.h"
#include "KORGeoFactoryTOV.h"
#include "KORImplementationKORVA.h"
#include "KORLegacyTestSupport.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KOROlvRoutines.h"
#include "KOROlvModelBuilder.h"
#include "KORPointOnCurve.h"
#include "KORPointOnCurveOlv.h"
#include "KORSurParam.h"
#include "KORTOVEntryPoints.h"
#include "KORVABinding.h"
#include "TIE_KORGeoFactory.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// What the tests of the legacy-computed operators share.
namespace KORLegacyOperatorTest
{
using KORLegacyTest::LegacyCodeOf;
using KORLegacyTest::Served;
using KORLegacyTest::Xyz;

// The least factory of a legacy container that the operators need, until the legacy factory stands:
// its implementation is a legacy container element (which chooses the legacy operators), points on
// curves are the legacy points on curves, circles are legacy circles of the current model (their
// parameters are angles in radians), points on surfaces are only recorded (their parameters are what
// the tests check), and everything else is made in a root container of the modeler.
class LegacyTestFactory : public KORGeoFactoryTOV
{
public:
  LegacyTestFactory(KORGeoFactory* iRoot, KORBaseUnknown* iContainer)
  {
    SetImpl(iRoot->GetImpl(0));
    // The working container is found now, while the factory still resolves to the root container.
    GetImplicitGeoFactory();
    _container = iContainer;
  }
  ~LegacyTestFactory() override
  {
    for (KORPointOnCurve* point : _pointsOnCurves)
      point->Release();
    for (KORCircle* circle : _circles)
      circle->Release();
  }

  KORBaseUnknown* GetImpl(int iFlag) const override
  {
    return _container ? _container : KORGeoFactoryTOV::GetImpl(iFlag);
  }

  KORPointOnCurve* CreatePointOnCurveBasic(const KORCrvParam& iParam, KORCurve* iCurve) override
  {
    auto* implementation = new KORPointOnCurveOlv(iParam, iCurve);
    void* found = nullptr;
    implementation->QueryInterface(IID_KORPointOnCurve, &found);
    implementation->Release();
    _pointsOnCurves.push_back(static_cast<KORPointOnCurve*>(found));
    return _pointsOnCurves.back();
  }
  KORCircle* CreateCircleBasic(double iRadius, const KORMathPlane& iPlane, double iStartAngle,
                               double iEndAngle) override
  {
    const KORMathPoint& o = iPlane.GetOrigin();
    const KORMathDirection& f = iPlane.GetFirstDirection();
    const KORMathDirection& g = iPlane.GetSecondDirection();
    const double placement[9] = {o.GetX(), f.GetX(), g.GetX(), o.GetY(), f.GetY(), g.GetY(), o.GetZ(), f.GetZ(), g.GetZ()};
    const double origin[3] = {o.GetX(), o.GetY(), o.GetZ()};
    int element = 0;
    int code = 0;
    giwcir(KOROlvModel::Instance().GetCurrentModel(), placement, origin, iRadius, iStartAngle * KORRadianToDegree,
           iEndAngle * KORRadianToDegree, element, code);
    if (code)
      return nullptr;
    _circles.push_back(static_cast<KORCircle*>(KORVABindInterface(element, "KORCircle", 1)));
    return _circles.back();
  }
  KORPointOnSurface* CreatePointOnSurfaceBasic(const KORSurParam& iParam, KORSurface* iSurface) override
  {
    surfaceParams.push_back(iParam);
    surfaces.push_back(iSurface);
    return nullptr;
  }

  std::vector<KORSurParam> surfaceParams;
  std::vector<KORSurface*> surfaces;

private:
  KORBaseUnknown* _container = nullptr;
  std::vector<KORPointOnCurve*> _pointsOnCurves;
  std::vector<KORCircle*> _circles;
};

// The adapter of the test factory owns it, as the modeler's own factory adapter does.
class LegacyTestFactoryAdapter : public TIEKORGeoFactory<KORGeoFactoryTOV>
{
public:
  explicit LegacyTestFactoryAdapter(KORGeoFactoryTOV* iFactory) : TIEKORGeoFactory<KORGeoFactoryTOV>(iFactory) {}
  ~LegacyTestFactoryAdapter() override
  {
    if (_typedImpl)
      _typedImpl->Release();
  }
};

// A legacy model of the test, a root container of the modeler, and the factory of a legacy container
// element of the late type given ("KORGEO3D", "KORSOLCR", "KOR_1001_1").
class LegacyScene
{
public:
  explicit LegacyScene(const char* iContainerLateType = "KORGEO3D")
    : _root(KORCreateTOVContainer(0.001)),
      _factory(new LegacyTestFactory(_root, model.GetBoundObject(builder.Container(iContainerLateType)))),
      _adapter(new LegacyTestFactoryAdapter(_factory))
  {
  }
  ~LegacyScene()
  {
    _adapter->Release();
    KORCloseTOVContainer(_root);
  }
  LegacyScene(const LegacyScene&) = delete;
  LegacyScene& operator=(const LegacyScene&) = delete;

  KORGeoFactory* Factory() const { return _adapter; }
  KORGeoFactory* Root() const { return _root; }
  LegacyTestFactory& Test() const { return *_factory; }

  KOROlvModel& model = KOROlvModel::Instance();
  KOROlvModelBuilder builder;

private:
  KORGeoFactory* _root;
  LegacyTestFactory* _factory;
  LegacyTestFactoryAdapter* _adapter;
};

// What the process's error stream receives while it lives.
class CapturedErrorStream
{
public:
  CapturedErrorStream() : _previous(std::cerr.rdbuf(_text.rdbuf())) {}
  ~CapturedErrorStream() { std::cerr.rdbuf(_previous); }
  CapturedErrorStream(const CapturedErrorStream&) = delete;
  CapturedErrorStream& operator=(const CapturedErrorStream&) = delete;
  std::string Text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::streambuf* _previous;
};
} // namespace KORLegacyOperatorTest

#endif
