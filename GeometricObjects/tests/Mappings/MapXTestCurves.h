#ifndef MapXTestCurves_h
#define MapXTestCurves_h

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvParamRefMonoArc.h"
#include "KORCurveImpl.h"
#include "KOREdgeCurve.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"
#include "KORMapX.h"
#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathVector.h"
#include "Support/StubGeoFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Points the mapping tests build their lines on.
inline const KORMathPoint MapXOrigin(0.0, 0.0, 0.0);
inline const KORMathPoint MapXUnitX(1.0, 0.0, 0.0);

// c0 + c1 t, owned by the caller.
inline KORMathPolynomX* MapXAffine(double iC0, double iC1)
{
  const double coefficients[2] = {iC0, iC1};
  return new KORMathPolynomX(1, coefficients);
}

// Test-only curves for the parameter mappings, in closed form, each on a one-arc parameter reference
// of its own (so that tests see which curve a parameter was given to) and in a factory whose
// resolution a test may set.

class MapXTestFactory : public StubGeoFactory
{
public:
  double GetResolution(KORResolutionType) const override { return resolution; }
  double resolution = 1e-3;
};

// What the mapping operations use of a curve, given by a point function of the global parameter.
class MapXTestCurve : public KORCurveImpl
{
  KORDeclareClass

public:
  MapXTestCurve(MapXTestFactory* iFactory, double iLow, double iHigh) : _factory(iFactory), _low(iLow), _high(iHigh) {}

  int IsATypeOf(unsigned int iType) const override { return iType == 1 || iType == 0x3000002; }
  KORGeoFactory* GetContainer() const override { return _factory; }
  const KORCrvParamReference* GetParamReference() const override { return &_reference; }

  using KORCurveImpl::CreateParam;
  using KORCurveImpl::Eval;
  using KORCurveImpl::GetMaxLimits;
  void CreateParam(double iGlobalValue, KORCrvParam& oParam) const { oParam.SetParam(iGlobalValue, &_reference); }
  void GetMaxLimits(KORCrvLimits& oLimits) const { oLimits = KORCrvLimits(_low, _high, &_reference); }
  void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
            KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector* oThirdDeriv) const;

  // The point and the first two derivatives at global value iT.
  virtual KORMathPoint Point(double iT) const = 0;
  virtual KORMathVector First(double iT) const = 0;
  virtual KORMathVector Second(double iT) const = 0;

private:
  MapXTestFactory* _factory;
  KORCrvParamRefMonoArc _reference;
  double _low;
  double _high;
};

// The segment from A (at iLow) to B (at iHigh), linear in its parameter.
class MapXTestSegment : public MapXTestCurve
{
  KORDeclareClass

public:
  MapXTestSegment(MapXTestFactory* iFactory, const KORMathPoint& iA, const KORMathPoint& iB, double iLow, double iHigh)
    : MapXTestCurve(iFactory, iLow, iHigh), _a(iA), _speed((iB - iA) / (iHigh - iLow)), _low(iLow)
  {
  }
  KORMathPoint Point(double iT) const override { return _a + (iT - _low) * _speed; }
  KORMathVector First(double) const override { return _speed; }
  KORMathVector Second(double) const override { return KORMathVector(0.0, 0.0, 0.0); }

private:
  KORMathPoint _a;
  KORMathVector _speed;
  double _low;
};

// The circle of centre C and radius R in the plane z = C.z, at angle iAngle0 + iRate t.
class MapXTestArc : public MapXTestCurve
{
  KORDeclareClass

public:
  MapXTestArc(MapXTestFactory* iFactory, const KORMathPoint& iCentre, double iRadius, double iAngle0, double iRate,
              double iLow, double iHigh)
    : MapXTestCurve(iFactory, iLow, iHigh), _centre(iCentre), _radius(iRadius), _angle0(iAngle0), _rate(iRate)
  {
  }
  KORMathPoint Point(double iT) const override;
  KORMathVector First(double iT) const override;
  KORMathVector Second(double iT) const override;

private:
  KORMathPoint _centre;
  double _radius;
  double _angle0;
  double _rate;
};

// A segment that answers as an edge curve with a given max gap.
class MapXTestEdgeSegment : public MapXTestSegment
{
  KORDeclareClass

public:
  MapXTestEdgeSegment(MapXTestFactory* iFactory, const KORMathPoint& iA, const KORMathPoint& iB, double iLow,
                      double iHigh, double iGap)
    : MapXTestSegment(iFactory, iA, iB, iLow, iHigh), _gap(iGap)
  {
  }
  int IsATypeOf(unsigned int iType) const override { return MapXTestSegment::IsATypeOf(iType) || iType == 0x3400003; }

  double GetMaxGap() const { return _gap; }
  const KORCurve* Next(const KORCurve*) const { return nullptr; }
  const KORPCurve* NextOnSupport(const KORCurve*, const KORSurface*) const { return nullptr; }
  const KORCurve* NextThru(const KORCurve*) const { return nullptr; }
  void GetEquivalentParam(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&) const {}
  KOREdgeCurve::KORCompareDiagnostic Compare(long, const KORCurve** const, const KORCrvParam* const, KORCrvParam&,
                                             double*) const
  {
    return {};
  }
  unsigned char CheckGeometry(KORPointOnEdgeCurve*, KORPointOnEdgeCurve*, double, KORMK_CHECKUP*) const { return 0; }
  KORCrvParam GetEquivalentPoint(const KORCrvParam&, const KORCurve*, const KORCurve*, short) const { return {}; }
  void GetEquivalentPoint(const KORCrvParam&, const KORCurve*, const KORCurve*, KORCrvParam&, short) const {}
  short GetRelativeOrientation(const KORCurve*) const { return 1; }
  KORCurve* Simplify(KORSurface*, KORSurface*, KORMathFunctionX*&) const { return nullptr; }
  KORMapX* GetMapX(const KORCurve*, const KORCurve*) const { return nullptr; }
  KORMapX* GetMapX(const KORCurve*) const { return nullptr; }
  void SetMapX(const KORMapX*) {}
  KORCurve* GetRefCurve() const { return nullptr; }
  void UpdateMapX() {}
  short GetSharpness(const KORPCurve*, const KORPCurve*, short*, short*) const { return 0; }
  void SetSharpness(const KORPCurve*, const KORPCurve*, short, short) {}
  KORMathFunctionX* GetParamMap(const KORCurve*, const KORCurve*) const { return nullptr; }

private:
  double _gap;
};

// Owns the curves of one test and the factory they live in.
class MapXTest : public ::testing::Test
{
protected:
  ~MapXTest() override;

  KORCurve* Segment(const KORMathPoint& iA, const KORMathPoint& iB, double iLow, double iHigh);
  KORCurve* Arc(const KORMathPoint& iCentre, double iRadius, double iAngle0, double iRate, double iLow, double iHigh);
  KORCurve* EdgeSegment(const KORMathPoint& iA, const KORMathPoint& iB, double iLow, double iHigh, double iGap);

  // The equivalent of global value iValue on iFrom, and the reference of the parameter given back.
  static double Equivalent(const KORMapX& iMap, const KORCurve* iFrom, double iValue, short iFlag = 0,
                           const KORCrvParamReference** oReference = nullptr);

  MapXTestFactory factory;

private:
  KORCurve* Keep(MapXTestCurve* iCurve);
  std::vector<KORCurve*> _curves;
};

#endif
