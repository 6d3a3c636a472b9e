#include "KORParallelVectFunctX.h"

#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLaw.h"
#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORPCurve.h"
#include "KORPSpline.h"

#include <cmath>
#include <vector>

namespace
{
constexpr KORMathDiagnostic kParallelOffsetTooLarge = 32;
}

KORParallelVectFunctX::KORParallelVectFunctX(KORGeoFactory* iFactory, KORPCurve* iPCurve, double iOffset,
                                             int iOrientation)
  : KORMathVectorialFunctionX(2), _pcurve(iPCurve), _orientation(iOrientation < 0 ? -1 : 1),
    _offset((iOrientation < 0 ? -1.0 : 1.0) * iOffset), _factory(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORParallelVectFunctX", "KORGeoFactory");
  if (!iPCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORParallelVectFunctX", "KORPCurve");
  if (!std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Offset");
  iPCurve->GetLimits(_limits);
  iPCurve->Lock();
  iPCurve->GetGlobalEquationUV(_u, _v);
}

KORParallelVectFunctX::~KORParallelVectFunctX() { _pcurve->Unlock(); }

const char* KORParallelVectFunctX::IsA() const { return "KORParallelVectFunctX"; }

void KORParallelVectFunctX::SetLaw(KORLaw* iLaw, KORFrFCompositeCurveMapping* iMapping, int iOption)
{
  _law = iLaw;
  _mapping = iMapping;
  _option = iOption;
}

void KORParallelVectFunctX::SetLimits(const KORCrvLimits& iLimits) { _limits = iLimits; }

int KORParallelVectFunctX::IsOption(long iMask) const { return (iMask & ~3L) == 0; }

KORMathDiagnostic KORParallelVectFunctX::GetDiagnostic() const
{
  return _offsetDiagnostic != 0 ? _offsetDiagnostic : KORMathVectorialFunctionX::GetDiagnostic();
}

KORParallelVectFunctX::Jet KORParallelVectFunctX::EvalJet(double iT, long iOrder) const
{
  Jet jet{};
  const long mask = iOrder >= 2 ? 7 : 3;
  double u[3] = {0.0, 0.0, 0.0}, v[3] = {0.0, 0.0, 0.0};
  _u->Eval(iT, mask, &u[0], &u[1], iOrder >= 2 ? &u[2] : nullptr);
  _v->Eval(iT, mask, &v[0], &v[1], iOrder >= 2 ? &v[2] : nullptr);
  jet.u = u[0];
  jet.v = v[0];
  jet.du = u[1];
  jet.dv = v[1];
  jet.d2u = u[2];
  jet.d2v = v[2];
  return jet;
}

double KORParallelVectFunctX::EvalOffset(double iT, double* oDd) const
{
  if (oDd)
    *oDd = 0.0;
  if (!_law)
    return _offset;
  const double sign = _orientation;
  if (!_mapping)
  {
    if (oDd)
      *oDd = sign * _law->EvalFirstDeriv(iT);
    return sign * _law->Eval(iT);
  }
  // The mapping gives the law parameter s of t on the composite curve's element _option.
  const long index = _option < 0 ? 0 : _option;
  const double s = _mapping->InvEval(index, iT);
  if (oDd)
  {
    double dtds = 0.0;
    _mapping->SubEvalFirstDeriv(s, index, dtds);
    *oDd = std::fabs(dtds) > KOREpsg ? sign * _law->EvalFirstDeriv(s) / dtds : 0.0;
  }
  return sign * _law->Eval(s);
}

void KORParallelVectFunctX::Evaluate(double iT, double* oUV, double* oDuv) const
{
  const Jet c = EvalJet(iT, 2);
  double dd = 0.0;
  const double d = EvalOffset(iT, oDuv ? &dd : nullptr);
  const double speed = std::hypot(c.du, c.dv);
  // Where the curve stops, or where the offset reaches the radius of curvature on the concave side
  // (d x signed curvature >= 1), the parallel turns back: it has no sound point there.
  const double bend = c.du * c.d2v - c.dv * c.d2u;
  if (!std::isfinite(d) || speed <= KOREpsg || d * bend >= speed * speed * speed)
  {
    _offsetDiagnostic = kParallelOffsetTooLarge;
    oUV[0] = c.u;
    oUV[1] = c.v;
    if (oDuv)
      oDuv[0] = c.du, oDuv[1] = c.dv;
    return;
  }
  const double nu = -c.dv / speed, nv = c.du / speed;
  oUV[0] = c.u + d * nu;
  oUV[1] = c.v + d * nv;
  if (!oDuv)
    return;
  const double cube = speed * speed * speed;
  const double dnu = -(c.du * c.du * c.d2v - c.du * c.d2u * c.dv) / cube;
  const double dnv = (c.dv * c.dv * c.d2u - c.du * c.dv * c.d2v) / cube;
  oDuv[0] = c.du + d * dnu + dd * nu;
  oDuv[1] = c.dv + d * dnv + dd * nv;
}

void KORParallelVectFunctX::Eval(const double& iT, double* oUV) const { Evaluate(iT, oUV, nullptr); }

void KORParallelVectFunctX::Eval(const double& iT, double* oUV, double* oDuv) const { Evaluate(iT, oUV, oDuv); }

void KORParallelVectFunctX::EvalFirstDeriv(const double& iT, double* oDuv) const
{
  double uv[2];
  Evaluate(iT, uv, oDuv);
}

KORPCurve* KORParallelVectFunctX::GetResult()
{
  const double low = _limits.GetLowParam();
  const double high = _limits.GetHighParam();
  const double span = high - low;
  const double resolution = _factory->GetResolution();
  KORMathAttrRepartition repartition(resolution, 0.001 * span, 0.01 * span, resolution, 1);
  KORMathAttrList options(&repartition);
  KORMathSetOfPointsNDTwoTangents values(2, 50);
  KORMathSetOfPointsND parameters(1, 50);
  _offsetDiagnostic = 0;
  const KORMathDiagnostic diagnostic = Sample(KORMathInterval(low, high), values, parameters, &options);
  if (diagnostic != 0 || GetDiagnostic() == kParallelOffsetTooLarge)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORParallelVectFunctX::OffsetToLarge");
  double first[2], last[2];
  EvalFirstDeriv(low, first);
  EvalFirstDeriv(high, last);
  if (GetDiagnostic() == kParallelOffsetTooLarge)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORParallelVectFunctX::OffsetToLarge");
  values.SetFirstTangent(first);
  values.SetLastTangent(last);
  std::vector<double> at(static_cast<std::size_t>(parameters.GetNumberOfPoints()));
  for (long k = 0; k < parameters.GetNumberOfPoints(); ++k)
    at[static_cast<std::size_t>(k)] = parameters.GetPoint(k)[0];
  return _factory->CreatePSpline(&values, 0, 1, at.data(), _pcurve->GetSurface());
}
