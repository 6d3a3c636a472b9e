#include "KORGSDCrvSurStrip.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"

#include <algorithm>
#include <cmath>

namespace
{
const long KORGSDStripCoarse = 11;

double KORGSDStripClamp(double iX, double iLow, double iHigh) { return std::min(std::max(iX, iLow), iHigh); }

// Dot product across a direction (plain when there is none).
double KORGSDStripDot(const KORMathVector& iA, const KORMathVector& iB, const KORMathVector* iD)
{
  if (!iD)
    return iA * iB;
  return iA * iB - (iA * *iD) * (iB * *iD);
}

// Index of the interval of x (0..count - 2), safe for values that are not numbers.
long KORGSDStripInterval(double iX, long iCount)
{
  if (!(iX > 0.))
    return 0;
  if (iX >= static_cast<double>(iCount - 2))
    return iCount - 2;
  return static_cast<long>(iX);
}
} // namespace

KORGSDCrvSurStrip::KORGSDCrvSurStrip(const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface, long iSamples,
                                     double iOffset)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDCrvSur", "KORNurbsCurve");
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDCrvSur", "KORNurbsSurface");
  if (iSamples < 2 || !std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  Build(iCurve, iSurface, iSamples, iOffset);
}

void KORGSDCrvSurStrip::SetCurve(const KORNurbsCurve* iCurve)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDCrvSur", "KORNurbsCurve");
  KORGSDCrvSurStrip fresh(*this);
  fresh.Build(iCurve, _surface, _samples, _offset);
  *this = std::move(fresh);
}

void KORGSDCrvSurStrip::SetSurface(const KORNurbsSurface* iSurface, double iOffset)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGSDCrvSur", "KORNurbsSurface");
  if (!std::isfinite(iOffset))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  KORGSDCrvSurStrip fresh(*this);
  fresh.Build(_curve, iSurface, _samples, iOffset);
  *this = std::move(fresh);
}

void KORGSDCrvSurStrip::SetOffset(double iOffset) { SetSurface(_surface, iOffset); }

void KORGSDCrvSurStrip::Build(const KORNurbsCurve* iCurve, const KORNurbsSurface* iSurface, long iSamples,
                              double iOffset)
{
  _curve = iCurve;
  _surface = iSurface;
  _samples = iSamples;
  _offset = iOffset;
  _coarseBuilt = 0;
  InitializeCurveData();
  SetArcLengthTable();
  // A curve of no length (or with poles that are not numbers) has no normalised arc length.
  if (!(_length > 1e-10) || !std::isfinite(_length))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  FieldAtSurfaceTrace();
}

void KORGSDCrvSurStrip::InitializeCurveData()
{
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  limits.GetExtremities(_r0, _r1);
  _span = _r1 - _r0;
  if (!(_span > 0.) || !std::isfinite(_span))
    KORFrFRaise(0x20008, __FILE__, __LINE__);
  _step = _span / static_cast<double>(_samples - 1);
  _periodic = _curve->GetKnotVector()->IsPeriodic() ? 1 : 0;
  _param.SetParam(_r0, _curve->GetParamReference());
  double r = _r0;
  KORMathVector t1, t2;
  for (long k = 0; k < KORGSDStripCoarse; ++k, r += _span * 0.1)
  {
    _coarseR[k] = r;
    KORMathVector tangent;
    EvalCurve(k == KORGSDStripCoarse - 1 ? _r1 : r, 0, _coarseC[k], tangent, t1, t2);
  }
  KORMathPoint c;
  EvalCurve(_r0, 1, c, _startTangent, t1, t2);
  EvalCurve(_r1, 1, c, _endTangent, t1, t2);
  if (const double n = _startTangent.Norm(); n > 0.)
    _startTangent /= n;
  if (const double n = _endTangent.Norm(); n > 0.)
    _endTangent /= n;

  KORSurLimits surLimits;
  _surface->GetLimits(surLimits);
  surLimits.GetExtremities(_smin, _tmin, _smax, _tmax);
  _surParam.SetParam(_smin, _tmin, _surface->GetParamReference());
}

void KORGSDCrvSurStrip::SetArcLengthTable()
{
  _arc.assign(_samples, 0.);
  _arcRate.assign(_samples, 0.);
  KORMathPoint c;
  KORMathVector d0, d1, d2, t1, t2;
  EvalCurve(_r0, 1, c, d0, t1, t2);
  _arcRate[0] = d0.Norm() * _step;
  for (long i = 1; i < _samples; ++i)
  {
    const double r = _r0 + static_cast<double>(i) * _step;
    EvalCurve(r - 0.5 * _step, 1, c, d1, t1, t2);
    EvalCurve(i == _samples - 1 ? _r1 : r, 1, c, d2, t1, t2);
    _arc[i] = _arc[i - 1] + (d0.Norm() + 4. * d1.Norm() + d2.Norm()) * _step / 6.;
    _arcRate[i] = d2.Norm() * _step;
    d0 = d2;
  }
  _length = _arc[_samples - 1];
}

