#include "KORCurveTessellator.h"

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORMathBox.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORTessBisection.h"
#include "KORCrvEvalCommand.h"
#include "KORTessSpans.h"

#include <algorithm>

#include <cmath>

namespace
{
KORTessVec CurveTessVec(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }
KORTessVec CurveTessVec(const KORMathVector& iVector) { return {iVector.GetX(), iVector.GetY(), iVector.GetZ()}; }

// The arcs of the limits as spans; false when the curve does not describe them soundly (too many,
// or not increasing), and the limits are then walked by ratio.
bool CurveSpans(const KORCurve& iCurve, const KORCrvLimits& iLimits, KORTessSpans& oSpans)
{
  oSpans.Clear();
  const long low = iLimits.GetLowArcNumber(), high = iLimits.GetHighArcNumber();
  const KORCrvParamReference* reference = iLimits.GetReference();
  if (high < low || high - low >= 100000 || !reference)
    return false;
  KORCrvLimits arc;
  // An arc ends where the next one starts: one global value per boundary.
  double globalLow = reference->ComputeGlobalParam(KORParamData{iLimits.GetLowLocalParam(), low});
  for (long a = low; a <= high; ++a)
  {
    double localLow = iLimits.GetLowLocalParam(), localHigh = iLimits.GetHighLocalParam();
    if (a != low || a != high)
    {
      iCurve.GetInternalMaxLimits(a, arc);
      if (arc.GetLowArcNumber() != a || arc.GetHighArcNumber() != a)
        return false;
      localLow = a == low ? localLow : arc.GetLowLocalParam();
      localHigh = a == high ? localHigh : arc.GetHighLocalParam();
    }
    const double globalHigh = reference->ComputeGlobalParam(KORParamData{localHigh, a});
    oSpans.Add(a, localLow, localHigh, globalLow, globalHigh);
    globalLow = globalHigh;
  }
  return oSpans.Close();
}

// One initial piece per arc, at least four, so that a closed curve never starts as a point: a few
// arcs are cut into equal parts.
int PiecesPerSpan(long iSpans) { return static_cast<int>(iSpans < 4 ? (4 + iSpans - 1) / iSpans : 1); }
} // namespace

KORCurveTessellator::KORCurveTessellator(double iSag, double iMaxAngle) : _sag(iSag), _maxAngle(iMaxAngle) {}

KORCurveTessellator::~KORCurveTessellator() = default;

void KORCurveTessellator::AddCurve(const KORCurve* iCurve, const KORCrvLimits& iLimits)
{
  if (!iCurve)
    return;
  _entries.push_back({iCurve, iLimits, {}, {}, {}});
}

int KORCurveTessellator::Run()
{
  int done = 0;
  for (Entry& entry : _entries)
  {
    entry.points.clear();
    entry.params.clear();
    entry.floats.clear();
    if (!KORTessIsPositiveFinite(_sag) || !KORTessIsPositiveFinite(_maxAngle))
      continue;
    try
    {
      Tessellate(entry);
    }
    catch (const KORError&)
    {
      // A curve its evaluator refuses gets no polyline.
      entry.points.clear();
      entry.params.clear();
    }
    entry.floats.assign(entry.points.begin(), entry.points.end());
    done += entry.params.empty() ? 0 : 1;
  }
  return done;
}

