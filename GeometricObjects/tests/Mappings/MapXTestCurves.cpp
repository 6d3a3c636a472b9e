#include "MapXTestCurves.h"

#include "Support/BaseImplTestGeometry.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "TIE_KORCurve.h"
#include "TIE_KOREdgeCurve.h"

#include <cmath>

KORImplementClass(MapXTestCurve, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementClass(MapXTestSegment, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCurve, MapXTestSegment)
KORImplementClass(MapXTestArc, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KORCurve, MapXTestArc)
KORImplementClass(MapXTestEdgeSegment, Implementation, KORBaseUnknown, GeometricObjectsTests)
KORImplementTIE(KOREdgeCurve, MapXTestEdgeSegment)

void MapXTestCurve::Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                         KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv, KORMathVector*) const
{
  const double t = iParam.GetParam();
  if (oPoint && iCommand.IsSetToEvalPoint())
    *oPoint = Point(t);
  if (oFirstDeriv && iCommand.IsSetToEvalFirstDeriv())
    *oFirstDeriv = First(t);
  if (oSecondDeriv && iCommand.IsSetToEvalSecondDeriv())
    *oSecondDeriv = Second(t);
}

KORMathPoint MapXTestArc::Point(double iT) const
{
  const double angle = _angle0 + _rate * iT;
  return _centre + _radius * KORMathVector(std::cos(angle), std::sin(angle), 0.0);
}

KORMathVector MapXTestArc::First(double iT) const
{
  const double angle = _angle0 + _rate * iT;
  return _radius * _rate * KORMathVector(-std::sin(angle), std::cos(angle), 0.0);
}

KORMathVector MapXTestArc::Second(double iT) const
{
  const double angle = _angle0 + _rate * iT;
  return -_radius * _rate * _rate * KORMathVector(std::cos(angle), std::sin(angle), 0.0);
}

MapXTest::~MapXTest()
{
  for (auto it = _curves.rbegin(); it != _curves.rend(); ++it)
    (*it)->Release();
}

KORCurve* MapXTest::Keep(MapXTestCurve* iCurve)
{
  KORCurve* curve = BaseImplInterfaceOf<KORCurve>(iCurve);
  _curves.push_back(curve);
  return curve;
}

KORCurve* MapXTest::Segment(const KORMathPoint& iA, const KORMathPoint& iB, double iLow, double iHigh)
{
  return Keep(new MapXTestSegment(&factory, iA, iB, iLow, iHigh));
}

KORCurve* MapXTest::Arc(const KORMathPoint& iCentre, double iRadius, double iAngle0, double iRate, double iLow,
                        double iHigh)
{
  return Keep(new MapXTestArc(&factory, iCentre, iRadius, iAngle0, iRate, iLow, iHigh));
}

KORCurve* MapXTest::EdgeSegment(const KORMathPoint& iA, const KORMathPoint& iB, double iLow, double iHigh,
                                double iGap)
{
  KOREdgeCurve* edge =
    BaseImplInterfaceOf<KOREdgeCurve>(new MapXTestEdgeSegment(&factory, iA, iB, iLow, iHigh, iGap));
  _curves.push_back(edge);
  return edge;
}

double MapXTest::Equivalent(const KORMapX& iMap, const KORCurve* iFrom, double iValue, short iFlag,
                            const KORCrvParamReference** oReference)
{
  KORCrvParam from;
  iFrom->CreateParam(iValue, from);
  KORCrvParam to;
  iMap.GetEquivalentParam(iFrom, from, to, iFlag);
  if (oReference)
    *oReference = to.GetReference();
  return to.GetParam();
}