void KORGSDCrvSurStrip::EvalCurve(double iR, long iOrder, KORMathPoint& oC, KORMathVector& oT, KORMathVector& oT1,
                                  KORMathVector& oT2) const
{
  // A periodic curve is read within its period; an open one is continued beyond its ends by its
  // second-order Taylor expansion.
  long periods = 0;
  const double r = _periodic ? Wrap(iR, periods) : KORGSDStripClamp(iR, _r0, _r1);
  _param.SetParam(r);
  const KORCrvEvalCommand& command = iOrder <= 0   ? KORCrvEvalCommand::EvalUpToSecondDerivative
                                     : iOrder == 1 ? KORCrvEvalCommand::EvalFirstDerivative
                                                   : KORCrvEvalCommand::EvalUpToThirdDerivative;
  if (iOrder == 1)
  {
    _curve->Eval(_param, command, nullptr, &oT, nullptr, nullptr);
    return;
  }
  oT2 = KORMathVector(0., 0., 0.);
  _curve->Eval(_param, command, &oC, &oT, &oT1, iOrder >= 2 ? &oT2 : nullptr);
  const double h = _periodic ? 0. : iR - r;
  if (h == 0. || !std::isfinite(h))
    return;
  oC = oC + h * oT + (0.5 * h * h) * oT1;
  oT = oT + h * oT1;
}

void KORGSDCrvSurStrip::EvalSurface(double iS, double iT, KORMathPoint& oS, KORMathVector* oFirst,
                                    KORMathVector* oSecond) const
{
  _surParam.SetParam(iS, iT);
  _surface->EvalPoint(_surParam, oS);
  if (oFirst)
    _surface->EvalFirstDeriv(_surParam, oFirst[0], oFirst[1]);
  if (oSecond)
    _surface->EvalSecondDeriv(_surParam, oSecond[0], oSecond[1], oSecond[2]);
}

double KORGSDCrvSurStrip::Wrap(double iR, long& oK) const
{
  oK = 0;
  if (!_periodic || (iR >= _r0 && iR <= _r1) || !std::isfinite(iR))
    return iR;
  const double k = std::floor((iR - _r0) / _span);
  oK = static_cast<long>(k);
  return iR - k * _span;
}

double KORGSDCrvSurStrip::RToL(double iX, long iI) const
{
  const double delta = _arc[iI + 1] - _arc[iI];
  const double e = 3. * delta - _arcRate[iI + 1] - 2. * _arcRate[iI];
  return _arc[iI] + iX * (_arcRate[iI] + iX * (e + iX * (delta - _arcRate[iI] - e)));
}

double KORGSDCrvSurStrip::UFromR(double iR) const
{
  long k = 0;
  const double r = Wrap(iR, k);
  const double x = (r - _r0) / _step;
  const long i = KORGSDStripInterval(x, _samples);
  return RToL(x - static_cast<double>(i), i) / _length + static_cast<double>(k);
}

double KORGSDCrvSurStrip::LToR(double iL, long iI) const
{
  const double delta = std::max(_arc[iI + 1] - _arc[iI], 1e-10);
  const double target = (iL - _arc[iI]) / delta;
  if (delta <= 1e-10)
    return target;
  const double d = KORGSDStripClamp(_arcRate[iI] / delta, 1e-5, 2.99998);
  const double e = KORGSDStripClamp(_arcRate[iI + 1] / delta, 1e-5, 2.99998);
  const double l = 3. - e - 2. * d;
  const double c = 1. - d - l;
  double x = target, f = 0.3;
  for (long it = 0; it < 10; ++it, f *= 0.7)
  {
    const double m = target - x * (d + x * (l + x * c));
    if (std::fabs(m) < 1e-10)
      break;
    const double slope = d + x * (2. * l + 3. * x * c);
    x += slope != 0. ? KORGSDStripClamp(m / slope, -f, f) : (m > 0. ? f : -f);
  }
  return x;
}

