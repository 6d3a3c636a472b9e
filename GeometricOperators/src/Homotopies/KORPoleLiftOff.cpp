#include "Homotopies/KORPoleLiftOff.h"

#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCreateIntersection.h"
#include "KORIntersectionCrvSur.h"
#include "KORLine.h"
#include "Homotopies/KORHomotopyUtilities.h"
#include "KORCreateDistance.h"
#include "KORDistanceMinPtSur.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation1D.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <numbers>

namespace
{
// The foot moved by e off the edge collapsed to the pole, or off the maximal bounds.
void NudgeOffPoleEdge(const KORSurface& iSurface, const KORSurLimits& iWorking, double iResolution, double& ioU,
                      double& ioV)
{
  const double e = KORSqrtEpsg;
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iWorking.GetExtremities(uMin, vMin, uMax, vMax);
  const auto collapsed = [&](double iU0, double iV0, double iU1, double iV1) {
    return KORSurfacePointAt(iSurface, KORSurParamAt(iSurface, iU0, iV0))
             .DistanceTo(KORSurfacePointAt(iSurface, KORSurParamAt(iSurface, iU1, iV1))) < iResolution;
  };
  const auto on = [e](double iValue, double iBound) { return std::fabs(iValue - iBound) <= e; };
  if (on(ioU, uMin) && collapsed(uMin, vMin, uMin, vMax))
    ioU += e;
  else if (on(ioU, uMax) && collapsed(uMax, vMin, uMax, vMax))
    ioU -= e;
  else if (on(ioV, vMin) && collapsed(uMin, vMin, uMax, vMin))
    ioV += e;
  else if (on(ioV, vMax) && collapsed(uMin, vMax, uMax, vMax))
    ioV -= e;
  else
  {
    ioU += std::fabs(ioU - uMax) <= 1e-8 ? -e : e;
    ioV += std::fabs(ioV - vMax) <= 1e-8 ? -e : e;
  }
}
} // namespace

bool KORHomotopyHasPoleAxis(const KORSurface& iSurface)
{
  return iSurface.IsATypeOf(KORSurfaceTypeCode::Sphere) || iSurface.IsATypeOf(KORSurfaceTypeCode::Revolution) ||
         iSurface.IsATypeOf(KORSurfaceTypeCode::Cone) || iSurface.IsATypeOf(KORSurfaceTypeCode::Torus);
}

bool KORNormalLineLiesOn(KORGeoFactory* iFactory, const KORMathPoint& iPoint, const KORMathVector& iNormal,
                         KORSurface* iSurface, const KORSurLimits& iLimits)
{
  const KORTemporaryObject line{iFactory, iFactory->CreateLine(iPoint, iPoint + iNormal)};
  const KOROwnedOperator<KORIntersectionCrvSur> crossing(
    CreateIntersection(iFactory, static_cast<KORCurve*>(line.object), iSurface, ADVANCED));
  crossing->SetLimits(iLimits);
  crossing->Run();
  return crossing->GetNumberOfCurves() == 1;
}

KORPlane* KORTangentPlaneAtPole(KORGeoFactory* iFactory, const KORMathPoint& iPole, const KORMathVector& iNormal)
{
  KORMathVector e1 = iNormal ^ KORMathVector(1., 0., 0.);
  if (e1.SquareNorm() < KORSquareEpsilon)
    e1 = iNormal ^ KORMathVector(0., 1., 0.);
  e1.Normalize();
  KORMathVector e2 = e1 ^ iNormal;
  e2.Normalize();
  return iFactory->CreatePlane(iPole, iPole + e2, iPole + e1);
}

KORPoleLanding KORLandOffPole(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iWorking,
                              const KORSurLimits* iCallerLimits, const KORMathPoint& iPoint, double iPoleU,
                              double iPoleV, double iResolution)
{
  const KOROwnedOperator<KORDistanceMinPtSur> foot(CreateDistanceMin(iFactory, iPoint, iSurface, 1, ADVANCED));
  foot->SetLimits(iWorking);
  foot->Run();
  KORPoleLanding landing;
  foot->GetSurParam().GetParams(landing.u, landing.v);
  KORIsoParameter iso = KORIsoParameterNone;
  if (!CanonicalSurfaceHasAPole(iSurface, iso))
  {
    NudgeOffPoleEdge(*iSurface, iWorking, iResolution, landing.u, landing.v);
    return landing;
  }
  const double e = KORSqrtEpsg;
  const bool alongU = iso == KORIsoParameterV;
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  iWorking.GetExtremities(uMin, vMin, uMax, vMax);
  const double low = alongU ? uMin : vMin;
  const double high = alongU ? uMax : vMax;
  const double initial = alongU ? iPoleU : iPoleV;
  double& m = alongU ? landing.u : landing.v;
  long failure = 0;
  if (std::fabs(m - low) > e && std::fabs(m - high) > e)
  {
    KORSurParam param;
    iSurface->CreateParam(landing.u, landing.v, param);
    if (iCallerLimits && !iCallerLimits->IsContaining(param, 1e-8))
      failure = 11;
  }
  else
  {
    KORMathTransformation1D mapping;
    alongU ? iSurface->GetMappingU(mapping) : iSurface->GetMappingV(mapping);
    // The foot on the other side of the seam is the same place as the pole's parameter.
    if (std::fabs(std::fabs(mapping.GetMatrix1D()) * std::fabs(m - initial) - 2. * std::numbers::pi) <= e)
      m = initial;
    if (std::fabs(m - initial) > e)
      failure = 15;
  }
  if (!failure)
    return landing;
  landing.failure = failure;
  const long lowCode = alongU ? 1 : 4;
  const long highCode = alongU ? 2 : 8;
  landing.surfaceDiagnostic = std::fabs(initial - low) <= e ? lowCode : std::fabs(initial - high) <= e ? highCode
                                                                                                      : lowCode + highCode;
  landing.u = iPoleU;
  landing.v = iPoleV;
  return landing;
}
