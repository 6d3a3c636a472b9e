#include "KORFrFCompositeCurveMappingMk2.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFOpeInputError.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomialServices.h"
#include "KORMathSetOfPointsND.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long kMappingBufferAtStart = 75;

[[noreturn]] void RaiseInvalidChain(const char* iFile, int iLine)
{
  KORFrFRaise(0x20008, iFile, iLine, "KORFrFCompositeCurve");
}

// The value and first three derivatives of a polynomial of degree 5 (increasing powers) at x.
void HornerWithDerivatives(const std::array<double, 6>& iC, double iX, int iOrder, double* oValues)
{
  double p0 = iC[5], p1 = 0.0, p2 = 0.0, p3 = 0.0;
  for (int k = 4; k >= 0; --k)
  {
    p3 = p3 * iX + p2;
    p2 = p2 * iX + p1;
    p1 = p1 * iX + p0;
    p0 = p0 * iX + iC[k];
  }
  // Taylor coefficients at x: p1 = P', p2 = P''/2, p3 = P'''/6.
  oValues[0] = p0;
  if (iOrder >= 1)
    oValues[1] = p1;
  if (iOrder >= 2)
    oValues[2] = 2.0 * p2;
  if (iOrder >= 3)
    oValues[3] = 6.0 * p3;
}

int BitCount(long iOrders)
{
  return ((iOrders & 1) ? 1 : 0) + ((iOrders & 2) ? 1 : 0) + ((iOrders & 4) ? 1 : 0) + ((iOrders & 8) ? 1 : 0);
}
} // namespace

KORFrFCompositeCurveMappingMk2::KORFrFCompositeCurveMappingMk2()
  : _buffer(std::make_unique<std::vector<double>>(kMappingBufferAtStart))
{
}

KORFrFCompositeCurveMappingMk2::KORFrFCompositeCurveMappingMk2(const KORFrFCompositeCurve* iCcv)
  : KORFrFCompositeCurveMappingMk2()
{
  SetCompositeCurve(iCcv);
}

KORFrFCompositeCurveMappingMk2::~KORFrFCompositeCurveMappingMk2() = default;

void Remove(KORFrFCompositeCurveMapping*& ioMapping)
{
  delete ioMapping;
  ioMapping = nullptr;
}

void KORFrFCompositeCurveMappingMk2::Clear()
{
  _pieces.clear();
  _borders.clear();
  _cumulative.clear();
  _samples.clear();
  _nodeCurve.clear();
  _nodes = 0;
  _linear = false;
}

long KORFrFCompositeCurveMappingMk2::Orientation(long iIndex) const
{
  // An undetermined orientation reads as +1.
  return _ccv->GetOneCrvOrientation(iIndex) < 0 ? -1 : 1;
}

void KORFrFCompositeCurveMappingMk2::SetCompositeCurve(const KORFrFCompositeCurve* iCcv)
{
  Clear();
  _ccv = iCcv;
  _curves = iCcv ? iCcv->GetCurves() : nullptr;
  _n = iCcv ? iCcv->GetNumberOfCurves() : 0;
  _curveLengths.assign(_n, 0.0);
  _total = 0.0;
  if (_n == 0)
    return;
  for (long i = 0; i < _n; ++i)
  {
    const KORCrvLimits limits = iCcv->GetOneCrvLimits(i);
    KORCrvParam low, high;
    limits.GetExtremities(low, high);
    KORMassProperties1D lengths(iCcv->GetOneCurve(i));
    const double length = std::fabs(lengths.GetLengthFromParams(low, high));
    if (!(length > KOREpsg))
      RaiseInvalidChain(__FILE__, __LINE__);
    _curveLengths[i] = length;
    _total += length;
  }
  for (long samples : {2L, 4L, 8L})
  {
    if (BuildQuintic(samples))
      return;
  }
  BuildLinear();
}