double KORGSDCrvSurStrip::RFromU(double iU) const
{
  long k = 0;
  double u = iU;
  if (_periodic && (u < 0. || u > 1.) && std::isfinite(u))
  {
    const double whole = std::floor(u);
    k = static_cast<long>(whole);
    u -= whole;
  }
  const double l = u * _length;
  long lo = 0, hi = _samples - 1, mid = (_samples - 1) / 2, half = 0;
  do
  {
    if (l >= _arc[mid])
      lo = mid;
    else
      hi = mid;
    half = (hi - lo) / 2;
    mid = lo + half;
  } while (half != 0);
  const double x = LToR(l, mid);
  return (static_cast<double>(mid) + x) * _step + static_cast<double>(k) * _span + _r0;
}

void KORGSDCrvSurStrip::RToZ(double iX, long iI, KORMathVector& oZ, KORMathVector& oZ1, KORMathVector& oZ2) const
{
  const KORMathVector& z0 = _field[iI];
  const KORMathVector& d0 = _fieldRate[iI];
  const KORMathVector& d1 = _fieldRate[iI + 1];
  const KORMathVector delta = _field[iI + 1] - z0;
  const KORMathVector c2 = 3. * delta - d1 - 2. * d0;
  const KORMathVector c3 = delta - d0 - c2;
  const double c = 1. / _step;
  oZ = z0 + iX * d0 + (iX * iX) * c2 + (iX * iX * iX) * c3;
  oZ1 = c * (d0 + (2. * iX) * c2 + (3. * iX * iX) * c3);
  oZ2 = (c * c) * (2. * c2 + (6. * iX) * c3);
}

void KORGSDCrvSurStrip::CrossWithTangent(const KORMathVector& iT, const KORMathVector& iT1, const KORMathVector& iZ,
                                         const KORMathVector& iZ1, KORMathVector& oV, KORMathVector& oV1)
{
  const KORMathVector m = iZ ^ iT;
  const double length = m.Norm();
  const double inverse = length < 1e-10 ? 1e10 : 1. / length;
  const KORMathVector u = inverse * ((iZ ^ iT1) + (iZ1 ^ iT));
  oV = inverse * m;
  oV1 = u - (oV * u) * oV;
}

void KORGSDCrvSurStrip::EvalCurveAndV(double iR, long iSecond, Frame& oFrame) const
{
  long k = 0;
  const double r = Wrap(iR, k);
  const double x = (r - _r0) / _step;
  const long i = KORGSDStripInterval(x, _samples);
  KORMathVector z, z1, z2;
  RToZ(x - static_cast<double>(i), i, z, z1, z2);
  EvalCurve(r, iSecond ? 2 : 0, oFrame.C, oFrame.T, oFrame.T1, oFrame.T2);
  const KORMathVector m = z ^ oFrame.T;
  const double length = m.Norm();
  const double inverse = length < 1e-10 ? 1e10 : 1. / length;
  const KORMathVector u = inverse * ((z ^ oFrame.T1) + (z1 ^ oFrame.T));
  oFrame.V = inverse * m;
  const double vu = oFrame.V * u;
  oFrame.V1 = u - vu * oFrame.V;
  oFrame.V2 = KORMathVector(0., 0., 0.);
  if (!iSecond)
    return;
  const KORMathVector a = inverse * ((z2 ^ oFrame.T) + 2. * (z1 ^ oFrame.T1) + (z ^ oFrame.T2));
  oFrame.V2 = a - vu * (oFrame.V1 + u) + (vu * vu - oFrame.V * a - oFrame.V1 * u) * oFrame.V;
}

void KORGSDCrvSurStrip::EvalStripAndNormal(double iR, double iV, KORMathPoint& oPoint, KORMathVector& oSr,
                                           KORMathVector& oSv, KORMathDirection& oN, KORMathVector& oNr,
                                           KORMathVector& oNv) const
{
  Frame f;
  EvalCurveAndV(iR, 1, f);
  oPoint = f.C + iV * f.V;
  oSr = f.T + iV * f.V1;
  oSv = f.V;
  const KORMathVector srr = f.T1 + iV * f.V2;
  const KORMathVector n = oSr ^ f.V;
  const double length = n.Norm();
  const double inverse = length <= 1e-15 ? 1e15 : 1. / length;
  oN = KORMathDirection(inverse * n);
  const KORMathVector nr = inverse * ((oSr ^ f.V1) + (srr ^ f.V));
  const KORMathVector nv = inverse * (f.V1 ^ f.V);
  oNr = nr - (nr * oN) * oN;
  oNv = nv - (nv * oN) * oN;
}

