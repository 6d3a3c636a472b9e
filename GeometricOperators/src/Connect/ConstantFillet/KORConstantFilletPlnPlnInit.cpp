#include "KORConstantFilletPlnPlnInit.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORSurfaceRepresentation.h"
#include "KORConstantFilletTool.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathSetOfPointsND.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
struct KORFilletPlaneAxis
{
  KORMathPoint origin;
  KORMathVector du;
  KORMathVector dv;
  KORMathVector normal;
};

KORFilletPlaneAxis FilletPlaneAxis(const KORSurface* iSurface)
{
  const auto* plane = dynamic_cast<const KORPlane*>(KORRepresentationOf(iSurface));
  KORFilletPlaneAxis axis;
  KORMathDirection du;
  KORMathDirection dv;
  plane->GetAxis(axis.origin, du, dv);
  axis.du = KORMathVector(du);
  axis.dv = KORMathVector(dv);
  axis.normal = axis.du ^ axis.dv;
  return axis;
}

// The parameters of the foot of a point on a plane support, when within its limits.
bool ParamsWithin(const KORSurface* iPlane, const KORSurLimits& iLimits, const KORMathPoint& iPoint, double& oU,
                  double& oV)
{
  KORSurParam param;
  iPlane->GetParam(iPoint, param);
  oU = param.GetParamU();
  oV = param.GetParamV();
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  iLimits.GetExtremities(uMin, vMin, uMax, vMax);
  const double tolerance = KORSqrtEpsg * (1.0 + std::abs(oU) + std::abs(oV));
  return oU >= uMin - tolerance && oU <= uMax + tolerance && oV >= vMin - tolerance && oV <= vMax + tolerance;
}
} // namespace

KORConstantFilletPlnPlnInit::KORConstantFilletPlnPlnInit(KORSurface* iPlane1, KORSurface* iPlane2,
                                                         const KORSurLimits& iLimits1, const KORSurLimits& iLimits2,
                                                         const long* iOrientation1, const long* iOrientation2,
                                                         const KORConstantFilletTool* iTool)
  : _planes{iPlane1, iPlane2}, _limits{iLimits1, iLimits2},
    _offsets{*iOrientation1 * iTool->GetRadius(), *iOrientation2 * iTool->GetRadius()}
{
}

bool KORConstantFilletPlnPlnInit::Run(KORMathSetOfPointsND& ioPoints) const
{
  const KORFilletPlaneAxis axes[2] = {FilletPlaneAxis(_planes[0]), FilletPlaneAxis(_planes[1])};
  if ((axes[0].normal ^ axes[1].normal).SquareNorm() <= KORSquareEpsg)
    return false;
  // Candidate lines: the corners of plane 2's limits, then plane 1's, along each direction, offset.
  for (int order = 0; order < 2; ++order)
  {
    const int from = order == 0 ? 1 : 0;
    const int to = 1 - from;
    const KORFilletPlaneAxis& a = axes[from];
    const KORFilletPlaneAxis& b = axes[to];
    const KORMathPoint throughB = b.origin + _offsets[to] * b.normal;
    const KORSurParam corners[2] = {_limits[from].GetStartParam(), _limits[from].GetEndParam()};
    for (const KORSurParam& corner : corners)
    {
      const KORMathPoint start = KORPointAt(*_planes[from], corner) + _offsets[from] * a.normal;
      for (const KORMathVector* direction : {&a.du, &a.dv})
      {
        const double along = *direction * b.normal;
        if (!(std::abs(along) > KOREpsg))
          continue;
        const double s = ((throughB - start) * b.normal) / along;
        const KORMathPoint x = start + s * *direction;
        double u1 = 0.0;
        double v1 = 0.0;
        double u2 = 0.0;
        double v2 = 0.0;
        if (ParamsWithin(_planes[0], _limits[0], x - _offsets[0] * axes[0].normal, u1, v1) &&
            ParamsWithin(_planes[1], _limits[1], x - _offsets[1] * axes[1].normal, u2, v2))
        {
          const double point[4] = {u1, v1, u2, v2};
          ioPoints.AddPoint(point);
          return true;
        }
      }
    }
  }
  return false;
}
