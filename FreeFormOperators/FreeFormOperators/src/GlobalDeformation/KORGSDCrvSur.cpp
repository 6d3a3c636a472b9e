#include "KORGSDCrvSur.h"

#include "KORFrFOpeInputError.h"
#include "KORGSDCrvSurStrip.h"

#include <cmath>

namespace
{
// Turns derivatives in the curve parameter into derivatives in u (rate p = dU'/dU at synthesis).
double KORGSDCrvSurUFactor(double iRate, double iLength, const KORMathVector& iT)
{
  const double norm = iT.Norm();
  return iRate * iLength * (norm <= 1e-12 ? 1e12 : 1. / norm);
}
} // namespace

KORGSDCrvSur::KORGSDCrvSur(KORGeoFactory* iFactory, const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface,
                           long iSamples, double iOffset)
  : KORGSDBase(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDCrvSur", "KORGeoFactory");
  _strip = std::make_unique<KORGSDCrvSurStrip>(iCurve, iSurface, iSamples, iOffset);
  _referenceWritesN = 1;
}

KORGSDCrvSur::~KORGSDCrvSur() = default;

void KORGSDCrvSur::SetOtherCurve(const KORNurbsCurve* iCurve)
{
  _strip->SetCurve(iCurve);
  _uLaw.SetModPolynomials(_referenceLength, _strip->Length());
}

void KORGSDCrvSur::SetOtherSurface(const KORNurbsSurface* iSurface, double iOffset)
{
  _strip->SetSurface(iSurface, iOffset);
}

void KORGSDCrvSur::SetOtherOffset(double iOffset) { _strip->SetOffset(iOffset); }

double KORGSDCrvSur::CurveLength() const { return _strip->Length(); }

double KORGSDCrvSur::Get_UFrom_R(double iR) const { return _strip->UFromR(iR); }

double KORGSDCrvSur::Get_RFrom_U(double iU) const { return _strip->RFromU(iU); }

void KORGSDCrvSur::SetModU(double iA, long iM1, long iM2, double iS1, double iS2)
{
  // Everything is checked before the law changes.
  if (!std::isfinite(iA))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  KORGSDModParam::CheckMagnitudes(iM1, iM2);
  KORGSDModParam::CheckScales(iS1, iS2);
  _uLaw.SetMagnitudes(iM1, iM2);
  _uLaw.SetScales(iS1, iS2);
  _referenceLength = iA;
  _firstStart = 0.;
  _firstLength = 1.;
  _secondStart = 0.;
  _secondLength = 1.;
  SetModUPolynomials();
}

void KORGSDCrvSur::SetScales(double iS1, double iS2) { _uLaw.SetScales(iS1, iS2); }

void KORGSDCrvSur::GetScales(double& oS1, double& oS2) const { _uLaw.GetScales(oS1, oS2); }

void KORGSDCrvSur::SetCRVASegment(double iR1, double iR2)
{
  const double start = Get_UFrom_R(iR1);
  const double length = std::fabs(Get_UFrom_R(iR2) - start);
  // The law's argument is divided by this length.
  if (!(length >= 1e-10))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  _firstStart = start;
  _firstLength = length;
  SetModUPolynomials();
}

void KORGSDCrvSur::MoveSegment(double iR1, double iR2) { _secondStart += Get_UFrom_R(iR2) - Get_UFrom_R(iR1); }

void KORGSDCrvSur::SetSegment(double iR1, double iR2)
{
  _secondStart = Get_UFrom_R(iR1);
  _secondLength = Get_UFrom_R(iR2) - _secondStart;
  SetModUPolynomials();
}

double KORGSDCrvSur::HandleScale(double iDelta, double iLs, double iH) const
{
  const double den = (iH - iDelta) * _referenceLength;
  return _strip->Length() * iLs * iDelta * (den <= 1e-10 ? 1e10 : 1. / den);
}

void KORGSDCrvSur::SetSegment(double iR1, double iRm, double iR2)
{
  SetSegment(iR1, iR2);
  const double ls = std::fabs(_secondLength);
  long m1 = 0, m2 = 0;
  _uLaw.GetMagnitudes(m1, m2);
  double value = 1.;
  if (ls > 1e-10)
  {
    const double ref = m1 != 0 ? _secondStart : Get_UFrom_R(iR2);
    const double delta = std::min(std::fabs(Get_UFrom_R(iRm) - ref), 0.99 * ls);
    value = HandleScale(delta, ls, ls);
  }
  double s1 = 0., s2 = 0.;
  _uLaw.GetScales(s1, s2);
  if (m1 != 0)
    s1 = value;
  else
    s2 = value;
  _uLaw.SetScales(s1, s2);
  SetModUPolynomials();
}

