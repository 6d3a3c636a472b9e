#include "KORDraftCrvMk2.h"

#include "Frame/KOROperatorCreation.h"
#include "KORCrvParam.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORDraftCrvMk2Data.h"
#include "KORDraftCrvMk2Function1.h"
#include "KORDraftCrvMk2Function2.h"
#include "KORDraftCrvMk2Function3.h"
#include "KORDraftCrvMk2Function4.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathCircle.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr double kDraftCrvStep = 0.0001;

// X is about zero at p: (|X'(p)| + 1) KOREpsg > |X(p)|.
bool DraftCrvNearZero(const KORMathFunctionX& iF, double iP)
{
  return (std::fabs(iF.EvalFirstDeriv(iP)) + 1.0) * KOREpsg > std::fabs(iF.Eval(iP));
}

void DraftCrvSetInterval(KORDraftCrvMk2Data& ioData, double iStart, double iEnd)
{
  ioData.intervalStart = iStart;
  ioData.intervalEnd = iEnd;
}
} // namespace

KORDraftCrvMk2::KORDraftCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection,
                               double iAngle, double iRequestedMin, double iRequestedMax, const KORCrvLimits* iLimits,
                               const KORListPtrKORCrvParam* iBreakParameters)
  : _factory(iFactory)
  , _curve(iCurve)
  , _direction(iDirection)
  , _angle(iAngle)
  , _requestedMin(iRequestedMin)
  , _requestedMax(iRequestedMax)
  , _breakParameters(iBreakParameters)
{
  if (iLimits)
    _limits = *iLimits;
  else
    _curve->GetLimits(_limits);
  _checkStart = _limits.GetLowParam();
  _checkEnd = _limits.GetHighParam();
}

void KORDraftCrvMk2::AddDomain(double iStart, double iEnd, double iMin, double iMax)
{
  const double domain[4] = {iStart, iEnd, iMin, iMax};
  _domains.AddPoint(domain);
}