void KORFrFCompositeCurveMappingMk2::SampleCurves(long iSamples, std::vector<double>& oDt, std::vector<double>& oD2t)
{
  _m = iSamples;
  _nodes = (iSamples - 1) * _n + 1;
  _borders.assign(_nodes, 0.0);
  _cumulative.assign(_nodes, 0.0);
  _nodeCurve.assign(_nodes, 0);
  _samples.assign(_n * iSamples, 0.0);
  oDt.assign(_n * iSamples, 0.0);
  oD2t.assign(_n * iSamples, 0.0);
  double cumulative = 0.0;
  for (long i = 0; i < _n; ++i)
  {
    const KORCurve* curve = _ccv->GetOneCurve(i);
    const long o = Orientation(i);
    const KORCrvLimits limits = _ccv->GetOneCrvLimits(i);
    KORCrvParam low, high;
    limits.GetExtremities(low, high);
    KORCrvParam sample = o == 1 ? low : high;
    const KORCrvParam last = o == 1 ? high : low;
    const double step = _curveLengths[i] / static_cast<double>(iSamples - 1);
    KORMassProperties1D lengths(curve);
    for (long k = 0; k < iSamples; ++k)
    {
      if (k == iSamples - 1)
        sample = last;
      else if (k > 0)
        sample = lengths.GetParamFromLength(sample, o * step);
      KORMathVector first, second;
      curve->Eval(sample, KORCrvEvalCommand::EvalUpToSecondDerivative, nullptr, &first, &second, nullptr);
      const double speed = first.Norm();
      const long rank = i * iSamples + k;
      _samples[rank] = sample.GetParam();
      oDt[rank] = _total * o / speed;
      oD2t[rank] = -(first * second) * _total * _total / (speed * speed * speed * speed);
      const long node = i * (iSamples - 1) + k;
      if (k > 0)
        cumulative += step;
      if (k < iSamples - 1 || i == _n - 1)
      {
        _cumulative[node] = cumulative;
        _borders[node] = cumulative / _total;
        _nodeCurve[node] = i;
      }
    }
  }
  _cumulative[_nodes - 1] = _total;
  _borders[_nodes - 1] = 1.0;
  _nodeCurve[_nodes - 1] = _n - 1;
}

bool KORFrFCompositeCurveMappingMk2::BuildQuintic(long iSamples)
{
  std::vector<double> dt, d2t;
  SampleCurves(iSamples, dt, d2t);
  _linear = false;
  _pieces.assign(_nodes - 1, Coefficients{});
  for (long i = 0; i < _n; ++i)
  {
    for (long k = 0; k + 1 < iSamples; ++k)
    {
      const long piece = i * (iSamples - 1) + k;
      const long a = i * iSamples + k;
      const double length = _borders[piece + 1] - _borders[piece];
      KORMathHermiteQuintic(_samples[a], dt[a], d2t[a], _samples[a + 1], dt[a + 1], d2t[a + 1], length,
                            _pieces[piece].data());
      if (!KORMathPolynomialIsMonotone(_pieces[piece].data(), 5, KORMathInterval(0.0, length)))
      {
        _pieces.clear();
        return false;
      }
    }
  }
  return true;
}

void KORFrFCompositeCurveMappingMk2::BuildLinear()
{
  std::vector<double> dt, d2t;
  SampleCurves(2, dt, d2t);
  _linear = true;
  _pieces.assign(_nodes - 1, Coefficients{});
  for (long i = 0; i < _n; ++i)
  {
    const double length = _borders[i + 1] - _borders[i];
    if (length < KOREpsilon)
      RaiseInvalidChain(__FILE__, __LINE__);
    _pieces[i][0] = _samples[2 * i];
    _pieces[i][1] = (_samples[2 * i + 1] - _samples[2 * i]) / length;
  }
}

double* KORFrFCompositeCurveMappingMk2::GetBorders(long& oCount) const
{
  oCount = _pieces.empty() ? 0 : _nodes;
  if (!oCount)
    return nullptr;
  auto* borders = new double[oCount];
  std::copy(_borders.begin(), _borders.end(), borders);
  return borders;
}

// ---------------------------------------------------------------------------------------------- location

long KORFrFCompositeCurveMappingMk2::PieceOf(double iS) const
{
  if (_pieces.empty() || std::isnan(iS))
    RaiseInvalidChain(__FILE__, __LINE__);
  const long pieces = _nodes - 1;
  const auto end = _borders.begin() + pieces;
  const long after = static_cast<long>(std::upper_bound(_borders.begin(), end, iS) - _borders.begin());
  return std::clamp(after - 1, 0L, pieces - 1);
}

