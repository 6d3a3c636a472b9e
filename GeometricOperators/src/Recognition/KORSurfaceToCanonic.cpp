#include "KORSurfaceToCanonic.h"

#include "Frame/KOROperatorCreation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateRecognition.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathFitting.h"
#include "KORMathPlane.h"
#include "KORMathSetOfPoints.h"
#include "KORMathTransformation2D.h"
#include "KORNurbsSurface.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The plane of the poles in a frame built on them: origin at the first pole, first direction along the
// edge of constant v, second towards the edge of constant u; the extent of the poles in it, widened
// by (span + 1) KOREpsg.
struct KORLimitedPlane
{
  KORMathPlane plane;
  double uMin = 0.;
  double vMin = 0.;
  double uMax = 0.;
  double vMax = 0.;
};

KORMathVector InPlane(const KORMathVector& iVector, const KORMathVector& iNormal)
{
  return iVector - (iVector * iNormal) * iNormal;
}

// The poles, stored row by row (pole (i, j) at (i - 1) nv + (j - 1)), within iTolerance of one plane.
bool LimitedPlaneOf(const std::vector<KORMathPoint>& iPoles, long iCountU, long iCountV, double iTolerance,
                    KORLimitedPlane& oResult)
{
  const KORMathSetOfPoints set(static_cast<long>(iPoles.size()), iPoles.data());
  KORMathPoint origin;
  KORMathVector first;
  KORMathVector second;
  KORMathVector third;
  if (set.GetAffineSpace(origin, first, second, third) < 2)
    return false;
  // The plane nearest the poles: poles within the tolerance of a plane are not coplanar to the
  // library's own much tighter tolerance.
  KORMathPoint mean;
  KORMathVector normal;
  if (!KORMathFitPlane(static_cast<long>(iPoles.size()), iPoles.data(), mean, normal))
    return false;
  if (std::any_of(iPoles.begin(), iPoles.end(),
                  [&](const KORMathPoint& iPole) { return std::fabs(normal * (iPole - mean)) > iTolerance; }))
    return false;

  const KORMathPoint& firstPole = iPoles.front();
  const KORMathPoint planeOrigin = firstPole - (normal * (firstPole - mean)) * normal;
  KORMathVector alongU = InPlane(iPoles[(iCountU - 1) * iCountV] - firstPole, normal);
  if (alongU.Norm() <= 0.)
    alongU = InPlane(first, normal);
  alongU.Normalize();
  KORMathVector alongV = normal ^ alongU;
  if (alongV * (iPoles[iCountV - 1] - firstPole) < 0.)
    alongV = -1. * alongV;
  oResult.plane = KORMathPlane(planeOrigin, alongU, alongV);
  for (size_t k = 0; k < iPoles.size(); ++k)
  {
    const KORMathVector w = iPoles[k] - planeOrigin;
    const double u = w * alongU;
    const double v = w * alongV;
    oResult.uMin = k == 0 ? u : std::min(oResult.uMin, u);
    oResult.uMax = k == 0 ? u : std::max(oResult.uMax, u);
    oResult.vMin = k == 0 ? v : std::min(oResult.vMin, v);
    oResult.vMax = k == 0 ? v : std::max(oResult.vMax, v);
  }
  const double widenU = (oResult.uMax - oResult.uMin + 1.) * KOREpsg;
  const double widenV = (oResult.vMax - oResult.vMin + 1.) * KOREpsg;
  oResult.uMin -= widenU;
  oResult.uMax += widenU;
  oResult.vMin -= widenV;
  oResult.vMax += widenV;
  return true;
}

// The four poles of a degree-1 patch at the corners of a rectangle.
bool IsRectangle(const std::vector<KORMathPoint>& iPoles)
{
  const KORMathPoint& p0 = iPoles[0];
  const KORMathPoint& p1 = iPoles[1];
  const KORMathPoint& p2 = iPoles[2];
  const KORMathPoint& p3 = iPoles[3];
  return (p2 - p0).IsOrthogonal(p1 - p0) && (p3 - p1).IsOrthogonal(p1 - p0) && (p3 - p2).IsOrthogonal(p3 - p1);
}
} // namespace

