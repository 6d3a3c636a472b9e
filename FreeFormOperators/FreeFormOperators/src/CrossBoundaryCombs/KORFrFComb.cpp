#include "KORFrFComb.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFOpeInputError.h"
#include "KORLaw.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// Cosine and sine of a law's angle at t with the angle's derivative; no law (or a negligible angle)
// gives 1 and 0.
struct CombAngle
{
  double c = 1.0, s = 0.0, d = 0.0;
};

CombAngle CombAngleAt(const KORLaw* iLaw, double iT, bool iDerivative)
{
  CombAngle angle;
  if (!iLaw)
    return angle;
  const double value = iLaw->Eval(iT);
  if (iDerivative)
    angle.d = iLaw->EvalFirstDeriv(iT);
  if (std::fabs(value) > KOREpsilon)
  {
    angle.c = std::cos(value);
    angle.s = std::sin(value);
  }
  return angle;
}

double CombNorm(const KORLaw* iLaw, double iT) { return iLaw ? iLaw->Eval(iT) : 1.0; }

KORMathVector CombVector(const double* iCoord) { return KORMathVector(iCoord); }

void CombStore(const KORMathVector& iVector, double* oCoord)
{
  if (oCoord)
    iVector.GetCoord(oCoord);
}
} // namespace

KORFrFComb::KORFrFComb(KORGeoFactory* iFactory, const KORPCurve* iPCurve, const KORCrvLimits* iLimits)
  : _factory(iFactory), _pcurve(iPCurve), _surface(nullptr)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFComb", "KORGeoFactory");
  if (!iPCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFComb", "KORPCurve");
  _surface = iPCurve->GetSurface();
  if (!_surface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFComb", "KORSurface");
  if (iLimits)
    _limits = *iLimits;
  else
    iPCurve->GetLimits(_limits);
  _surface->Lock();
  const KORMathFunctionXY *x = nullptr, *y = nullptr, *z = nullptr;
  _surface->GetGlobalEquation(x, y, z);
  KORSurLimits box;
  _surface->GetLimits(box);
  KORSurParam low, high;
  box.GetLow(low);
  box.GetHigh(high);
  _normal = KORMathNormal(x, y, z, 0.5 * (low.GetParamU() + high.GetParamU()),
                          0.5 * (low.GetParamV() + high.GetParamV()));
}

KORFrFComb::~KORFrFComb() { _surface->Unlock(); }

void KORFrFComb::SetOrientation(long iOrientation)
{
  if (iOrientation != 1 && iOrientation != -1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Orientation");
  _orientation = iOrientation;
}

void KORFrFComb::EvalPoint(const KORCrvParam& iParam, KORMathPoint& oPoint) const
{
  _pcurve->Eval(iParam, KORCrvEvalCommand::EvalPoint, &oPoint, nullptr, nullptr, nullptr);
}

void KORFrFComb::EvalFirstDerivatives(const KORCrvParam& iParam, KORMathVector* oDC, KORMathVector* oDir) const
{
  if (oDC)
    _pcurve->Eval(iParam, KORCrvEvalCommand::EvalFirstDerivative, nullptr, oDC, nullptr, nullptr);
  if (!oDir)
    return;
  double dir[3];
  EvalDirectionForG1(iParam.GetParam(), dir);
  oDir->SetCoord(dir);
}

void KORFrFComb::EvalSecondDerivatives(const KORCrvParam& iParam, KORMathVector* oD2C, KORMathVector* oDDir,
                                       KORMathVector* oG2) const
{
  if (oD2C)
    _pcurve->Eval(iParam, KORCrvEvalCommand::EvalSecondDerivative, nullptr, nullptr, oD2C, nullptr);
  double out[3];
  if (oDDir)
  {
    EvalFirstDerivDirectionForG1(iParam.GetParam(), out);
    oDDir->SetCoord(out);
  }
  if (oG2)
  {
    EvalDirectionForG2(iParam.GetParam(), out);
    oG2->SetCoord(out);
  }
}

void KORFrFComb::EvalNormal(const KORCrvParam& iParam, KORMathDirection& oNormal) const
{
  const double t = iParam.GetParam();
  double b[3], tangent[3], n[3];
  EvalLocalCoordSystem(t, b, tangent, n, nullptr, nullptr, nullptr);
  const CombAngle alpha = CombAngleAt(_direction, t, false);
  const CombAngle beta = CombAngleAt(_deformation, t, false);
  KORMathVector normal = CombVector(tangent) ^ (alpha.c * beta.c * CombVector(b) + beta.s * CombVector(n));
  // Along the tangent itself no surface leaves the curve: the support's normal stands in.
  if (normal.Normalize() <= KOREpsg)
    normal = CombVector(n);
  oNormal = KORMathDirection(normal);
}

void KORFrFComb::EvalLocalCoordSystem(double iT, double* oB, double* oT, double* oN, double* oDB, double* oDT,
                                      double* oDN) const
{
  const bool derivatives = oDB || oDT || oDN;
  KORCrvParam param;
  _pcurve->CreateParam(iT, param);
  KORMathVector d1, d2;
  _pcurve->Eval(param, derivatives ? KORCrvEvalCommand::EvalUpToSecondDerivative
                                   : KORCrvEvalCommand::EvalFirstDerivative,
                nullptr, &d1, derivatives ? &d2 : nullptr, nullptr);
  KORSurParam uv;
  KORMathVector2D duv;
  _pcurve->EvalUV(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &duv, nullptr, nullptr);

  const double speed = d1.Norm();
  KORMathVector t, dt;
  if (speed >= KOREpsg)
  {
    t = (1.0 / speed) * d1;
    dt = (1.0 / speed) * (d2 - (d2 * t) * t);
  }
  KORMathVector n, nu, nv;
  if (derivatives)
    _normal.EvalNormalAndDeriv(uv.GetParamU(), uv.GetParamV(), n, nu, nv);
  else
    _normal.EvalNormal(uv.GetParamU(), uv.GetParamV(), n);
  // The normal's derivative along the curve, with respect to the same parameter as the tangent's.
  const KORMathVector dn = duv.GetX() * nu + duv.GetY() * nv;
  const double o = double(_orientation);
  CombStore(o * (t ^ n), oB);
  CombStore(t, oT);
  CombStore(n, oN);
  CombStore(o * ((t ^ dn) + (dt ^ n)), oDB);
  CombStore(dt, oDT);
  CombStore(dn, oDN);
}

void KORFrFComb::EvalDirectionForG1(double iT, double* oDir) const
{
  double b[3], t[3], n[3];
  EvalLocalCoordSystem(iT, b, t, n, nullptr, nullptr, nullptr);
  const CombAngle alpha = CombAngleAt(_direction, iT, false);
  const CombAngle beta = CombAngleAt(_deformation, iT, false);
  const KORMathVector turned = alpha.c * CombVector(b) + alpha.s * CombVector(t);
  CombStore(CombNorm(_normG1, iT) * (beta.c * turned + beta.s * CombVector(n)), oDir);
}

void KORFrFComb::EvalFirstDerivDirectionForG1(double iT, double* oDDir) const
{
  double bc[3], tc[3], nc[3], dbc[3], dtc[3], dnc[3];
  EvalLocalCoordSystem(iT, bc, tc, nc, dbc, dtc, dnc);
  const KORMathVector b = CombVector(bc), t = CombVector(tc), n = CombVector(nc);
  const KORMathVector db = CombVector(dbc), dt = CombVector(dtc), dn = CombVector(dnc);
  const CombAngle alpha = CombAngleAt(_direction, iT, true);
  const CombAngle beta = CombAngleAt(_deformation, iT, true);
  const double k1 = CombNorm(_normG1, iT);
  const double dk1 = _normG1 ? _normG1->EvalFirstDeriv(iT) : 0.0;
  const KORMathVector turned = alpha.c * b + alpha.s * t;
  const KORMathVector dTurned = alpha.d * (alpha.c * t - alpha.s * b) + alpha.c * db + alpha.s * dt;
  const KORMathVector inner = beta.c * turned + beta.s * n;
  const KORMathVector dInner = beta.d * (beta.c * n - beta.s * turned) + beta.c * dTurned + beta.s * dn;
  CombStore(dk1 * inner + k1 * dInner, oDDir);
}

void KORFrFComb::EvalDirectionForG2(double iT, double* oG2) const
{
  double d[3];
  EvalDirectionForG1(iT, d);
  KORCrvParam param;
  _pcurve->CreateParam(iT, param);
  KORSurParam uv;
  _pcurve->EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  KORLocalAnalysis2D analysis(_surface, uv);
  KORMathVector projected = CombVector(d);
  double du = 0.0, dv = 0.0;
  analysis.ProjectVector(projected, du, dv);
  // A direction with no part in the tangent plane bends nothing.
  const double kappa = du == 0.0 && dv == 0.0 ? 0.0 : analysis.GetCurvatureAlongDirection(du, dv);
  KORMathDirection n;
  EvalNormal(param, n);
  KORMathVector support;
  _normal.EvalNormal(uv.GetParamU(), uv.GetParamV(), support);
  // The curvature term points where the support bends, whatever the comb's orientation.
  const KORMathVector bend = (n * support) < 0.0 ? -1.0 * n : KORMathVector(n);
  const double k1 = CombNorm(_normG1, iT);
  const double k2 = CombNorm(_normG2, iT);
  CombStore(k1 * k1 * (k2 * CombVector(d) + kappa * bend), oG2);
}