long KORFrFCompositeCurveMappingMk2::PieceOfCurve(double iS, long iIndex) const
{
  if (_pieces.empty() || std::isnan(iS) || iIndex < 0 || iIndex >= _n)
    RaiseInvalidChain(__FILE__, __LINE__);
  const long first = iIndex * (_m - 1);
  const long last = first + _m - 2;
  if (iS <= _borders[first])
    return first;
  if (iS >= _borders[last])
    return last;
  const long after = static_cast<long>(std::upper_bound(_borders.begin() + first, _borders.begin() + last + 1, iS) -
                                       _borders.begin());
  return after - 1;
}

long KORFrFCompositeCurveMappingMk2::LocateCurve(double iS) const
{
  if (_pieces.empty() || !(iS >= _borders.front() && iS <= _borders.back()))
    RaiseInvalidChain(__FILE__, __LINE__);
  return _nodeCurve[PieceOf(iS)];
}

void KORFrFCompositeCurveMappingMk2::EvalPiece(long iPiece, double iS, int iOrder, double* oValues) const
{
  HornerWithDerivatives(_pieces[iPiece], iS - _borders[iPiece], iOrder, oValues);
}

// ---------------------------------------------------------------------------------------------- scalar

void KORFrFCompositeCurveMappingMk2::Eval(double iS, long& oIndex, double& oT) const
{
  const long piece = PieceOf(iS);
  oIndex = _nodeCurve[piece];
  EvalPiece(piece, iS, 0, &oT);
}

double KORFrFCompositeCurveMappingMk2::DerivativeAt(long iPiece, double iS, int iOrder) const
{
  double values[4] = {};
  EvalPiece(iPiece, iS, iOrder, values);
  return values[iOrder];
}

void KORFrFCompositeCurveMappingMk2::EvalFirstDeriv(double iS, long& oIndex, double& oDt) const
{
  const long piece = PieceOf(iS);
  oIndex = _nodeCurve[piece];
  oDt = DerivativeAt(piece, iS, 1);
}

void KORFrFCompositeCurveMappingMk2::EvalSecondDeriv(double iS, long& oIndex, double& oD2t) const
{
  const long piece = PieceOf(iS);
  oIndex = _nodeCurve[piece];
  oD2t = DerivativeAt(piece, iS, 2);
}

void KORFrFCompositeCurveMappingMk2::EvalThirdDeriv(double iS, long& oIndex, double& oD3t) const
{
  const long piece = PieceOf(iS);
  oIndex = _nodeCurve[piece];
  oD3t = DerivativeAt(piece, iS, 3);
}

KORCrvParam KORFrFCompositeCurveMappingMk2::ParamOn(long iIndex, double iT) const
{
  const KORCurve* curve = _ccv->GetOneCurve(iIndex);
  KORCrvParam param;
  curve->GetStartLimit(param);
  param.SetParam(iT, curve->GetParamReference());
  return param;
}

KORCrvParam KORFrFCompositeCurveMappingMk2::Eval(double iS, long& oIndex)
{
  double t = 0.0;
  Eval(iS, oIndex, t);
  return ParamOn(oIndex, t);
}

void KORFrFCompositeCurveMappingMk2::SubEval(double iS, long iIndex, double& oT) const
{
  EvalPiece(PieceOfCurve(iS, iIndex), iS, 0, &oT);
}

KORCrvParam KORFrFCompositeCurveMappingMk2::SubEval(double iS, long iIndex)
{
  double t = 0.0;
  SubEval(iS, iIndex, t);
  return ParamOn(iIndex, t);
}

void KORFrFCompositeCurveMappingMk2::SubEvalFirstDeriv(double iS, long iIndex, double& oDt) const
{
  oDt = DerivativeAt(PieceOfCurve(iS, iIndex), iS, 1);
}

void KORFrFCompositeCurveMappingMk2::SubEvalSecondDeriv(double iS, long iIndex, double& oD2t) const
{
  oD2t = DerivativeAt(PieceOfCurve(iS, iIndex), iS, 2);
}

