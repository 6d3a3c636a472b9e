#include "Homotopies/KORHomotopyUtilities.h"

#include "Analysis/KOREquationUse.h"
#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KOROperatorMaker.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "Frame/KORTemporaryObject.h"
#include "KORCreateDistance.h"
#include "KORCreateIntersection.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KOREdgeCurve.h"
#include "KORElementarySurface.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORGetEnv.h"
#include "KORIntersectionCrvCrv.h"
#include "KORLine.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathDifferentialGeometry.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORRevolutionSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
// Read once when the library loads.
const bool gCheckHomotopy = KORGetEnv("CheckHomotopy") != nullptr;

double HomotopyRadiusOfGaussianCurvature(const KORMathVector& iSu, const KORMathVector& iSv, const KORMathVector& iSuu,
                                 const KORMathVector& iSuv, const KORMathVector& iSvv)
{
  const double k = GaussianCurvature(iSu, iSv, iSuu, iSuv, iSvv);
  return 1. / (std::sqrt(std::fabs(k)) + KOREpsg);
}

// The radius of curvature of the profile of a surface of revolution at the foot of the surface point.
double HomotopyProfileRadius(KORGeoFactory* iFactory, const KORRevolutionSurface* iSurface, const KORSurParam& iParam)
{
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  KORCurve* profile = iSurface->GetProfile();
  const KOROwnedOperator<KORDistanceMinPtCrv> distance(CreateDistanceMin(iFactory, point, profile, BASIC));
  const double t = distance->GetCrvParam().GetParam();
  const KOREquationUse<KORCurve> use(profile);
  const KORMathFunctionX* functions[3] = {nullptr, nullptr, nullptr};
  profile->GetGlobalEquation(functions[0], functions[1], functions[2]);
  double d1[3] = {0., 0., 0.};
  double d2[3] = {0., 0., 0.};
  for (int c = 0; c < 3; ++c)
    functions[c]->Eval(t, 6, nullptr, d1 + c, d2 + c);
  return 1. / (std::fabs(Curvature(KORMathVector(d1), KORMathVector(d2))) + KOREpsg);
}

// The radius beside a pole of another surface: the parameter moved by sqrt(KOREpsg) away from the
// maximal bounds.
double RadiusBesidePole(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                        const KORSurface* iSurface, const KORSurParam& iParam, KORMathVector& ioSu,
                        KORMathVector& ioSv, KORMathVector& ioSuu, KORMathVector& ioSuv, KORMathVector& ioSvv)
{
  const double d = std::sqrt(KOREpsg);
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
  KORSurLimits maximal;
  iSurface->GetMaxLimits(maximal);
  maximal.GetExtremities(uMin, vMin, uMax, vMax);
  double uv[2] = {iParam.GetParamU(), iParam.GetParamV()};
  uv[0] += std::fabs(uv[0] - uMax) <= 2. * d ? -d : d;
  uv[1] += std::fabs(uv[1] - vMax) <= 2. * d ? -d : d;
  ComputeDerivatives(uv, iX, iY, iZ, ioSu, ioSv, ioSuu, ioSuv, ioSvv);
  return HomotopyRadiusOfGaussianCurvature(ioSu, ioSv, ioSuu, ioSuv, ioSvv);
}

KORMathDirection PoleAxisOf(const KORSurface* iSurface)
{
  KORMathAxis axis;
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Revolution))
    static_cast<const KORRevolutionSurface*>(iSurface)->GetAxis(axis);
  else
    static_cast<const KORElementarySurface*>(iSurface)->GetAxis(axis);
  return axis.GetThirdDirection();
}

bool IsExtendablePCurve(const KORCurve* iMember)
{
  if (!iMember->IsATypeOf(KORCurveTypeCode::PCurve))
    return true;
  const auto* pcurve = static_cast<const KORPCurve*>(iMember);
  if (!IsExtrapolableSurface(pcurve->GetSurface()->GetGeometricRep()))
    return false;
  return iMember->IsATypeOf(KORCurveTypeCode::PLine) || iMember->IsATypeOf(KORCurveTypeCode::PSpline) ||
         iMember->IsATypeOf(KORCurveTypeCode::PNurbs);
}
} // namespace

bool KORHomotopyTraces() { return gCheckHomotopy; }

void ComputeDerivatives(const double iUV[2], const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                        const KORMathFunctionXY* iZ, KORMathVector& oSu, KORMathVector& oSv, KORMathVector& oSuu,
                        KORMathVector& oSuv, KORMathVector& oSvv)
{
  const KORMathFunctionXY* functions[3] = {iX, iY, iZ};
  double fu[3];
  double fv[3];
  double fuu[3];
  double fuv[3];
  double fvv[3];
  for (int c = 0; c < 3; ++c)
    functions[c]->Eval(iUV[0], iUV[1], 6, nullptr, fu + c, fv + c, fuu + c, fuv + c, fvv + c);
  oSu.SetCoord(fu);
  oSv.SetCoord(fv);
  oSuu.SetCoord(fuu);
  oSuv.SetCoord(fuv);
  oSvv.SetCoord(fvv);
}