bool KORDraftCrvMk2::AnalyseCurve()
{
  _domains.Reset();
  AddDomain(_limits.GetLowParam(), _limits.GetHighParam(), _rangeMin, _rangeMax);
  const std::unique_ptr<KORMathCurve> form(_curve->GetMathCurve());
  const double alpha = _angle * KORDegreeToRadian;
  if (form && std::string_view(form->IsA()) == "KORMathLine")
  {
    _curveType = 1;
    const auto& line = static_cast<const KORMathLine&>(*form);
    if (!(std::cos(alpha) > std::fabs(_direction * line.GetDirection())))
    {
      _status = 2;
      _rangeMin = _rangeMax = 0.0;
      _domains.Reset();
    }
    return true;
  }
  if (form && std::string_view(form->IsA()) == "KORMathCircle")
  {
    const auto& circle = static_cast<const KORMathCircle&>(*form);
    const KORMathVector axis = circle.GetFirstDirection() ^ circle.GetSecondDirection();
    if (axis.IsParallel(_direction))
    {
      _curveType = 2;
      const double d = circle.GetRadius() / std::sin(alpha);
      KORCrvParam start;
      _curve->CreateParam(_limits.GetLowParam(), start);
      KORMathPoint point;
      KORMathVector tangent;
      _curve->Eval(start, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
      const double e = (((point - circle.GetCenter()) ^ tangent) * _direction) * d;
      if (e > 0.0 && -std::fabs(d) >= _rangeMin)
      {
        _rangeMin = -std::fabs(d);
        _status = 3;
      }
      else if (e < 0.0 && std::fabs(d) <= _rangeMax)
      {
        _rangeMax = std::fabs(d);
        _status = 4;
      }
      return true;
    }
  }
  _domains.Reset();
  _curveType = 0;
  return false;
}

void KORDraftCrvMk2::Run()
{
  _rangeMin = _requestedMin;
  _rangeMax = _requestedMax;
  if (AnalyseCurve())
    return;
  GeneralComputation();
}

void KORDraftCrvMk2::GeneralComputation()
{
  _domains.Reset();
  _status = 1;
  const double t0 = _limits.GetLowParam();
  const double t1 = _limits.GetHighParam();
  KORDraftCrvMk2Data data(_curve, _direction, _angle * KORDegreeToRadian);
  DraftCrvSetInterval(data, t0 + kDraftCrvStep, t1 - kDraftCrvStep);
  const KORDraftCrvMk2Function1 f1(&data);
  const KORMathAttrIntegerValue interior(AttrFunctionXInteriorExtremum, 1);
  const KORMathAttrIntegerValue sampling(AttrFunctionXSamplingPoints, 150);
  KORMathAttrList options(interior);
  options.AddAttribute(sampling);

  KORMathSetOfPointsND roots(1);
  const KORMathDiagnostic diagnostic = f1.Solve(KORMathInterval(t0 + kDraftCrvStep, t1 - kDraftCrvStep), roots, &options);
  if (diagnostic != 0 && DraftCrvNearZero(f1, t0 + kDraftCrvStep))
    KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  KORMathSetOfPointsND breaks(1);
  breaks.AddPoint(&t0);
  for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
    breaks.AddNewPoint(roots.GetPoint(i), KOREpsg);
  breaks.AddNewPoint(&t1, KOREpsg);
  if (_fastMode != 0)
  {
    FastDomains(breaks, data);
    return;
  }
  double low = _requestedMin;
  double high = _requestedMax;
  PreciseDomains(breaks, data, options, low, high);
  PostProcess(data, options, low, high);
}

void KORDraftCrvMk2::FastDomains(const KORMathSetOfPointsND& iBreaks, KORDraftCrvMk2Data& ioData)
{
  const KORDraftCrvMk2Function1 f1(&ioData);
  const KORDraftCrvMk2Function3 f3(&ioData);
  const double modelSize = _factory->GetModelSize();
  for (long i = 1; i < iBreaks.GetNumberOfPoints(); ++i)
  {
    const double a = iBreaks.GetPoint(i - 1)[0];
    const double b = iBreaks.GetPoint(i)[0];
    if (f1.Eval(0.5 * (a + b)) >= 0.0)
      continue;
    const double aIn = f1.Eval(a) >= -KOREpsg ? a + kDraftCrvStep : a;
    const double bIn = f1.Eval(b) >= -KOREpsg ? b - kDraftCrvStep : b;
    const double gA = f3.EvalSignedDistance(aIn);
    const double gB = f3.EvalSignedDistance(bIn);
    double lo = std::min(gA, gB);
    double hi = std::max(gA, gB);
    if (gA > 0.0 && gB > 0.0)
    {
      lo = -modelSize;
      hi = std::min(gA, gB);
    }
    else if (gA < 0.0 && gB < 0.0)
    {
      lo = std::max(gA, gB);
      hi = modelSize;
    }
    lo = std::max(lo, _requestedMin);
    hi = std::min(hi, _requestedMax);
    _rangeMin = std::max(_rangeMin, lo);
    _rangeMax = std::min(_rangeMax, hi);
    AddDomain(a, b, lo, hi);
  }
}

void KORDraftCrvMk2::PreciseDomains(const KORMathSetOfPointsND& iBreaks, KORDraftCrvMk2Data& ioData,
                                    const KORMathAttrList& iOptions, double& ioLow, double& ioHigh)
{
  const KORDraftCrvMk2Function1 f1(&ioData);
  const KORDraftCrvMk2Function2 f2(&ioData);
  const KORDraftCrvMk2Function3 f3(&ioData);
  const double modelSize = _factory->GetModelSize();
  for (long i = 1; i < iBreaks.GetNumberOfPoints(); ++i)
  {
    const double a = iBreaks.GetPoint(i - 1)[0];
    const double b = iBreaks.GetPoint(i)[0];
    if (f1.Eval(0.5 * (a + b)) > 0.0)
      continue;
    // Pieces where the side of the edge of regression stays the same.
    DraftCrvSetInterval(ioData, a + kDraftCrvStep, b - kDraftCrvStep);
    KORMathSetOfPointsND roots(1);
    const KORMathDiagnostic diagnostic =
      f2.Solve(KORMathInterval(a + kDraftCrvStep, b - kDraftCrvStep), roots, &iOptions);
    const bool flat = diagnostic != 0 && DraftCrvNearZero(f2, 0.5 * (a + b));
    KORMathSetOfPointsND subBreaks(1);
    subBreaks.AddPoint(&a);
    if (!flat)
      for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
        if (DraftCrvNearZero(f2, roots.GetPoint(r)[0]))
          subBreaks.AddNewPoint(roots.GetPoint(r), KOREpsg);
    subBreaks.AddNewPoint(&b, KOREpsg);
    for (long s = 1; s < subBreaks.GetNumberOfPoints(); ++s)
    {
      const double s0 = subBreaks.GetPoint(s - 1)[0];
      const double s1 = subBreaks.GetPoint(s)[0];
      KORMathSetOfPointsND pieces(1);
      pieces.AddPoint(&s0);
      if (!flat)
      {
        DraftCrvSetInterval(ioData, s0 + kDraftCrvStep, s1 - kDraftCrvStep);
        KORMathSetOfPointsND minima(1);
        f3.Minimize(KORMathInterval(s0 + kDraftCrvStep, s1 - kDraftCrvStep), minima, &iOptions);
        std::vector<double> found;
        for (long m = 0; m < minima.GetNumberOfPoints(); ++m)
          found.push_back(minima.GetPoint(m)[0]);
        std::sort(found.begin(), found.end());
        for (double m : found)
        {
          const double g = f3.EvalSignedDistance(m);
          if (g < (1.0 + KOREpsg) * _requestedMin || g > (1.0 + KOREpsg) * _requestedMax)
            continue;
          pieces.AddNewPoint(&m, KOREpsg);
          if (m < _checkStart || m > _checkEnd)
            continue;
          if (g < 0.0 && g >= ioLow)
            ioLow = g;
          else if (g > 0.0 && g <= ioHigh)
            ioHigh = g;
        }
      }
      pieces.AddNewPoint(&s1, KOREpsg);
      for (long p = 1; p < pieces.GetNumberOfPoints(); ++p)
      {
        const double u0 = pieces.GetPoint(p - 1)[0];
        const double u1 = pieces.GetPoint(p)[0];
        double lo = -modelSize;
        double hi = modelSize;
        if (!flat)
        {
          const double h = std::min(kDraftCrvStep, 0.5 * (u1 - u0));
          const double gm = f3.EvalSignedDistance(0.5 * (u0 + u1));
          // The signed distance at an end of the piece, a step inside.
          const auto endValue = [&](double iP, bool iAtBreak) {
            if (!iAtBreak)
              return f3.EvalSignedDistance(iP);
            if (DraftCrvNearZero(f1, iP))
              return 0.0;
            if (DraftCrvNearZero(f2, iP))
              return gm < 0.0 ? -modelSize : modelSize;
            return f3.EvalSignedDistance(iP);
          };
          const double gStart = endValue(u0 + h, u0 == s0);
          const double gEnd = endValue(u1 - h, u1 == s1);
          if (gm < 0.0)
            lo = std::max(gStart, gEnd);
          else
            hi = std::min(gStart, gEnd);
        }
        lo = std::max(lo, _requestedMin);
        hi = std::min(hi, _requestedMax);
        if (lo > _rangeMin && hi < _rangeMax)
        {
          _rangeMin = lo;
          _rangeMax = hi;
          _status = 11;
        }
        else if (lo > _rangeMin)
        {
          _rangeMin = lo;
          _status = 5;
        }
        else if (hi < _rangeMax)
        {
          _rangeMax = hi;
          _status = 6;
        }
        AddDomain(u0, u1, lo, hi);
      }
    }
  }
}

void KORDraftCrvMk2::MergeDomains()
{
  const double resolution = _factory->GetResolution();
  KORMathSetOfPointsND merged(4);
  for (long i = 0; i < _domains.GetNumberOfPoints(); ++i)
  {
    const double* domain = _domains.GetPoint(i);
    const long last = merged.GetNumberOfPoints() - 1;
    if (last >= 0)
    {
      double previous[4];
      merged.GetPoint(last, previous);
      if (std::fabs(previous[2] - domain[2]) <= resolution && std::fabs(previous[3] - domain[3]) <= resolution &&
          std::fabs(previous[1] - domain[0]) < KOREpsg)
      {
        previous[1] = domain[1];
        merged.SetPoint(last, previous);
        continue;
      }
    }
    merged.AddPoint(domain);
  }
  _domains = merged;
}

void KORDraftCrvMk2::PostProcess(KORDraftCrvMk2Data& ioData, const KORMathAttrList& iOptions, double iLow,
                                 double iHigh)
{
  if (_domains.GetNumberOfPoints() == 0)
    return;
  MergeDomains();
  const KORDraftCrvMk2Function1 f1(&ioData);
  const KORDraftCrvMk2Function3 f3(&ioData);
  double c = iLow;
  double d = iHigh;
  for (double p : {_checkStart, _checkEnd})
  {
    if (std::fabs(f1.Eval(p)) < KOREpsg)
    {
      const double inside = p == _checkStart ? p + kDraftCrvStep : p - kDraftCrvStep;
      (f3.EvalSignedDistance(inside) > 0.0 ? d : c) = 0.0;
      continue;
    }
    const double g = f3.EvalSignedDistance(p);
    if (g < 0.0 && g >= c)
      c = g;
    else if (g > 0.0 && g <= d)
      d = g;
  }
  KORDraftCrvMk2Function4 f4(&ioData, c, d);
  // Domains whose bounds reach beyond (c, d) are cut where the boundary line meets the edge.
  KORMathSetOfPointsND split(4);
  for (long i = 0; i < _domains.GetNumberOfPoints(); ++i)
  {
    double domain[4];
    _domains.GetPoint(i, domain);
    if (!(c + KOREpsg < domain[2] || d - KOREpsg > domain[3]))
    {
      split.AddPoint(domain);
      continue;
    }
    DraftCrvSetInterval(ioData, domain[0] + kDraftCrvStep, domain[1] - kDraftCrvStep);
    KORMathSetOfPointsND minima(1);
    f4.Minimize(KORMathInterval(domain[0] + kDraftCrvStep, domain[1] - kDraftCrvStep), minima, &iOptions);
    std::vector<double> cuts{domain[0]};
    for (long m = 0; m < minima.GetNumberOfPoints(); ++m)
      cuts.push_back(minima.GetPoint(m)[0]);
    std::sort(cuts.begin() + 1, cuts.end());
    cuts.push_back(domain[1]);
    KORMathSetOfPointsND cutSet(1);
    for (double cut : cuts)
      cutSet.AddNewPoint(&cut, KOREpsg);
    for (long k = 1; k < cutSet.GetNumberOfPoints(); ++k)
    {
      const double o = cutSet.GetPoint(k - 1)[0];
      const double m = cutSet.GetPoint(k)[0];
      const double g = f3.EvalSignedDistance(0.5 * (o + m));
      if (c < g && g < d)
        continue;
      const double piece[4] = {o, m, c, d};
      split.AddPoint(piece);
    }
  }
  _domains = split;
  if (_domains.GetNumberOfPoints() > 0)
  {
    _rangeMin = c;
    _rangeMax = d;
  }
  MergeDomains();
}

int KORDraftCrvMk2::GetLengthRange(double* oMin, double* oMax)
{
  if (oMin)
    *oMin = _rangeMin;
  if (oMax)
    *oMax = _rangeMax;
  return _status;
}

int KORDraftCrvMk2::GetNumberOfDomains() { return static_cast<int>(_domains.GetNumberOfPoints()); }

void KORDraftCrvMk2::GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd, unsigned char* oJoinedBefore,
                               unsigned char* oJoinedAfter, double* oLengthMin, double* oLengthMax)
{
  const int count = GetNumberOfDomains();
  if (iIndex < 1 || iIndex > count)
    return;
  const double* domain = _domains.GetPoint(iIndex - 1);
  _curve->CreateParam(domain[0], oStart);
  _curve->CreateParam(domain[1], oEnd);
  if (oLengthMin)
    *oLengthMin = domain[2];
  if (oLengthMax)
    *oLengthMax = domain[3];
  if (oJoinedBefore)
    *oJoinedBefore = iIndex > 1 && domain[0] == _domains.GetPoint(iIndex - 2)[1] ? 1 : 0;
  if (oJoinedAfter)
    *oJoinedAfter = iIndex < count && domain[1] == _domains.GetPoint(iIndex)[0] ? 1 : 0;
}