void KORFrFCompositeCurveMappingMk2::SubEvalThirdDeriv(double iS, long iIndex, double& oD3t) const
{
  oD3t = DerivativeAt(PieceOfCurve(iS, iIndex), iS, 3);
}

// ---------------------------------------------------------------------------------------------- 3D

KORMathVector KORFrFCompositeCurveMappingMk2::Chain(double iS, int iOrder)
{
  const long piece = PieceOf(iS);
  double t[4] = {};
  EvalPiece(piece, iS, iOrder, t);
  const KORCurve* curve = _ccv->GetOneCurve(_nodeCurve[piece]);
  const KORCrvParam param(t[0], curve->GetParamReference());
  KORMathVector c1, c2, c3;
  const KORCrvEvalCommand& command = iOrder == 1   ? KORCrvEvalCommand::EvalUpToFirstDerivative
                                     : iOrder == 2 ? KORCrvEvalCommand::EvalUpToSecondDerivative
                                                   : KORCrvEvalCommand::EvalUpToThirdDerivative;
  curve->Eval(param, command, nullptr, &c1, iOrder >= 2 ? &c2 : nullptr, iOrder >= 3 ? &c3 : nullptr);
  if (iOrder == 1)
    return t[1] * c1;
  if (iOrder == 2)
    return (t[1] * t[1]) * c2 + t[2] * c1;
  return (t[1] * t[1] * t[1]) * c3 + (3.0 * t[1] * t[2]) * c2 + t[3] * c1;
}

KORMathPoint KORFrFCompositeCurveMappingMk2::EvalPoint(double iS)
{
  const long piece = PieceOf(iS);
  double t = 0.0;
  EvalPiece(piece, iS, 0, &t);
  const KORCurve* curve = _ccv->GetOneCurve(_nodeCurve[piece]);
  KORMathPoint point;
  curve->Eval(KORCrvParam(t, curve->GetParamReference()), KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr,
              nullptr);
  return point;
}

KORMathVector KORFrFCompositeCurveMappingMk2::EvalFirstDeriv(double iS) { return Chain(iS, 1); }
KORMathVector KORFrFCompositeCurveMappingMk2::EvalSecondDeriv(double iS) { return Chain(iS, 2); }
KORMathVector KORFrFCompositeCurveMappingMk2::EvalThirdDeriv(double iS) { return Chain(iS, 3); }

// ---------------------------------------------------------------------------------------------- vector

void KORFrFCompositeCurveMappingMk2::ReserveBuffer(long iCount, long iOrders) const
{
  const std::size_t needed = static_cast<std::size_t>(iCount) * BitCount(iOrders);
  if (_buffer->size() < needed)
    _buffer->resize(needed);
}

void KORFrFCompositeCurveMappingMk2::EvalOrders(long iPiece, double iS, long iOrders, long iRank, double* oT,
                                                double* oDt, double* oD2t, double* oD3t) const
{
  const int order = (iOrders & 8) ? 3 : (iOrders & 4) ? 2 : (iOrders & 2) ? 1 : 0;
  double values[4] = {};
  EvalPiece(iPiece, iS, order, values);
  if ((iOrders & 1) && oT)
    oT[iRank] = values[0];
  if ((iOrders & 2) && oDt)
    oDt[iRank] = values[1];
  if ((iOrders & 4) && oD2t)
    oD2t[iRank] = values[2];
  if ((iOrders & 8) && oD3t)
    oD3t[iRank] = values[3];
}

void KORFrFCompositeCurveMappingMk2::Eval(const double* iS, long iCount, long iOrders, long* oIndices, double* oT,
                                          double* oDt, double* oD2t, double* oD3t) const
{
  if (iCount <= 0)
    return;
  ReserveBuffer(iCount, iOrders);
  for (long r = 0; r < iCount; ++r)
  {
    const long piece = PieceOf(iS[r]);
    if (oIndices)
      oIndices[r] = _nodeCurve[piece];
    EvalOrders(piece, iS[r], iOrders, r, oT, oDt, oD2t, oD3t);
  }
}