void KORCurveTessellator::Tessellate(Entry& ioEntry) const
{
  const KORCurve& curve = *ioEntry.curve;
  const KORCrvLimits& limits = ioEntry.limits;
  const KORPCurve* pcurve = _parameterPlane ? dynamic_cast<const KORPCurve*>(&curve) : nullptr;
  KORTessSpans spans;
  bool bySpans = false;
  try
  {
    bySpans = CurveSpans(curve, limits, spans);
  }
  catch (const KORError&)
  {
    bySpans = false;
  }
  // By ratio along the limits: derivatives by the global parameter times its range.
  const double range = bySpans ? 0. : KORCrvParam(1., limits).GetParam() - KORCrvParam(0., limits).GetParam();
  const KORCrvParamReference* reference = limits.GetReference();
  // The parameter at ratio t and the derivative of the global parameter by t.
  const auto paramAt = [&](double iT, KORCrvParam& oParam) {
    if (!bySpans)
    {
      oParam.SetParam(iT, limits);
      return range;
    }
    oParam.SetParam(spans.Local(iT), reference);
    return spans.GlobalByRatio();
  };
  const auto eval3D = [&](double iT, KORTessSample& oSample) {
    KORCrvParam param;
    const double byT = paramAt(iT, param);
    KORMathPoint point;
    KORMathVector tangent;
    curve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
    oSample.point = CurveTessVec(point);
    oSample.tangent = byT * CurveTessVec(tangent);
  };
  const auto evalUV = [&](double iT, KORTessSample& oSample) {
    KORCrvParam param;
    const double byT = paramAt(iT, param);
    KORSurParam uv;
    KORMathVector2D duv;
    pcurve->EvalUV(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &duv, nullptr, nullptr);
    oSample.point = {uv.GetParamU(), uv.GetParamV(), 0.};
    oSample.tangent = {byT * duv.GetX(), byT * duv.GetY(), 0.};
  };
  if (!pcurve)
  {
    KORMathBox box;
    curve.GetBox(limits, box);
    const KORMathPoint low = box.GetLow(), high = box.GetHigh();
    const double lows[3] = {low.GetX(), low.GetY(), low.GetZ()}, highs[3] = {high.GetX(), high.GetY(), high.GetZ()};
    if (!(_sag >= KORTessPrecisionFloor(lows, highs)))
      return;
  }
  std::vector<KORTessSample> samples;
  int done = 0;
  if (bySpans)
  {
    const int part = PiecesPerSpan(spans.Count());
    const auto at = [&](int i) {
      const long span = i / part;
      return spans.Start(span) + (spans.Start(span + 1) - spans.Start(span)) * (i % part) / part;
    };
    const int pieces = static_cast<int>(spans.Count()) * part;
    done = pcurve ? KORTessBisect(evalUV, pieces, at, _sag, _maxAngle, samples)
                  : KORTessBisect(eval3D, pieces, at, _sag, _maxAngle, samples);
  }
  else
  {
    const long arcs = std::clamp(limits.GetHighArcNumber() - limits.GetLowArcNumber() + 1, 1L, 100000L);
    const int pieces = static_cast<int>(std::max(arcs, 4L));
    done = pcurve ? KORTessBisect(evalUV, pieces, _sag, _maxAngle, samples)
                  : KORTessBisect(eval3D, pieces, _sag, _maxAngle, samples);
  }
  if (!done)
    return;
  ioEntry.points.reserve(3 * samples.size());
  ioEntry.params.reserve(samples.size());
  KORCrvParam param;
  for (const KORTessSample& s : samples)
  {
    KORMathPoint point(s.point.x, s.point.y, s.point.z);
    if (pcurve)
    {
      paramAt(s.t, param);
      curve.Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    }
    ioEntry.points.insert(ioEntry.points.end(), {point.GetX(), point.GetY(), point.GetZ()});
    ioEntry.params.push_back(bySpans ? spans.Global(s.t) : KORCrvParam(s.t, limits).GetParam());
  }
}

const KORCurveTessellator::Entry* KORCurveTessellator::Find(const KORCurve* iCurve) const
{
  for (const Entry& entry : _entries)
    if (entry.curve == iCurve)
      return &entry;
  return nullptr;
}

void KORCurveTessellator::GetCurve(const KORCurve* iCurve, long& oCount, const float*& oPoints) const
{
  const Entry* entry = Find(iCurve);
  oCount = entry ? static_cast<long>(entry->params.size()) : 0;
  oPoints = oCount ? entry->floats.data() : nullptr;
}

void KORCurveTessellator::GetCurve(const KORCurve* iCurve, long& oCount, const double*& oPoints,
                                   const double*& oParams) const
{
  const Entry* entry = Find(iCurve);
  oCount = entry ? static_cast<long>(entry->params.size()) : 0;
  oPoints = oCount ? entry->points.data() : nullptr;
  oParams = oCount ? entry->params.data() : nullptr;
}
