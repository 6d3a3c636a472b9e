#include "KORFrFProfileMk2.h"

#include "KORConvertCcvToNurbs.h"
#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORPlane.h"

#include <cmath>

namespace
{
enum FrFProfileSpan : long
{
  FrFProfileSpanPoint = 0,
  FrFProfileSpanLine = 1,
  FrFProfileSpanPlane = 2
};

// The canonical direction least aligned with t (ties to I, then J, then K).
KORMathVector FrFProfileLeastAligned(const KORMathVector& iT)
{
  const double dots[3] = {std::fabs(iT.GetX()), std::fabs(iT.GetY()), std::fabs(iT.GetZ())};
  if (dots[0] <= dots[1] && dots[0] <= dots[2])
    return KORMathVector(1., 0., 0.);
  if (dots[1] <= dots[2])
    return KORMathVector(0., 1., 0.);
  return KORMathVector(0., 0., 1.);
}

KORMathVector FrFProfileUnit(KORMathVector iV)
{
  iV.Normalize();
  return iV;
}

// The plane of a p-curve's support when it is a plane.
bool FrFProfilePlaneSupport(KORCurve* iCurve, KORMathPlane& oPlane)
{
  const KORPCurve_var pcurve(iCurve);
  if (!pcurve || !pcurve->GetSurface())
    return false;
  const KORPlane_var plane(pcurve->GetSurface());
  if (!plane)
    return false;
  plane->GetAxis(oPlane);
  return true;
}

bool FrFProfileIsStraightPCurve(KORCurve* iCurve)
{
  if (KORPLine_var(iCurve))
    return true;
  const KORPNurbs_var nurbs(iCurve);
  return nurbs && nurbs->GetNumberOfControlPoints() == 2;
}
} // namespace

// The line direction of a collinear profile: its end tangent, else the span's direction.
KORMathVector KORFrFProfileMk2::LineDirection(const KORMathVector& iSpanDirection) const
{
  return _EndTangent.Norm() > KOREpsg ? _EndTangent : iSpanDirection;
}

void KORFrFProfileMk2::ComputePlane()
{
  if (_Plane)
    return;
  KORMathSetOfPoints points;
  CollectPoints(points);
  KORMathPoint origin;
  KORMathVector first, second, third;
  const long kind = points.GetAffineSpace(origin, first, second, third);
  _Center = std::make_unique<KORMathPoint>(origin);
  if (FindPlaneSupport())
  {
    ComputeLinearity();
    return;
  }
  _IsPlanar = 0;
  if (kind == FrFProfileSpanLine)
  {
    const KORMathVector t = LineDirection(first);
    _Plane = std::make_unique<KORMathPlane>(origin, FrFProfileUnit(t), FrFProfileUnit(FrFProfileLeastAligned(t) ^ t));
    return;
  }
  if (kind == FrFProfileSpanPlane)
  {
    _Plane = std::make_unique<KORMathPlane>(origin, first, second);
    const double tolerance = _Factory->GetResolution(KORResolutionC0);
    _IsPlanar = 1;
    for (long k = 0; k < points.GetNumberOfPoints() && _IsPlanar; ++k)
      if (_Plane->Distance(points.GetPoint(k)) > tolerance)
        _IsPlanar = 0;
    return;
  }
  _Plane = std::make_unique<KORMathPlane>();
  _Plane->SetOrigin(origin);
}

bool KORFrFProfileMk2::FindPlaneSupport()
{
  if (_Curves.empty())
    return false;
  KORMathPlane common;
  for (size_t i = 0; i < _Curves.size(); ++i)
  {
    KORMathPlane plane;
    if (!FrFProfilePlaneSupport(_Curves[i], plane))
      return false;
    if (i == 0)
      common = plane;
    else if (!plane.GetNormal().IsParallel(common.GetNormal()))
      return false;
  }
  _IsPlanar = 1;
  _Plane = std::make_unique<KORMathPlane>(common);
  return true;
}

void KORFrFProfileMk2::ComputeLinearity()
{
  _IsLinear = 0;
  KORMathVector reference;
  for (size_t i = 0; i < _Curves.size(); ++i)
  {
    KORCurve* curve = _Curves[i];
    if (!FrFProfileIsStraightPCurve(curve))
      return;
    KORMathPoint point;
    KORMathVector tangent;
    curve->Eval(curve->GetStartLimit(), KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr,
                nullptr);
    if (i == 0)
      reference = tangent;
    else if (!tangent.IsParallel(reference))
      return;
  }
  _IsLinear = 1;
}

namespace
{
KORMathPoint FrFProfileCentre(const KORMathSetOfPoints& iPoints, const KORMathPoint& iFallback)
{
  const long count = iPoints.GetNumberOfPoints();
  if (count <= 0)
    return iFallback;
  double x = 0.0, y = 0.0, z = 0.0;
  for (long i = 0; i < count; ++i)
  {
    const KORMathPoint& p = iPoints.GetPoint(i);
    x += p.GetX();
    y += p.GetY();
    z += p.GetZ();
  }
  return KORMathPoint(x / count, y / count, z / count);
}
} // namespace