long KORGSDCrvSurStrip::FindTraceByProject(long iK, double iR, double& ioS, double& ioT, double iWidthS,
                                           double iWidthT, double& oDsDr, double& oDtDr)
{
  KORMathPoint c;
  KORMathVector c1, c2, c3;
  EvalCurve(iR, 0, c, c1, c2, c3);
  double f = 0.2;
  long converged = 0;
  KORMathVector first[2], second[3], n, ns, nt;
  KORMathPoint s;
  for (long i = 0; i < 10; ++i)
  {
    EvalSurface(ioS, ioT, s, first, second);
    const KORMathVector &ss = first[0], &st = first[1], &sss = second[0], &sst = second[1], &stt = second[2];
    if (converged || _offset != 0.)
    {
      const KORMathVector cross = ss ^ st;
      const double length = cross.Norm();
      if (!(length >= 1e-10))
        return 0;
      n = cross / length;
      const KORMathVector a = ((ss ^ sst) + (sss ^ st)) / length;
      const KORMathVector b = ((ss ^ stt) + (sst ^ st)) / length;
      ns = a - (a * n) * n;
      nt = b - (b * n) * n;
    }
    const KORMathVector q = c - s;
    const double off = _offset;
    const double f1 = q * c1 - (off != 0. ? off * (c1 * n) : 0.);
    const double f1s = -(c1 * ss) - (off != 0. ? off * (c1 * ns) : 0.);
    const double f1t = -(c1 * st) - (off != 0. ? off * (c1 * nt) : 0.);
    const double cs = c1 * ss, ct = c1 * st, qs = q * ss, qt = q * st;
    const double f2 = cs * qt - ct * qs;
    const double f2s = qt * (c1 * sss) + cs * (q * sst - ss * st) - (c1 * sst) * qs - ct * (q * sss - ss * ss);
    const double f2t = qt * (c1 * sst) + cs * (q * stt - st * st) - (c1 * stt) * qs - ct * (q * sst - ss * st);
    if (!(cs * f2t - ct * f2s <= -1e-10))
      return 0;
    const double det = f1s * f2t - f2s * f1t;
    if (!(std::fabs(det) >= 1e-10))
      return 0;
    if (converged)
    {
      const double g1 = q * c2 + c1 * c1 - (off != 0. ? off * (c2 * n) : 0.);
      const double g2 = qt * (c2 * ss) - qs * (c2 * st);
      oDsDr = -(f2t * g1 - f1t * g2) / det;
      oDtDr = -(f1s * g2 - f2s * g1) / det;
      _field[iK] = n;
      _fieldRate[iK] = _step * (oDsDr * ns + oDtDr * nt);
      return 1;
    }
    f *= 2. / static_cast<double>(i + 2);
    const double ds = (f2t * f1 - f1t * f2) / det;
    const double dt = (f1s * f2 - f2s * f1) / det;
    if (!(std::fabs(ds) <= f * iWidthS) || !(std::fabs(dt) <= f * iWidthT))
      return 0;
    ioS = KORGSDStripClamp(ioS - ds, _smin, _smax);
    ioT = KORGSDStripClamp(ioT - dt, _tmin, _tmax);
    converged = ds * ds + dt * dt < 1e-15 ? 1 : 0;
  }
  return 0;
}

void KORGSDCrvSurStrip::FieldAtSurfaceTrace()
{
  _field.assign(_samples, KORMathVector(0., 0., 0.));
  _fieldRate.assign(_samples, KORMathVector(0., 0., 0.));
  const double ds = _smax - _smin, dt = _tmax - _tmin;
  double r = _r0, s = _smin, t = _tmin, dsdr = 0., dtdr = 0.;
  long found = 0;
  for (long i = 1; i < 20 && !found; i += 2)
  {
    s = _smin + static_cast<double>(i) * ds * 0.05;
    for (long j = 1; j < 20 && !found; j += 2)
    {
      t = _tmin + static_cast<double>(j) * dt * 0.05;
      found = FindTraceByProject(0, r, s, t, ds, dt, dsdr, dtdr);
    }
  }
  const double widthS = 0.1 * ds, widthT = 0.1 * dt;
  double cs = 0., ct = 0.;
  for (long k = 1; k < _samples; ++k)
  {
    if (!found)
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    r = k == _samples - 1 ? _r1 : r + _step;
    const double linearS = s + dsdr * _step, linearT = t + dtdr * _step;
    s = KORGSDStripClamp(linearS + cs, _smin, _smax);
    t = KORGSDStripClamp(linearT + ct, _tmin, _tmax);
    found = FindTraceByProject(k, r, s, t, widthS, widthT, dsdr, dtdr);
    cs = s - linearS;
    ct = t - linearT;
  }
  if (!found)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
}

