#include "GeoVisuBase/KORGviExtensionMacros.h"
#include "KOR2DArcCircleGP.h"
#include "KOR2DArcEllipseGP.h"
#include "KOR2DLineGP.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveTessellator.h"
#include "KORError.h"
#include "KORExtI2DGeoVisuPCircle.h"
#include "KORExtI2DGeoVisuPCurve.h"
#include "KORExtI2DGeoVisuPEllipse.h"
#include "KORExtI2DGeoVisuPLine.h"
#include "KORGeoFactory.h"
#include "KORI2DGeoVisu.h"
#include "KORPCircle.h"
#include "KORPEllipse.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORVisSettings.h"
#include "TIE_KORI2DGeoVisu.h"
#include "Visu2D/KORGvi2DTools.h"

#include <numbers>
#include <vector>

// Parabolas and hyperbolas are reached by their interface names and by their implementation types.
KORGviImplementExtension(KORExtI2DGeoVisuPCurve, KORI2DGeoVisu, "KORPNurbsTOV", "KORForeignPCurveTOV",
                         "KORPCurveEquationTOV", "KORPSplineTOV", "KORPParabola", "KORPHyperbola", "KORPParabolaTOV",
                         "KORPHyperbolaTOV")
KORGviImplementExtension(KORExtI2DGeoVisuPCircle, KORI2DGeoVisu, "KORPCircleTOV")
KORGviImplementExtension(KORExtI2DGeoVisuPEllipse, KORI2DGeoVisu, "KORPEllipseTOV")
KORGviImplementExtension(KORExtI2DGeoVisuPLine, KORI2DGeoVisu, "KORPLineTOV")