void KORFrFCompositeCurveMappingMk2::SubEval(const double* iS, long iCount, long iOrders, const long* iIndices,
                                             double* oT, double* oDt, double* oD2t, double* oD3t) const
{
  if (iCount <= 0)
    return;
  ReserveBuffer(iCount, iOrders);
  for (long r = 0; r < iCount; ++r)
    EvalOrders(PieceOfCurve(iS[r], iIndices[r]), iS[r], iOrders, r, oT, oDt, oD2t, oD3t);
}

// ---------------------------------------------------------------------------------------------- inversion

double KORFrFCompositeCurveMappingMk2::InvEval(long iIndex, double iT, long& oFound) const
{
  if (_pieces.empty() || iIndex < 0 || iIndex >= _n || std::isnan(iT))
    RaiseInvalidChain(__FILE__, __LINE__);
  oFound = 1;
  const double* samples = _samples.data() + iIndex * _m;
  const long firstNode = iIndex * (_m - 1);
  for (long k = 0; k < _m; ++k)
  {
    if (std::fabs(iT - samples[k]) < KOREpsg)
      return _borders[firstNode + k];
  }
  const long o = Orientation(iIndex);
  long k = 0;
  while (k < _m - 2 && !(o * (samples[k + 1] - iT) > 0.0))
    ++k;
  const long piece = firstNode + k;
  const double span = std::fabs(samples[_m - 1] - samples[0]);
  double before = KOREpsg, after = KOREpsg;
  if (o * (samples[0] - iT) > 0.0)
    before = std::max(KOREpsg, 10.0 * std::fabs(samples[0] - iT) / span);
  if (o * (iT - samples[_m - 1]) > 0.0)
    after = std::max(KOREpsg, 10.0 * std::fabs(iT - samples[_m - 1]) / span);
  const double length = _borders[piece + 1] - _borders[piece];
  const KORMathPolynomX polynomial(_linear ? 1 : 5, _pieces[piece].data());
  KORMathSetOfPointsND roots(1);
  const KORMathDiagnostic diagnostic =
    polynomial.Difference(iT).Solve(KORMathInterval(-before, length + after), roots);
  if (diagnostic != 0 || roots.GetNumberOfPoints() != 1)
    RaiseInvalidChain(__FILE__, __LINE__);
  return _borders[piece] + roots.GetPoint(0)[0];
}

double KORFrFCompositeCurveMappingMk2::InvEval(long iIndex, double iT) const
{
  long found = 0;
  return InvEval(iIndex, iT, found);
}

double KORFrFCompositeCurveMappingMk2::InvEval(KORFrFCCvParam iParam) const
{
  return InvEval(iParam.GetCrvIndex(), iParam.GetCrvParam().GetParam());
}

double KORFrFCompositeCurveMappingMk2::InvEval(long iIndex, const KORCrvParam* iParam, long& oFound) const
{
  if (!iParam)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "InvEval", "KORCrvParam");
  return InvEval(iIndex, iParam->GetParam(), oFound);
}

double KORFrFCompositeCurveMappingMk2::InvEval(long iIndex, const KORCrvParam* iParam) const
{
  long found = 0;
  return InvEval(iIndex, iParam, found);
}

void KORFrFCompositeCurveMappingMk2::InvEval(const long* iIndices, const double* iT, long iCount, long iOrders,
                                             double* oS, double* oDS, double* oD2S, double* oD3S) const
{
  if (iCount < 1 || !(iOrders & 15))
    return;
  const int order = (iOrders & 8) ? 3 : (iOrders & 4) ? 2 : (iOrders & 2) ? 1 : 0;
  for (long r = 0; r < iCount; ++r)
  {
    oS[r] = InvEval(iIndices[r], iT[r]);
    if (order == 0)
      continue;
    double values[4] = {};
    EvalPiece(PieceOfCurve(oS[r], iIndices[r]), oS[r], order, values);
    const double d1 = values[1];
    if (std::fabs(d1) <= KOREpsg)
      RaiseInvalidChain(__FILE__, __LINE__);
    if ((iOrders & 2) && oDS)
      oDS[r] = 1.0 / d1;
    if ((iOrders & 4) && oD2S)
      oD2S[r] = -values[2] / (d1 * d1 * d1);
    if ((iOrders & 8) && oD3S)
      oD3S[r] = (3.0 * values[2] * values[2] - d1 * values[3]) / (d1 * d1 * d1 * d1 * d1);
  }
}
