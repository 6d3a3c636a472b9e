#include "Analysis/KORCurveSquareSpeed.h"

#include "Frame/KORCurveTypeCodes.h"
#include "Frame/KORGeometryAs.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCylinder.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPLine.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// How far from orthonormal a cylinder's frame may be for its metric to count as constant: the speed
// then varies along the curve by a few times this, relatively.
constexpr double kCylinderFrameSlack = 1e-12;

bool HasOrthonormalFrame(const KORCylinder& iCylinder)
{
  KORMathPoint origin;
  KORMathVector first, second, third;
  iCylinder.GetAxis(origin, first, second, third);
  return std::fabs(first.SquareNorm() - 1.0) <= kCylinderFrameSlack &&
         std::fabs(second.SquareNorm() - 1.0) <= kCylinderFrameSlack &&
         std::fabs(first * second) <= kCylinderFrameSlack;
}

// Surfaces whose first fundamental form is the same at every (u, v).
bool HasConstantMetric(const KORSurface* iSurface)
{
  if (!iSurface)
    return false;
  if (iSurface->IsATypeOf(KORSurfaceTypeCode::Plane))
    return true;
  const KORCylinder* cylinder = KORGeometryAs<KORCylinder>(iSurface, KORSurfaceTypeCode::Cylinder);
  return cylinder && HasOrthonormalFrame(*cylinder);
}
} // namespace

bool KORConstantSquareSpeed(const KORCurve* iCurve, const KORCrvLimits& iLimits, double& oSquare)
{
  const KORPLine* line = KORGeometryAs<KORPLine>(iCurve, KORCurveTypeCode::PLine);
  if (!line)
    return false;
  const KORSurface* surface = line->GetSurface();
  if (!HasConstantMetric(surface))
    return false;
  // A line of the parameter plane has one derivative; through a constant metric its image's speed
  // is the same at every point, so one evaluation gives it.
  KORSurParam uv;
  KORMathVector2D duv;
  line->EvalUV(KORCrvParam(iLimits.GetLowParam(), iCurve->GetParamReference()),
               KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &duv, nullptr, nullptr);
  KORMathVector su, sv;
  surface->EvalFirstDeriv(uv, su, sv);
  const KORMathVector speed = duv.GetX() * su + duv.GetY() * sv;
  oSquare = speed.SquareNorm();
  return std::isfinite(oSquare);
}
