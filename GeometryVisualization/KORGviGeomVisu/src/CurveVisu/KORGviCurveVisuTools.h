#ifndef KORGviCurveVisuTools_h
#define KORGviCurveVisuTools_h

#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DLineGP.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORExtIGeoVisu.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <array>
#include <cmath>

// What the curve and plane representations share: single-precision copies, the one-primitive
// representation and the two-point segment.
namespace KORGviCurveVisu
{
inline std::array<float, 3> Floats(double iX, double iY, double iZ)
{
  return {static_cast<float>(iX), static_cast<float>(iY), static_cast<float>(iZ)};
}
inline std::array<float, 3> Floats(const KORMathPoint& iPoint) { return Floats(iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()); }
inline std::array<float, 3> Floats(const KORMathVector& iVector)
{
  return Floats(iVector.GetX(), iVector.GetY(), iVector.GetZ());
}

// The representation of one primitive with the default attribute set and the bounding element given.
inline KOR3DCustomRep* OnePrimitiveRep(KORGraphicPrimitive* iPrimitive, const KORBoundingElement& iBounding)
{
  auto* rep = new KOR3DCustomRep;
  rep->AddGP(iPrimitive, KORExtIGeoVisu::DefaultAttributeSet());
  rep->SetBoundingElement(iBounding);
  return rep;
}

// The sphere of centre iCentre and radius iRadius (third size 0).
inline KOR3DBoundingSphere Sphere(const std::array<float, 3>& iCentre, float iRadius, float iThirdSize = 0.f)
{
  return KOR3DBoundingSphere(iCentre.data(), iRadius, iThirdSize);
}

inline KORMathPoint CurvePoint(const KORCurve& iCurve, const KORCrvParam& iParam)
{
  KORMathPoint point;
  iCurve.Eval(iParam, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  return point;
}

// The segment between the curve's limits: its two points in single precision.
inline std::array<float, 6> Segment(const KORCurve& iCurve)
{
  KORCrvParam start, end;
  iCurve.GetStartLimit(start);
  iCurve.GetEndLimit(end);
  const std::array<float, 3> p0 = Floats(CurvePoint(iCurve, start));
  const std::array<float, 3> p1 = Floats(CurvePoint(iCurve, end));
  return {p0[0], p0[1], p0[2], p1[0], p1[1], p1[2]};
}

// The sphere through both ends of a segment, centred at its middle.
inline KOR3DBoundingSphere SegmentSphere(const std::array<float, 6>& iPoints)
{
  const std::array<float, 3> middle = {(iPoints[0] + iPoints[3]) * 0.5f, (iPoints[1] + iPoints[4]) * 0.5f,
                                       (iPoints[2] + iPoints[5]) * 0.5f};
  const float radius =
    std::sqrt((iPoints[0] - middle[0]) * (iPoints[0] - middle[0]) + (iPoints[1] - middle[1]) * (iPoints[1] - middle[1]) +
              (iPoints[2] - middle[2]) * (iPoints[2] - middle[2]));
  return Sphere(middle, radius);
}
} // namespace KORGviCurveVisu

#endif
