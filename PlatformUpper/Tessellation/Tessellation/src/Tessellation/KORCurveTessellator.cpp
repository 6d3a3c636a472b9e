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

#include <cmath>

namespace
{
KORTessVec CurveTessVec(const KORMathPoint& iPoint) { return {iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}; }
KORTessVec CurveTessVec(const KORMathVector& iVector) { return {iVector.GetX(), iVector.GetY(), iVector.GetZ()}; }

// One initial piece per arc, at least four, so that a closed curve never starts as a point.
int InitialPieces(const KORCrvLimits& iLimits)
{
  const long arcs = iLimits.GetHighArcNumber() - iLimits.GetLowArcNumber() + 1;
  return static_cast<int>(arcs < 4 ? 4 : arcs > 100000 ? 100000 : arcs);
}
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
  // Tangents by the ratio along the limits: derivatives by the global parameter times its range.
  const double range = KORCrvParam(1., limits).GetParam() - KORCrvParam(0., limits).GetParam();
  const auto eval3D = [&](double iRatio, KORTessSample& oSample) {
    const KORCrvParam param(iRatio, limits);
    KORMathPoint point;
    KORMathVector tangent;
    curve.Eval(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &point, &tangent, nullptr, nullptr);
    oSample.point = CurveTessVec(point);
    oSample.tangent = range * CurveTessVec(tangent);
  };
  const auto evalUV = [&](double iRatio, KORTessSample& oSample) {
    const KORCrvParam param(iRatio, limits);
    KORSurParam uv;
    KORMathVector2D duv;
    pcurve->EvalUV(param, KORCrvEvalCommand::EvalUpToFirstDerivative, &uv, &duv, nullptr, nullptr);
    oSample.point = {uv.GetParamU(), uv.GetParamV(), 0.};
    oSample.tangent = {range * duv.GetX(), range * duv.GetY(), 0.};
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
  const int pieces = InitialPieces(limits);
  const int done = pcurve ? KORTessBisect(evalUV, pieces, _sag, _maxAngle, samples)
                          : KORTessBisect(eval3D, pieces, _sag, _maxAngle, samples);
  if (!done)
    return;
  ioEntry.points.reserve(3 * samples.size());
  ioEntry.params.reserve(samples.size());
  for (const KORTessSample& s : samples)
  {
    const KORCrvParam param(s.t, limits);
    KORMathPoint point(s.point.x, s.point.y, s.point.z);
    if (pcurve)
      curve.Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    ioEntry.points.insert(ioEntry.points.end(), {point.GetX(), point.GetY(), point.GetZ()});
    ioEntry.params.push_back(param.GetParam());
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