long KORFrFProfileMk2::GetInertiaAxis(KORMathAxis& oAxis)
{
  KORMathSetOfPoints points;
  CollectPoints(points);
  KORMathPoint origin;
  KORMathVector first, second, third;
  const long kind = points.GetAffineSpace(origin, first, second, third);
  // An inertia axis passes through the centre of the control points, not through the span's first point.
  origin = FrFProfileCentre(points, origin);
  if (_IsPlanar && _Plane && !_IsLinear)
  {
    const KORMathVector u = _Plane->GetFirstDirection();
    const KORMathVector v = _Plane->GetSecondDirection();
    oAxis = KORMathAxis(origin, u, v, FrFProfileUnit(u ^ v));
    return 2;
  }
  if (kind == FrFProfileSpanLine)
  {
    const KORMathVector t = LineDirection(first);
    const KORMathVector d1 = FrFProfileUnit(t);
    const KORMathVector d2 = FrFProfileUnit(FrFProfileLeastAligned(t) ^ t);
    oAxis = KORMathAxis(origin, d1, d2, FrFProfileUnit(d1 ^ d2));
    return 1;
  }
  if (kind == FrFProfileSpanPlane)
  {
    const KORMathVector d1 = FrFProfileUnit(first);
    const KORMathVector d2 = FrFProfileUnit(second);
    oAxis = KORMathAxis(origin, d1, d2, FrFProfileUnit(d1 ^ d2));
    return 2;
  }
  oAxis.SetOrigin(origin);
  return 0;
}

void KORFrFProfileMk2::ComputeDefaultAxis()
{
  if (!_Plane)
    return;
  const KORMathVector n = _Plane->GetNormal();
  KORMathVector v = _EndPoint - _StartPoint;
  if (v.Norm() < KOREpsg)
    v = _EndTangent;
  KORMathVector d2 = n ^ v;
  // A chord along the normal (or none) leaves the plane's own directions.
  if (d2.Norm() < KOREpsg)
  {
    _Axis = std::make_unique<KORMathAxis>(_StartPoint, _Plane->GetFirstDirection(), _Plane->GetSecondDirection(), n);
    return;
  }
  const KORMathVector d1 = d2 ^ n;
  _Axis = std::make_unique<KORMathAxis>(_StartPoint, FrFProfileUnit(d1), FrFProfileUnit(d2), n);
}

long KORFrFProfileMk2::MapEnd(double iValue, double iLow, double iHigh) const
{
  if (std::fabs(iValue - iLow) < KOREpsg)
    return -1;
  if (std::fabs(iValue - iHigh) < KOREpsg)
    return 1;
  return 0;
}

void KORFrFProfileMk2::ComputeNewParameter(const KORFrFCCvParam& iIn, KORFrFCCvParam& oOut)
{
  if (!_MultiProfile)
  {
    if (!_Converter)
    {
      oOut = iIn;
      return;
    }
    KORFrFCCvParam mapped;
    _Converter->ComputeNewParameter(iIn, mapped);
    const long index = mapped.GetCrvIndex();
    if (index < 0 || index >= _NbSegments)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFCCvParam");
    KORCrvParam onSegment;
    _NurbsCurves[static_cast<size_t>(index)]->CreateParam(mapped.GetCrvParam().GetParam(), onSegment);
    oOut.SetCrvIndex(index);
    oOut.SetCrvParam(onSegment);
    return;
  }
  const long i = iIn.GetCrvIndex();
  if (i < 0 || i >= _NbCurves || i >= _NbSegments)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFCCvParam");
  KORCurve* input = _Curves[static_cast<size_t>(i)];
  KORNurbsCurve* nurbs = _NurbsCurves[static_cast<size_t>(i)];
  const KORCrvParam c = iIn.GetCrvParam();
  KORMathPoint point;
  input->Eval(c, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
  KORDistanceMinPtCrv* distance = CreateDistanceMin(_Factory, point, nurbs, BASIC);
  KORCrvParam d = distance->GetCrvParam();
  Remove(distance);
  const KORCrvLimits inputLimits = _InitCcv ? _InitCcv->GetOneCrvLimits(i) : input->GetLimits();
  const KORCrvLimits nurbsLimits = nurbs->GetLimits();
  const double m0 = nurbsLimits.GetLowParam();
  const double m1 = nurbsLimits.GetHighParam();
  const long e = MapEnd(c.GetParam(), inputLimits.GetLowParam(), inputLimits.GetHighParam());
  long g = MapEnd(d.GetParam(), m0, m1);
  if (_Converter && _Converter->IsInvert() && _InitCcv)
    g *= _InitCcv->GetOneCrvOrientation(i);
  if (e == 1 && g == -1)
    nurbs->CreateParam(m1, d);
  else if (e == -1 && g == 1)
    nurbs->CreateParam(m0, d);
  oOut.SetCrvIndex(i);
  oOut.SetCrvParam(d);
}
