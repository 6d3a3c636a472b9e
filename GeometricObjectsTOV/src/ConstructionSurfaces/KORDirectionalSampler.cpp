#include "KORDirectionalSampler.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <cmath>

KORDirectionalSampler::KORDirectionalSampler(KORPCurve* iProfile, double iAngle, double iLength, double iLow,
                                             double iHigh)
  : KORMathVectorialFunctionX(6), _profile(iProfile), _length(iLength), _mode(AngleMode(iAngle))
{
  SetSamplingDomain(KORMathInterval(iLow, iHigh));
  if (!_profile)
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  _profile->Lock();
  try
  {
    _profile->GetGlobalEquation(_x, _y, _z);
    _profile->GetGlobalEquationUV(_u, _v);
    const KORSurface* support = _profile->GetSurface();
    if (!support || !_x || !_y || !_z || !_u || !_v)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
    const KORMathFunctionXY* fx = nullptr;
    const KORMathFunctionXY* fy = nullptr;
    const KORMathFunctionXY* fz = nullptr;
    support->GetGlobalEquation(fx, fy, fz);
    if (!fx || !fy || !fz)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    KORSurLimits limits;
    support->GetLimits(limits);
    limits.GetExtremities(uMin, vMin, uMax, vMax);
    _normal.SetEquations(fx, fy, fz);
    _normal.SetDomainCenter(0.5 * (uMin + uMax), 0.5 * (vMin + vMax));
  }
  catch (...)
  {
    _profile->Unlock();
    throw;
  }
}

KORDirectionalSampler::~KORDirectionalSampler() { _profile->Unlock(); }

int KORDirectionalSampler::AngleMode(double iAngle)
{
  if (std::fabs(iAngle) < KOREpsg)
    return 1;
  if (std::fabs(90.0 - std::fabs(iAngle)) < KOREpsg)
    return 2;
  return 0;
}

void KORDirectionalSampler::CheckMode() const
{
  // No rule is defined for an angle other than 0.
  if (_mode != 1)
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
}

void KORDirectionalSampler::CheckNormal(bool iFound)
{
  if (!iFound)
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
}

void KORDirectionalSampler::Eval(const double& iT, double* oValue) const
{
  CheckMode();
  const double t = iT;
  KORMathVector normalVector;
  CheckNormal(_normal.EvalNormal(_u->Eval(t), _v->Eval(t), normalVector));
  double normal[3];
  normalVector.GetCoord(normal);
  const double point[3] = {_x->Eval(t), _y->Eval(t), _z->Eval(t)};
  for (int k = 0; k < 3; ++k)
  {
    oValue[k] = point[k];
    oValue[k + 3] = point[k] + _length * normal[k];
  }
}

void KORDirectionalSampler::Eval(const double& iT, double* oValue, double* oFirst) const
{
  Eval(iT, oValue);
  EvalFirstDeriv(iT, oFirst);
}

void KORDirectionalSampler::EvalFirstDeriv(const double& iT, double* oFirst) const
{
  CheckMode();
  const double t = iT;
  KORMathVector normal;
  KORMathVector nuVector;
  KORMathVector nvVector;
  CheckNormal(_normal.EvalNormalAndDeriv(_u->Eval(t), _v->Eval(t), normal, nuVector, nvVector));
  double nu[3];
  double nv[3];
  nuVector.GetCoord(nu);
  nvVector.GetCoord(nv);
  const double du = _u->EvalFirstDeriv(t);
  const double dv = _v->EvalFirstDeriv(t);
  const double tangent[3] = {_x->EvalFirstDeriv(t), _y->EvalFirstDeriv(t), _z->EvalFirstDeriv(t)};
  for (int k = 0; k < 3; ++k)
  {
    oFirst[k] = tangent[k];
    oFirst[k + 3] = tangent[k] + _length * (nu[k] * du + nv[k] * dv);
  }
}

void KORDirectionalSampler::EvalSecondDeriv(const double& iT, double* oSecond) const
{
  CheckMode();
  const double t = iT;
  KORMathVector normal;
  KORMathVector vectors[5];
  CheckNormal(_normal.EvalNormalDerivAndSecondDeriv(_u->Eval(t), _v->Eval(t), normal, vectors[0], vectors[1],
                                                     vectors[2], vectors[3], vectors[4]));
  double nu[3];
  double nv[3];
  double nuu[3];
  double nuv[3];
  double nvv[3];
  vectors[0].GetCoord(nu);
  vectors[1].GetCoord(nv);
  vectors[2].GetCoord(nuu);
  vectors[3].GetCoord(nuv);
  vectors[4].GetCoord(nvv);
  const double du = _u->EvalFirstDeriv(t);
  const double dv = _v->EvalFirstDeriv(t);
  const double duu = _u->EvalSecondDeriv(t);
  const double dvv = _v->EvalSecondDeriv(t);
  const double second[3] = {_x->EvalSecondDeriv(t), _y->EvalSecondDeriv(t), _z->EvalSecondDeriv(t)};
  for (int k = 0; k < 3; ++k)
  {
    const double normalSecond =
      nu[k] * duu + nv[k] * dvv + nuu[k] * du * du + 2.0 * nuv[k] * du * dv + nvv[k] * dv * dv;
    oSecond[k] = second[k];
    oSecond[k + 3] = second[k] + _length * normalSecond;
  }
}