namespace
{
// The display sag of a parameter box of half-diagonal iRadius: the fixed 2D accuracy, or the
// proportional one as a percentage of the radius; never finer than the resolution of the curve's
// container, which also stands for a sag that is not a finite number.
double Visu2DSag(const KORPCurve& iCurve, double iRadius)
{
  double sag = KORGet2DAccuracyMode() ? KORGet2DFixedAccuracy() : KORGet2DProportionnalAccuracy() * iRadius * 0.01;
  const KORGeoFactory* factory = iCurve.GetContainer();
  const double resolution = factory ? factory->GetResolution(KORResolutionC0) : 0.;
  if (!std::isfinite(sag) || sag < resolution)
    sag = resolution;
  return sag;
}

// The polyline of the curve in (u, v) within the display sag of its parameter box; null when the box
// or the polyline cannot be made, or a point is not finite.
KORRep* Visu2DPolylineRep(const KORPCurve& iCurve)
{
  double umin = 0., vmin = 0., umax = 0., vmax = 0.;
  if (!KORGvi2D::ParameterBox(iCurve, umin, vmin, umax, vmax))
    return nullptr;
  const double radius = 0.5 * std::hypot(umax - umin, vmax - vmin);
  KORCurveTessellator tessellator(Visu2DSag(iCurve, radius), std::numbers::pi * 0.25);
  tessellator.SetParameterPlane(1);
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  tessellator.AddCurve(&iCurve, limits);
  tessellator.Run();
  long count = 0;
  const double* points = nullptr;
  const double* params = nullptr;
  tessellator.GetCurve(&iCurve, count, points, params);
  if (count <= 0 || !params)
    return nullptr;
  std::vector<float> uv;
  uv.reserve(2 * static_cast<size_t>(count));
  for (long i = 0; i < count; ++i)
  {
    KORCrvParam param;
    iCurve.CreateParam(params[i], param);
    KORSurParam point;
    iCurve.EvalUV(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    if (!KORGvi2D::AllFinite({point.GetParamU(), point.GetParamV()}))
      return nullptr;
    uv.push_back(static_cast<float>(point.GetParamU()));
    uv.push_back(static_cast<float>(point.GetParamV()));
  }
  // The primitive keeps its own copy of the points.
  auto* line = new KOR2DLineGP(uv.data(), static_cast<int>(count), 1, 1);
  line->SetLastFlag(1);
  return KORGvi2D::OnePrimitiveRep(line, KORGvi2D::BoxOf(umin, vmin, umax, vmax));
}

// An arc of circle, or of ellipse when iMinor is given, bounded by the curve's parameter box; null for
// values that are not finite.
KORRep* Visu2DArcRep(const KORPCurve& iCurve, const KORSurParam& iCentre, double iMajor, const double* iMinor,
                     double iStart, double iEnd, double iOffset)
{
  const double u = iCentre.GetParamU(), v = iCentre.GetParamV();
  if (!KORGvi2D::AllFinite({u, v, iMajor, iMinor ? *iMinor : 0., iStart, iEnd, iOffset}))
    return nullptr;
  double umin = 0., vmin = 0., umax = 0., vmax = 0.;
  if (!KORGvi2D::ParameterBox(iCurve, umin, vmin, umax, vmax))
    return nullptr;
  const float centre[2] = {static_cast<float>(u), static_cast<float>(v)};
  KORGraphicPrimitive* arc = nullptr;
  if (iMinor)
    arc = new KOR2DArcEllipseGP(centre, static_cast<float>(iMajor), static_cast<float>(*iMinor),
                                static_cast<float>(iStart), static_cast<float>(iEnd), static_cast<float>(iOffset), 0, 0);
  else
    arc = new KOR2DArcCircleGP(centre, static_cast<float>(iMajor), static_cast<float>(iStart), static_cast<float>(iEnd),
                               0, 0);
  return KORGvi2D::OnePrimitiveRep(arc, KORGvi2D::BoxOf(umin, vmin, umax, vmax));
}

// The interface of the extended object (a new reference) handed to iBuild, released after; null
// without it or when the object raises.
template <class Itf, class Build>
KORRep* Visu2DBuildOn(KORExtIGeoVisu& iExtension, const IID& iIID, Build iBuild)
{
  Itf* geometry = nullptr;
  if (FAILED(iExtension.QueryInterface(iIID, reinterpret_cast<void**>(&geometry))) || !geometry)
    return nullptr;
  KORRep* rep = nullptr;
  try
  {
    rep = iBuild(*geometry);
  }
  catch (const KORError&)
  {
    rep = nullptr;
  }
  geometry->Release();
  return rep;
}
} // namespace

KORRep* KORExtI2DGeoVisuPCurve::BuildRep()
{
  if (KORGvi2D::Trace().IsActive())
    KORGvi2D::Trace().TraPrint("KORExtI2DGeoVisuPCurve::BuildRep\n");
  return Visu2DBuildOn<KORPCurve>(*this, IID_KORPCurve, [](const KORPCurve& c) { return Visu2DPolylineRep(c); });
}

KORRep* KORExtI2DGeoVisuPCircle::BuildRep()
{
  return Visu2DBuildOn<KORPCircle>(*this, IID_KORPCircle, [](const KORPCircle& c) {
    KORSurParam centre;
    c.GetCenter(centre);
    return Visu2DArcRep(c, centre, c.GetRadius(), nullptr, c.GetStartAngle(), c.GetEndAngle(), 0.);
  });
}

KORRep* KORExtI2DGeoVisuPEllipse::BuildRep()
{
  return Visu2DBuildOn<KORPEllipse>(*this, IID_KORPEllipse, [](const KORPEllipse& e) {
    KORSurParam centre;
    e.GetCenter(centre);
    const double minor = e.GetMinorAxis();
    return Visu2DArcRep(e, centre, e.GetMajorAxis(), &minor, e.GetStartAngle(), e.GetEndAngle(), e.GetOffsetAngle());
  });
}

KORRep* KORExtI2DGeoVisuPLine::BuildRep()
{
  return Visu2DBuildOn<KORPLine>(*this, IID_KORPLine, [](const KORPLine& l) -> KORRep* {
    const KORSurParam start = l.GetStart(), end = l.GetEnd();
    const double us = start.GetParamU(), vs = start.GetParamV(), ue = end.GetParamU(), ve = end.GetParamV();
    if (!KORGvi2D::AllFinite({us, vs, ue, ve}))
      return nullptr;
    const float points[4] = {static_cast<float>(us), static_cast<float>(vs), static_cast<float>(ue),
                             static_cast<float>(ve)};
    // The box keeps the ends in their order, not sorted.
    return KORGvi2D::OnePrimitiveRep(new KOR2DLineGP(points, 2, 1, 0), KORGvi2D::BoxOf(us, vs, ue, ve));
  });
}