long KORGSDCrvSurStrip::ClosestOnCurve(const KORMathPoint& iP, double& oR) const
{
  long b = 0;
  double best = iP.SquareDistanceTo(_coarseC[0]);
  for (long k = 1; k < KORGSDStripCoarse; ++k)
    if (const double d = iP.SquareDistanceTo(_coarseC[k]); d < best)
    {
      best = d;
      b = k;
    }
  if (b == 0 && (iP - _coarseC[0]) * _startTangent < -1e-10)
  {
    if (!_periodic)
      return 0;
    b = KORGSDStripCoarse - 1;
  }
  else if (b == KORGSDStripCoarse - 1 && (iP - _coarseC[b]) * _endTangent > 1e-10)
  {
    if (!_periodic)
      return 0;
    b = 0;
  }
  double r = _coarseR[b], f = 0.1 * _span;
  KORMathPoint c;
  KORMathVector c1, c2, c3;
  for (long i = 0; i < 10; ++i)
  {
    f *= 2. / static_cast<double>(i + 2);
    EvalCurve(r, 0, c, c1, c2, c3);
    const KORMathVector d = iP - c;
    const double l = d * c1, m = c1 * c1, e = m - d * c2;
    if (!(e >= 1e-20))
      return 0;
    r += KORGSDStripClamp(l / e, -f, f);
    if (l * l / m < 1e-15)
    {
      oR = r;
      return 1;
    }
  }
  return 0;
}

void KORGSDCrvSurStrip::BuildCoarseTable(const KORMathVector* iDirection)
{
  Frame f;
  for (long k = 0; k < KORGSDStripCoarse; ++k)
  {
    EvalCurveAndV(_coarseR[k], 0, f);
    _coarseT[k] = f.T;
    _coarseT1[k] = f.T1;
    _coarseV[k] = f.V;
    _coarseV1[k] = f.V1;
    _coarseMetric[k] = KORGSDStripDot(f.T, f.T, iDirection);
  }
  _coarseBuilt = 1;
}

long KORGSDCrvSurStrip::ProjectOnStrip(const KORMathPoint& iP, const KORMathVector* iDirection, double& oR,
                                       double& oV)
{
  if (!_coarseBuilt)
    BuildCoarseTable(iDirection);
  const KORMathVector* d = iDirection;
  double bestF = 0., r = 0., v = 0.;
  long any = 0;
  for (long k = 0; k < KORGSDStripCoarse; ++k)
  {
    const KORMathVector dk = iP - _coarseC[k];
    const KORMathVector &t = _coarseT[k], &vv = _coarseV[k];
    const double a = KORGSDStripDot(dk, t, d), b = KORGSDStripDot(dk, vv, d);
    const double p = KORGSDStripDot(t, t, d) - KORGSDStripDot(dk, _coarseT1[k], d);
    const double q = KORGSDStripDot(t, vv, d) - KORGSDStripDot(dk, _coarseV1[k], d);
    const double aa = KORGSDStripDot(vv, vv, d);
    const double c = aa * p - q * q;
    if (!(c >= 1e-20))
      continue;
    const double dr = (aa * a - q * b) / c, dv = (p * b - q * a) / c;
    const double value = dr * dr * _coarseMetric[k] + dv * dv;
    if (!any || value < bestF)
    {
      any = 1;
      bestF = value;
      r = _coarseR[k] + dr;
      v = dv;
    }
  }
  if (!any)
    return 0;
  if (!_periodic && !(r >= _r0 - 1e-10 && r <= _r1 + 1e-10))
    return 0;
  double f = 0.1 * _span, last = 0.;
  Frame fr;
  for (long i = 0; i < 10; ++i)
  {
    f *= 2. / static_cast<double>(i + 2);
    EvalCurveAndV(r, 1, fr);
    const KORMathVector dd = iP - fr.C - v * fr.V;
    const KORMathVector sr = fr.T + v * fr.V1;
    const double a = KORGSDStripDot(dd, sr, d), b = KORGSDStripDot(dd, fr.V, d);
    const double p = KORGSDStripDot(sr, sr, d) - KORGSDStripDot(dd, fr.T1, d) - v * KORGSDStripDot(dd, fr.V2, d);
    const double q = KORGSDStripDot(sr, fr.V, d) - KORGSDStripDot(dd, fr.V1, d);
    const double aa = KORGSDStripDot(fr.V, fr.V, d);
    const double c = aa * p - q * q;
    if (!(c >= 1e-20))
      return 0;
    const double dv = (p * b - q * a) / c;
    const double dr = KORGSDStripClamp((aa * a - q * b) / c, -f, f);
    r += dr;
    v += dv;
    last = dr * dr + dv * dv;
    if (last < 1e-20)
      break;
  }
  if (!(last < 1e-10))
    return 0;
  oR = r;
  oV = v;
  return 1;
}