void KORGSDCrvSur::SetSegment(double iR1, double iRa, double iRb, double iR2, long iType)
{
  SetSegment(iR1, iR2);
  const double ls = std::fabs(_secondLength), g = ls * 0.66, h = ls * (2. / 3.);
  double s1 = 0., s2 = 0.;
  _uLaw.GetScales(s1, s2);
  if (iType != 1)
    s1 = ls <= 1e-10 ? 1. : HandleScale(std::min(std::fabs(_secondStart - Get_UFrom_R(iRa)), g), ls, h);
  if (iType != 2)
    s2 = ls <= 1e-10 ? 1. : HandleScale(std::min(std::fabs(Get_UFrom_R(iR2) - Get_UFrom_R(iRb)), g), ls, h);
  _uLaw.SetScales(s1, s2);
  SetModUPolynomials();
}

void KORGSDCrvSur::GetSegment(double& oR1, double& oR2) const
{
  oR1 = Get_RFrom_U(_secondStart);
  oR2 = Get_RFrom_U(_secondStart + _secondLength);
}

void KORGSDCrvSur::GetSegment(double& oR1, double& oRm, double& oR2) const
{
  GetSegment(oR1, oR2);
  if (std::fabs(_secondLength) <= 1e-10)
  {
    oRm = 0.5 * (oR1 + oR2);
    return;
  }
  long m1 = 0, m2 = 0;
  _uLaw.GetMagnitudes(m1, m2);
  double y = 0., slope = 0.;
  _uLaw.evalModParam(m1 != 0 ? 0. : 1., y, slope);
  const double d = m1 != 0 ? slope / (1. + std::fabs(slope)) : 1. - slope / (1. + std::fabs(slope));
  oRm = Get_RFrom_U(d * _secondLength + _secondStart);
}

void KORGSDCrvSur::GetSegment(double& oR1, double& oRa, double& oRb, double& oR2) const
{
  GetSegment(oR1, oR2);
  if (std::fabs(_secondLength) <= 1e-10)
  {
    oRa = (oR2 + 2. * oR1) / 3.;
    oRb = (oR1 + 2. * oR2) / 3.;
    return;
  }
  double y = 0., slope0 = 0., slope1 = 0.;
  _uLaw.evalModParam(0., y, slope0);
  _uLaw.evalModParam(1., y, slope1);
  oRa = Get_RFrom_U(slope0 * 2. / (3. * (1. + std::fabs(slope0))) * _secondLength + _secondStart);
  oRb = Get_RFrom_U((1. - slope1 * 2. / (3. * (1. + std::fabs(slope1)))) * _secondLength + _secondStart);
}

void KORGSDCrvSur::SetModUPolynomials()
{
  _uLaw.SetModPolynomials(_firstLength * _referenceLength, std::fabs(_secondLength) * _strip->Length());
}

void KORGSDCrvSur::evalModUParam(double iU, double& oU, double& oRate) const
{
  double y = 0., yx = 0.;
  _uLaw.evalModParam((iU - _firstStart) / _firstLength, y, yx);
  oU = y * _secondLength + _secondStart;
  oRate = yx * _secondLength / _firstLength;
}

void KORGSDCrvSur::InitializeK() {}

void KORGSDCrvSur::VeryCloseAtK(long) {}

long KORGSDCrvSur::LocateOnCurve(double& oR, double& oV)
{
  if (HasGuideSurfI())
    return _strip->ClosestOnCurve(_defaultDirection ? *_inputPoint : _traceI, oR);
  if (_defaultDirection)
    return _strip->ClosestOnCurve(*_inputPoint, oR);
  const KORMathVector* direction = _vectorDirection ? _directionVector : nullptr;
  if (_vectorDirection && !direction)
    return 0;
  return _strip->ProjectOnStrip(*_inputPoint, direction, oR, oV);
}