KORSurfaceToCanonic::KORSurfaceToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance)
  : KORTOVOperator(iFactory),
    _tolerance(iTolerance == 0. ? iFactory->GetResolution() : iTolerance),
    _surface(iSurface),
    _representation(iSurface->GetGeometricRep())
{
}

KORSurfaceToCanonic::~KORSurfaceToCanonic()
{
  if (_plane && _ownsPlane)
    GetFactory()->Remove(_plane, KORITOVContainer::KORRemoveObjectOnly);
}

void KORSurfaceToCanonic::SetLimits(const KORSurLimits&) {}

int KORSurfaceToCanonic::Run()
{
  if (_representation && _representation->IsATypeOf(KORSurfaceTypeCode::Nurbs))
    RecognisePlane();
  return 1;
}

void KORSurfaceToCanonic::RecognisePlane()
{
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(_representation);
  const KORKnotVector* knotsU = _representation->GetKnotVectorU();
  const KORKnotVector* knotsV = _representation->GetKnotVectorV();
  if (!nurbs || !knotsU || !knotsV)
    return;
  const long countU = knotsU->GetNumberOfControlPoints();
  const long countV = knotsV->GetNumberOfControlPoints();
  if (_bilinear && (knotsU->GetDegree() > 1 || knotsV->GetDegree() > 1 || countU > 2 || countV > 2))
    return;
  std::vector<KORMathPoint> poles(static_cast<size_t>(countU * countV));
  for (long i = 1; i <= countU; ++i)
    for (long j = 1; j <= countV; ++j)
      nurbs->GetOneControlPoint(i, j, poles[(i - 1) * countV + (j - 1)]);
  if (_bilinear && (poles.size() != 4 || !IsRectangle(poles)))
    return;
  KORLimitedPlane found;
  if (!LimitedPlaneOf(poles, countU, countV, _tolerance, found))
    return;

  KORPlane* plane = GetFactory()->CreatePlane(found.plane);
  KORSurParam low;
  KORSurParam high;
  plane->CreateParam(found.uMin, found.vMin, low);
  plane->CreateParam(found.uMax, found.vMax, high);
  plane->SetLimits(KORSurLimits(low, high, KORVerifyOrder));
  _plane = plane;
  _ownsPlane = true;
  if (!_bilinear)
    return;
  const double* u = nullptr;
  const double* v = nullptr;
  knotsU->GetKnots(u);
  knotsV->GetKnots(v);
  _scaleU = found.uMax / (u[1] - u[0]);
  _shiftU = -u[0] * _scaleU;
  _scaleV = found.vMax / (v[1] - v[0]);
  _shiftV = -v[0] * _scaleV;
}

KORSurface* KORSurfaceToCanonic::GetSurface(KORSurLimits& oLimits)
{
  if (!_plane)
    return nullptr;
  _plane->GetLimits(oLimits);
  _ownsPlane = false;
  return _plane;
}

unsigned char KORSurfaceToCanonic::GetBilinearMappingToCanonic(KORMathTransformation2D& oMap) const
{
  if (!_plane)
    return 0;
  oMap = KORMathTransformation2D(_scaleU, 0., 0., _scaleV, _shiftU, _shiftV);
  return 1;
}

void Remove(KORSurfaceToCanonic* iOperator) { KORRemoveOperator(iOperator); }

KORSurfaceToCanonic* CreateSurfaceToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                            KORSkillValue iSkill)
{
  KORCheckInput(iFactory, "KORSurfaceToCanonic", "KORGeoFactory");
  KORCheckInput(iSurface, "KORSurfaceToCanonic", "KORSurface");
  return KORRunAndReturn<KORSurfaceToCanonic>(KORNewOperator<KORSurfaceToCanonic>(iFactory, iSurface, iTolerance),
                                              iSkill, "KORSurfaceToCanonic");
}

KORSurfaceToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                          KORSkillValue iSkill)
{
  KORTOVOutput::_std_out << " ERROR !!! : USE CreateSurfaceToCanonic ... this Create will be destroyed !!!"
                         << KORTOVOutput::endl;
  return CreateSurfaceToCanonic(iFactory, iSurface, iTolerance, iSkill);
}