void KORDraftCrvMk2::SetLimits(const KORCrvLimits& iLimits)
{
  _limits = iLimits;
  _checkStart = _limits.GetLowParam();
  _checkEnd = _limits.GetHighParam();
}

void KORDraftCrvMk2::SetCheckLimits(const KORCrvLimits& iLimits)
{
  _checkStart = iLimits.GetLowParam();
  _checkEnd = iLimits.GetHighParam();
}

void KORDraftCrvMk2::SetRequestedLengths(double iMin, double iMax)
{
  KORCheckFinite({iMin, iMax}, "length", "SetRequestedLengths", "Draft");
  _requestedMin = iMin;
  _requestedMax = iMax;
}

void KORDraftCrvMk2::GetRequestedLengths(double* oMin, double* oMax)
{
  if (oMin)
    *oMin = _requestedMin;
  if (oMax)
    *oMax = _requestedMax;
}

int KORDraftCrvMk2::GetCurveType()
{
  if (_curveType == -1)
  {
    _rangeMin = _requestedMin;
    _rangeMax = _requestedMax;
    AnalyseCurve();
  }
  return _curveType;
}

void KORDraftCrvMk2::SetFastMode(int iFast) { _fastMode = iFast != 0 ? 1 : 0; }

void KORDraftCrvMk2::ConvertRequestedLengths()
{
  const double a = _angle * KORPI / 180.0;
  const double c = std::fabs(std::cos(a));
  if (c > 0.0)
  {
    _requestedMin /= c;
    _requestedMax /= c;
  }
}