double CalculateCurvature(KORGeoFactory* iFactory, const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                          const KORMathFunctionXY* iZ, KORMathVector& ioSu, KORMathVector& ioSv, KORMathVector& ioSuu,
                          KORMathVector& ioSuv, KORMathVector& ioSvv, const KORSurface* iSurface,
                          KORSurParam& iParam, int iPole)
{
  if (!iPole)
    return HomotopyRadiusOfGaussianCurvature(ioSu, ioSv, ioSuu, ioSuv, ioSvv);
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Sphere))
    return static_cast<const KORSphere*>(iSurface)->GetRadius();
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Revolution))
    return HomotopyProfileRadius(iFactory, static_cast<const KORRevolutionSurface*>(iSurface), iParam);
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Cone))
    return 1. / KOREpsg;
  return RadiusBesidePole(iX, iY, iZ, iSurface, iParam, ioSu, ioSv, ioSuu, ioSuv, ioSvv);
}

short IsExtrapolableSurface(const KORSurface* iSurface)
{
  const KORSurface* geometry = iSurface->GetGeometricRep();
  if (geometry && geometry->IsATypeOf(KORSurfaceTypeCode::Plane))
    return 1;
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder))
    return !iSurface->IsClosedU() && !iSurface->IsClosedV() ? 1 : 0;
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Revolution))
    return !iSurface->IsClosedU() ? 1 : 0;
  return iSurface->IsATypeOf(KORSurfaceTypeCode::Nurbs) || iSurface->IsATypeOf(KORSurfaceTypeCode::Sweep) ? 1 : 0;
}

short IsExtrapolableCurve(const KORCurve* iCurve)
{
  if (!iCurve->IsATypeOf(KORCurveTypeCode::SimCurve) && !iCurve->IsATypeOf(KORCurveTypeCode::MergedCurve))
    return 0;
  const auto* edge = static_cast<const KOREdgeCurve*>(iCurve);
  for (const KORCurve* member = edge->Next(nullptr); member; member = edge->Next(member))
  {
    if (!IsExtendablePCurve(member))
      return 0;
  }
  return 1;
}

void SetInside(double iCount, const double* iBox, double* ioX, double iTolerance)
{
  const long count = static_cast<long>(iCount);
  for (long i = 0; i < count; ++i)
  {
    const double low = iBox[2 * i];
    const double high = iBox[2 * i + 1];
    const double eps = iTolerance * (std::max(std::fabs(low), std::fabs(high)) + 1.);
    if (std::fabs(ioX[i] - low) < eps)
      ioX[i] = low;
    else if (std::fabs(ioX[i] - high) < eps)
      ioX[i] = high;
  }
}

long IsPoleSliding(const KORSurface* iSurface, const KORMathDirection& iDirection)
{
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Sphere))
    return 1;
  if (!iSurface->IsATypeOf(KORSurfaceTypeCode::Revolution) && !iSurface->IsATypeOf(KORSurfaceTypeCode::Cone) &&
      !iSurface->IsATypeOf(KORSurfaceTypeCode::Torus))
    KORGeoOpeThrowInternalError(0x20005, "KORHomotopy::IsPoleSliding");
  return iDirection.IsParallel(PoleAxisOf(iSurface)) ? 1 : 0;
}

short CanonicalSurfaceHasAPole(const KORSurface* iSurface, KORIsoParameter& oIso)
{
  oIso = KORIsoParameterNone;
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Sphere) || iSurface->IsATypeOf(KORSurfaceTypeCode::Cone))
  {
    oIso = KORIsoParameterV;
    return 1;
  }
  if (!iSurface->IsATypeOf(KORSurfaceTypeCode::Revolution))
    return 0;
  const auto* revolution = static_cast<const KORRevolutionSurface*>(iSurface);
  KORCurve* profile = revolution->GetProfile();
  KORGeoFactory* factory = profile->GetContainer();
  if (!factory)
    KORGeoOpeThrowInternalError(0x20005, "KORHomotopy::CanonicalSurfaceHasAPole");
  KORMathAxis axis;
  revolution->GetAxis(axis);
  const KORTemporaryObject line{factory, factory->CreateLine(axis.GetOrigin(), axis.GetThirdDirection())};
  const KOROwnedOperator<KORIntersectionCrvCrv> crossing(
    CreateIntersection(factory, static_cast<KORCurve*>(line.object), profile, BASIC));
  if (crossing->GetNumberOfPoints() != 1)
    return 0;
  oIso = KORIsoParameterV;
  return 1;
}

bool KORHomotopyIsPole(const KORMathVector& iSu, const KORMathVector& iSv)
{
  return (iSu ^ iSv).SquareNorm() < 1e-16 * (iSu.SquareNorm() + iSv.SquareNorm() + 1.);
}

bool KORHomotopyIsPoleAt(const KORMathFunctionXY* const (&iFunctions)[3], double iU, double iV)
{
  KORMathVector su;
  KORMathVector sv;
  KORMathVector suu;
  KORMathVector suv;
  KORMathVector svv;
  const double uv[2] = {iU, iV};
  ComputeDerivatives(uv, iFunctions[0], iFunctions[1], iFunctions[2], su, sv, suu, suv, svv);
  return KORHomotopyIsPole(su, sv);
}
