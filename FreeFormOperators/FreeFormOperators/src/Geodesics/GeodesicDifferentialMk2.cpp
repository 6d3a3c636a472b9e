#include "GeodesicDifferentialMk2.h"

#include "KORMathDirection.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
#include <limits>

namespace
{
// (u', v') from p = T.Su and q = T.Sv; false where the metric degenerates.
bool GeodesicSpeed(const KORMathVector& iSu, const KORMathVector& iSv, double iP, double iQ, double* oSpeed)
{
  const double e = iSu * iSu, f = iSu * iSv, g = iSv * iSv;
  const double d = e * g - f * f;
  if (!(d > 1e-24 * (e * g)) || !(e > 0.0 && g > 0.0))
    return false;
  oSpeed[0] = (g * iP - f * iQ) / d;
  oSpeed[1] = (e * iQ - f * iP) / d;
  return std::isfinite(oSpeed[0]) && std::isfinite(oSpeed[1]);
}
} // namespace

GeodesicDifferentialMk2::GeodesicDifferentialMk2(KORSurface* iSurface) : KORMathDifferentialSystem(4), _surface(iSurface)
{
  _surface->Lock();
}

GeodesicDifferentialMk2::~GeodesicDifferentialMk2() { _surface->Unlock(); }

void GeodesicDifferentialMk2::InitializeSolverConstants() { SetAccuracy(1e-7); }

void GeodesicDifferentialMk2::Eval(double, const double* iY, double* oDY)
{
  KORSurParam param;
  _surface->CreateParam(iY[0], iY[1], param);
  KORMathVector su, sv, suu, suv, svv;
  _surface->EvalFirstDeriv(param, su, sv);
  double speed[2];
  if (!GeodesicSpeed(su, sv, iY[2], iY[3], speed))
  {
    for (int i = 0; i < 4; ++i)
      oDY[i] = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  _surface->EvalSecondDeriv(param, suu, suv, svv);
  const KORMathVector tangent = speed[0] * su + speed[1] * sv;
  oDY[0] = speed[0];
  oDY[1] = speed[1];
  oDY[2] = tangent * (speed[0] * suu + speed[1] * suv);
  oDY[3] = tangent * (speed[0] * suv + speed[1] * svv);
}

bool GeodesicDifferentialMk2::Tangent(const KORSurface& iSurface, const double* iState, double* oSpeed,
                                      KORMathVector* oTangent)
{
  KORSurParam param;
  iSurface.CreateParam(iState[0], iState[1], param);
  KORMathVector su, sv;
  iSurface.EvalFirstDeriv(param, su, sv);
  if (!GeodesicSpeed(su, sv, iState[2], iState[3], oSpeed))
    return false;
  KORMathVector tangent = oSpeed[0] * su + oSpeed[1] * sv;
  if (!(tangent.Norm() > 0.0))
    return false;
  tangent.Normalize();
  if (oTangent)
    *oTangent = tangent;
  return true;
}

KORMathDiagnostic GeodesicDifferentialMk2::Solve(double iU, double iV, const KORMathVector& iDirection, double iS0,
                                                 double iS1, const KORMathIntervalND& iBox,
                                                 KORMathSetOfPointsND& oStates, KORMathSetOfPointsND& oLengths,
                                                 long& oEndCode)
{
  oEndCode = 0;
  if (!std::isfinite(iU) || !std::isfinite(iV))
    return 128;
  KORSurParam param;
  _surface->CreateParam(iU, iV, param);
  KORMathVector su, sv;
  _surface->EvalFirstDeriv(param, su, sv);
  const KORMathDirection normal = _surface->EvalNormal(param);
  // The direction's part in the tangent plane, unit.
  KORMathVector along = iDirection - (iDirection * normal) * KORMathVector(normal);
  const double size = along.Norm();
  if (!(size > 1e-12 * (iDirection.Norm())) || !std::isfinite(size))
    return 128;
  along /= size;
  const double start[4] = {iU, iV, along * su, along * sv};
  return KORMathDifferentialSystem::Solve(start, iS0, iS1, iBox, oStates, oLengths, oEndCode);
}
