#include "CurveVisu/KORGviCurveVisuTools.h"
#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR3DArcCircleGP.h"
#include "KOR3DArcEllipseGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KORCircle.h"
#include "KOREllipse.h"
#include "KORExtI3DGeoVisuCircle.h"
#include "KORExtI3DGeoVisuEllipse.h"
#include "KORExtI3DGeoVisuPCircle.h"
#include "KORExtI3DGeoVisuPEllipse.h"
#include "KORExtI3DGeoVisuPlane.h"
#include "KORI3DGeoVisu.h"
#include "KORMathDirection.h"
#include "KORMathPlane.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "TIE_KORI3DGeoVisu.h"

KORGviImplementExtension(KORExtI3DGeoVisuCircle, KORI3DGeoVisu, "KORCircleTOV")
KORGviImplementExtension(KORExtI3DGeoVisuEllipse, KORI3DGeoVisu, "KOREllipseTOV")
KORGviImplementExtension(KORExtI3DGeoVisuPlane, KORI3DGeoVisu, "KORPlaneTOV")
KORGviImplementExtension(KORExtI3DGeoVisuPCircle, KORI3DGeoVisu, "KORPCircleTOV")
KORGviImplementExtension(KORExtI3DGeoVisuPEllipse, KORI3DGeoVisu, "KORPEllipseTOV")

using namespace KORGviCurveVisu;

namespace
{
// An arc of circle, or of ellipse when iMinor is given, in the plane of centre iCentre, normal
// iNormal and angle-0 direction iAxis; bounded by the sphere of the whole curve.
KORRep* ConicArcRep(const std::array<float, 3>& iCentre, const std::array<float, 3>& iNormal,
                    const std::array<float, 3>& iAxis, double iMajor, const double* iMinor, double iStart, double iEnd)
{
  const auto major = static_cast<float>(iMajor);
  KORGraphicPrimitive* arc = nullptr;
  if (iMinor)
    arc = new KOR3DArcEllipseGP(iCentre.data(), iNormal.data(), major, static_cast<float>(*iMinor), iAxis.data(),
                                static_cast<float>(iStart), static_cast<float>(iEnd), 0);
  else
    arc = new KOR3DArcCircleGP(iCentre.data(), iNormal.data(), major, iAxis.data(), static_cast<float>(iStart),
                               static_cast<float>(iEnd), 0);
  return OnePrimitiveRep(arc, Sphere(iCentre, major));
}

// The 3D point of a parameter-plane centre.
std::array<float, 3> ConicCentreOnSurface(const KORPCurve& iCurve, const KORSurParam& iCentre)
{
  KORMathPoint centre;
  iCurve.GetSurface()->EvalPoint(iCentre, centre);
  return Floats(centre);
}
} // namespace

KORRep* KORExtI3DGeoVisuCircle::BuildRep()
{
  KORCircle* circle = nullptr;
  if (FAILED(QueryInterface(IID_KORCircle, reinterpret_cast<void**>(&circle))) || !circle)
    return nullptr;
  KORMathPlane support;
  circle->GetSupport(support);
  KORRep* rep = ConicArcRep(Floats(support.GetOrigin()), Floats(support.GetNormal()),
                            Floats(support.GetFirstDirection()), circle->GetRadius(), nullptr,
                            circle->GetStartAngle(), circle->GetEndAngle());
  circle->Release();
  return rep;
}

KORRep* KORExtI3DGeoVisuEllipse::BuildRep()
{
  KOREllipse* ellipse = nullptr;
  if (FAILED(QueryInterface(IID_KOREllipse, reinterpret_cast<void**>(&ellipse))) || !ellipse)
    return nullptr;
  KORMathPlane support;
  ellipse->GetSupport(support);
  const double minor = ellipse->GetMinorAxis();
  KORRep* rep = ConicArcRep(Floats(support.GetOrigin()), Floats(support.GetNormal()),
                            Floats(support.GetFirstDirection()), ellipse->GetMajorAxis(), &minor,
                            ellipse->GetStartAngle(), ellipse->GetEndAngle());
  ellipse->Release();
  return rep;
}

KORRep* KORExtI3DGeoVisuPlane::BuildRep()
{
  KORPlane* plane = nullptr;
  if (FAILED(QueryInterface(IID_KORPlane, reinterpret_cast<void**>(&plane))) || !plane)
    return nullptr;
  KORMathPlane axis;
  plane->GetAxis(axis);
  KORMathDirection first(1., 0., 0.), second(1., 0., 0.);
  axis.GetDirections(first, second);
  const std::array<float, 3> origin = Floats(axis.GetOrigin());
  const std::array<float, 3> u = Floats(first), v = Floats(second);
  KORRep* rep = OnePrimitiveRep(new KOR3DFixedPlanGP(origin.data(), u.data(), v.data(), 20.f), Sphere(origin, 0.f, 15.f));
  plane->Release();
  return rep;
}

KORRep* KORExtI3DGeoVisuPCircle::BuildRep()
{
  KORPCircle* pcircle = nullptr;
  if (FAILED(QueryInterface(IID_KORPCircle, reinterpret_cast<void**>(&pcircle))) || !pcircle)
    return nullptr;
  KORPlane* plane = PlaneSupport(*pcircle);
  if (!plane)
  {
    pcircle->Release();
    return KORExtI3DGeoVisuCurve::BuildRep();
  }
  KORMathPlane axis;
  plane->GetAxis(axis);
  KORSurParam centre;
  pcircle->GetCenter(centre);
  KORRep* rep = ConicArcRep(ConicCentreOnSurface(*pcircle, centre), Floats(axis.GetNormal()),
                            Floats(axis.GetFirstDirection()), pcircle->GetRadius(), nullptr,
                            pcircle->GetStartAngle(), pcircle->GetEndAngle());
  plane->Release();
  pcircle->Release();
  return rep;
}

KORRep* KORExtI3DGeoVisuPEllipse::BuildRep()
{
  KORPEllipse* pellipse = nullptr;
  if (FAILED(QueryInterface(IID_KORPEllipse, reinterpret_cast<void**>(&pellipse))) || !pellipse)
    return nullptr;
  KORPlane* plane = PlaneSupport(*pellipse);
  if (!plane)
  {
    pellipse->Release();
    return KORExtI3DGeoVisuCurve::BuildRep();
  }
  KORMathPlane axis;
  plane->GetAxis(axis);
  KORSurParam centre;
  pellipse->GetCenter(centre);
  const double offset = pellipse->GetOffsetAngle();
  KORMathDirection first, second;
  axis.GetDirections(first, second);
  const KORMathVector major = std::cos(offset) * first + std::sin(offset) * second;
  const double minor = pellipse->GetMinorAxis();
  KORRep* rep = ConicArcRep(ConicCentreOnSurface(*pellipse, centre), Floats(axis.GetNormal()), Floats(major),
                            pellipse->GetMajorAxis(), &minor, pellipse->GetStartAngle(), pellipse->GetEndAngle());
  plane->Release();
  pellipse->Release();
  return rep;
}
