#include "KORExtrudeDefLinear.h"

#include "ExtrusionDefinitions/KORExtrudeGeometry.h"
#include "KORCircle.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLine.h"
#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "KORTabulatedCylinder.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathTransformation.h"
#include "KORPCircle.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPoint.h"
#include "KORPointOnCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <cmath>

const KORCurve* KORExtrudeFirstMember(const KORCurve* iCurve)
{
  const auto* edge = KORGeometryAs<KOREdgeCurve>(iCurve, KORCurveTypeCode::EdgeCurve);
  return edge ? edge->Next(nullptr) : iCurve;
}

namespace
{
// The parameters of two points on a plane; false when one is not found.
bool KORLinearParamsOnPlane(const KORSurface* iPlane, const KORMathPoint& iA, const KORMathPoint& iB,
                            KORSurParam& oA, KORSurParam& oB)
{
  return iPlane->GetParam(iA, oA) && iPlane->GetParam(iB, oB);
}
} // namespace

KORExtrudeDefLinear::KORExtrudeDefLinear(KORGeoFactory* iFactory) : KORExtrudeDefMatrix(iFactory) {}

KORExtrudeDefLinear::~KORExtrudeDefLinear() = default;

void KORExtrudeDefLinear::GetParams(const KORCurve* iCenter, KORMathDirection& oDirection, double& oStart,
                                    double& oEnd)
{
  const auto* line = KORGeometryAs<KORLine>(KORExtrudeFirstMember(iCenter), KORCurveTypeCode::Line);
  if (!line)
    KORGeoThrowInputError(0x2000E, "KORCurve *iCenter", "KORLine");
  line->GetDirection(oDirection);
  KORCrvLimits limits;
  line->GetLimits(limits);
  oStart = (KORExtrudePointAt(line, limits, 0.) - KORMathO) * oDirection;
  oEnd = (KORExtrudePointAt(line, limits, 1.) - KORMathO) * oDirection;
}

void KORExtrudeDefLinear::GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation)
{
  KORMathPoint place;
  iCenter->GetMathPoint(place);
  oTransformation = KORMathTransformation(place - KORMathO);
}

KORMathDirection KORExtrudeDefLinear::GetDeriv(const KORSurface*, const KORSurParam&, const KORCurve* iCenter)
{
  KORMathDirection direction;
  double start = 0.;
  double end = 0.;
  GetParams(iCenter, direction, start, end);
  return direction;
}

KORCurve* KORExtrudeDefLinear::Multiply(KORPoint* iProfile, KORCurve* iCenter)
{
  KORMathDirection direction;
  double start = 0.;
  double end = 0.;
  GetParams(iCenter, direction, start, end);
  KORMathPoint place;
  iProfile->GetMathPoint(place);
  return GetFactory()->CreateLine(place + start * direction, place + end * direction);
}

KORPCurve* KORExtrudeDefLinear::PMultiply(KORPointOnCurve* iProfile, KORCurve* iCenter, KORPlane* iPlane)
{
  KORMathDirection direction;
  double start = 0.;
  double end = 0.;
  GetParams(iCenter, direction, start, end);
  KORMathPoint place;
  iProfile->GetMathPoint(place);
  KORSurParam a;
  KORSurParam b;
  if (!KORLinearParamsOnPlane(iPlane, place + start * direction, place + end * direction, a, b))
    KORGeoThrowInternalError(0x20002, "Extruded PLine");
  return GetFactory()->CreatePLine(a, b, iPlane);
}

KORSurface* KORExtrudeDefLinear::Multiply(KORCurve* iProfile, KORCurve* iCenter,
                                          KORExtrudeParametrization& oParametrization)
{
  KORMathDirection direction;
  double s0 = 0.;
  double s1 = 0.;
  GetParams(iCenter, direction, s0, s1);
  const double length = s1 - s0;
  KORCrvLimits limits;
  short orientation = 1;
  auto* rep = const_cast<KORCurve*>(iProfile->GetGeometricRep(limits, orientation));
  oParametrization.ProfileOrientation = orientation;
  KORGeoFactory* factory = GetFactory();

  if (KORExtrudeIsRound(rep))
  {
    KORMathPlane frame;
    KORMathPoint centre;
    double radius = 0.;
    if (const auto* circle = KORGeometryAs<KORCircle>(rep, KORCurveTypeCode::Circle))
    {
      circle->GetSupport(frame);
      centre = frame.GetOrigin();
      radius = circle->GetRadius();
    }
    else
    {
      const auto* pcircle = static_cast<const KORPCircle*>(rep);
      const auto* plane = static_cast<const KORPlane*>(KORExtrudePlaneOf(rep));
      plane->GetAxis(frame);
      KORSurParam centreParam;
      pcircle->GetCenter(centreParam);
      plane->EvalPoint(centreParam, centre);
      radius = pcircle->GetRadius();
    }
    const KORMathDirection& e1 = frame.GetFirstDirection();
    const KORMathDirection& e2 = frame.GetSecondDirection();
    if (std::fabs((e1 * direction) * length) < KOREpsg && std::fabs((e2 * direction) * length) < KOREpsg)
    {
      const KORMathDirection normal(e1 ^ e2);
      const KORMathAxis axis(centre, e1, e2, normal);
      const KORMathVector toStart = KORExtrudePointAt(rep, limits, 0.) - centre;
      const KORMathVector toMiddle = KORExtrudePointAt(rep, limits, 0.5) - centre;
      const double a0 = e1.GetAngleTo(toStart, normal);
      const double a1 = a0 + 2. * toStart.GetAngleTo(toMiddle, normal);
      if (normal * direction >= 0.)
        return factory->CreateCylinder(axis, radius, s0, s1, a0, a1);
      oParametrization.CenterOrientation = -1;
      return factory->CreateCylinder(axis, radius, -s1, -s0, a0, a1);
    }
  }
  else if (KORExtrudeIsStraight(rep))
  {
    const KORMathVector tangent = KORExtrudeTangentAt(rep, limits, 0.);
    const KORMathPoint p0 = KORExtrudePointAt(rep, limits, 0.);
    const KORMathPoint p1 = KORExtrudePointAt(rep, limits, 1.);
    KORPlane* plane = factory->CreatePlane(KORMathPlane(p0, tangent, direction));
    oParametrization.RegularParametrization = std::fabs(length * (tangent * direction)) <= KOREpsilon ? 1 : 0;
    const bool forward = tangent * direction >= 0.;
    const KORMathPoint a = p0 + (forward ? s0 : s1) * direction;
    const KORMathPoint b = p1 + (forward ? s1 : s0) * direction;
    KORSurParam pa;
    KORSurParam pb;
    if (!KORLinearParamsOnPlane(plane, a, b, pa, pb))
    {
      Remove(plane);
      KORGeoThrowInternalError(0x20002, "Extruded Plane");
    }
    plane->SetLimits(KORSurLimits(pa, pb, KORVerifyOrder));
    return plane;
  }

  KORCrvLimits own;
  rep->GetLimits(own);
  if (!own.IsContaining(limits, 0.))
    KORGeoThrowInternalError(0x20002, "Extruded EdgeCurve");
  unsigned char reversed = 0;
  KORSurface* surface = factory->CreateTabulatedCylinder(rep, direction, s0, s1, reversed);
  if (reversed)
    oParametrization.ProfileOrientation = static_cast<short>(-oParametrization.ProfileOrientation);
  return surface;
}