long KORGSDCrvSur::EvaluateOwnStrip(double iR, double& ioV, double iRate)
{
  KORGSDCrvSurStrip::Frame f;
  _strip->EvalCurveAndV(iR, 0, f);
  _curvePoint = f.C;
  if (_isAnalysis)
  {
    const KORMathPoint& q = !HasGuideSurfI() || _defaultDirection ? *_inputPoint : _traceI;
    ioV = (q - f.C) * f.V;
  }
  const double v = ioV;
  _basePoint = f.C + v * f.V;
  _secondTangent = f.V;
  const double factor = KORGSDCrvSurUFactor(iRate, _strip->Length(), f.T);
  _firstTangent = factor * (f.T + v * f.V1);
  if (_W && _Wu && MustWriteW())
  {
    KORMathVector w, w1;
    KORGSDCrvSurStrip::CrossWithTangent(f.T, f.T1, -f.V, -f.V1, w, w1);
    *_W = KORMathDirection(w);
    *_Wu = factor * w1;
    if (_Wv)
      *_Wv = KORMathVector(0., 0., 0.);
  }
  if (_useKuv0ForSurII)
  {
    _traceII = _basePoint;
    _normalII = KORMathDirection(_firstTangent ^ f.V);
  }
  if (!HasGuideSurfI())
    _traceI = _basePoint;
  return 1;
}

long KORGSDCrvSur::EvaluateStripNormal(double iR, double iV, double iRate)
{
  KORGSDCrvSurStrip::Frame f;
  _strip->EvalCurveAndV(iR, 0, f);
  _curvePoint = f.C;
  const double factor = KORGSDCrvSurUFactor(iRate, _strip->Length(), f.T);
  if (_vectorDirection || (!_isAnalysis && _storeN))
  {
    _traceI = f.C + iV * f.V;
    _firstTangent = factor * (f.T + iV * f.V1);
    _secondTangent = f.V;
  }
  else
  {
    if (!_N || !_Nu || !_Nv)
      return 0;
    KORMathVector nr;
    _strip->EvalStripAndNormal(iR, iV, _traceI, _firstTangent, _secondTangent, *_N, nr, *_Nv);
    _firstTangent = factor * _firstTangent;
    *_Nu = factor * nr;
  }
  if (!_W || !(MustWriteW() || _ownsN))
    return 1;
  const KORMathVector zero(0., 0., 0.);
  if (_vectorDirection)
  {
    if (!_directionVector)
      return 0;
    *_W = *_directionVector;
    if (_Wu)
      *_Wu = zero;
    if (_Wv)
      *_Wv = zero;
    return 1;
  }
  *_W = *_N;
  if (_Wu)
    *_Wu = *_Nu;
  if (_Wv)
    *_Wv = *_Nv;
  return 1;
}

long KORGSDCrvSur::EvaluateKuvw()
{
  double r = 0., u = 0., v = 0., w = 0., rate = 1.;
  if (_isAnalysis)
  {
    if (!LocateOnCurve(r, v))
      return 0;
    u = Get_UFrom_R(r);
  }
  else
  {
    _localCoord->GetCoord(u, v, w);
    double moved = u;
    evalModUParam(u, moved, rate);
    r = Get_RFrom_U(moved);
  }
  if (!std::isfinite(r) || !std::isfinite(v))
    return 0;
  const bool ownStrip = HasGuideSurfI() || _defaultDirection;
  if (!(ownStrip ? EvaluateOwnStrip(r, v, rate) : EvaluateStripNormal(r, v, rate)))
    return 0;
  if (!_isAnalysis)
    return 1;
  if (!_W)
    return 0;
  if (HasGuideSurfI())
  {
    const KORMathPoint& q = _defaultDirection ? *_inputPoint : _traceI;
    w = (q - _curvePoint) * *_W;
  }
  else
    w = (*_inputPoint - _traceI) * *_W;
  if (!std::isfinite(u + v + w))
    return 0;
  _localCoord->SetCoord(u, v, w);
  return 1;
}

long KORGSDCrvSur::ProjOnKuv0()
{
  double r = 0., v = 0.;
  if (!_strip->ProjectOnStrip(_traceI, _N, r, v))
    return 0;
  KORGSDCrvSurStrip::Frame f;
  _strip->EvalCurveAndV(r, 0, f);
  _traceII = f.C + v * f.V;
  _normalII = KORMathDirection((f.T + v * f.V1) ^ f.V);
  return 1;
}
