#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvVector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace
{
// A curve copy given its maximal limits (parabolas and hyperbolas have no larger range).
void WidenToMaximalLimits(int iType, KOROlvElement& ioCopy)
{
  switch (iType)
  {
  case 20:
  case 21:
  {
    // One whole turn; the stored first word is kept.
    std::vector<double>& limits = ioCopy.blocks[3];
    limits.resize(std::max<size_t>(limits.size(), 3), 0.0);
    limits[1] = 0.0;
    limits[2] = 2.0 * std::numbers::pi;
    return;
  }
  case 22:
  case 23:
    return;
  default:
    // Lines become unbounded, arcs and knot ranges whole.
    ioCopy.blocks.erase(3);
    return;
  }
}

// A knot-range end of a NURBS curve by mode (0 the value given, 1 the first knot, 2 the last knot).
bool NurbsLimitOf(int iMode, double iValue, const std::vector<double>& iKnots, double& oValue)
{
  switch (iMode)
  {
  case 0:
    oValue = iValue;
    return true;
  case 1:
    oValue = iKnots.front();
    return true;
  case 2:
    oValue = iKnots.back();
    return true;
  default:
    return false;
  }
}
} // namespace

void gsmlm1(const int& iModel, const int& iElement, const int& iOption, int& oResult, int& oCode)
{
  if (KOROlvInjected("gsmlm1", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  if (iOption != 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const int type = KOROlvTypeOf(*element);
  if (!KOROlvIsCurveType(type))
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  // The source must read as a curve before anything is made.
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  const int limits = KOROlvCurveLimits(*element, firstArc, start, lastArc, end);
  if (limits && limits != KOROlvCode::Unbounded)
  {
    oCode = limits;
    return;
  }
  KOROlvElement copy = *element;
  copy.chains.clear();
  copy.parents.clear();
  copy.identifier.clear();
  copy.lateType.clear();
  WidenToMaximalLimits(type, copy);
  KOROlvModel& model = KOROlvModel::Instance();
  oResult = model.AddElement(iModel, std::move(copy));
  if (KOROlvElement* made = model.FindElement(oResult))
    made->chains[122] = oResult;
}

void nbclim(const int& iElement, const int& iStartMode, const int& iEndMode, const double& iStart, const double& iEnd,
            int& oCode)
{
  if (KOROlvInjected("nbclim", oCode))
    return;
  KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (KOROlvTypeOf(*element) != 46)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  KOROlvModel& model = KOROlvModel::Instance();
  const KOROlvDerived* derived = model.GetDerived(*element, oCode);
  if (!derived)
    return;
  const std::vector<double>& knots = derived->knots;
  double start = 0.0, end = 0.0;
  if (!NurbsLimitOf(iStartMode, iStart, knots, start) || !NurbsLimitOf(iEndMode, iEnd, knots, end))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!std::isfinite(start) || !std::isfinite(end))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (start < knots.front() || end > knots.back() || !(start < end))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  element->blocks[3] = {start, end};
  model.Touch(*element);
}

void iwqcpt(const int& iElement, int& oPointCount, int& oSecondCount, double* oLow, double* oHigh, double* oCentroid,
            double& oDiagonal, double& oShortestStep, double& oLongestStep, double& oPathLength,
            float& oOperatingDistance, int& oRepeatedPoints, int& oCode)
{
  int points = 0, second = 0;
  iwgdnb(iElement, points, second, oCode);
  if (oCode || KOROlvInjected("iwqcpt", oCode))
    return;
  if (!oLow || !oHigh || !oCentroid)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  const double* p = KOROlvModel::Instance().FindElement(iElement)->blocks.at(2).data() + 2;
  double low[3] = {0, 0, 0}, high[3] = {0, 0, 0}, sum[3] = {0, 0, 0};
  double shortest = 0.0, longest = 0.0, path = 0.0;
  int repeated = 0;
  for (int i = 0; i < points; ++i)
  {
    const KOROlvVec point = KOROlvAt(p + 3 * static_cast<size_t>(i));
    const double xyz[3] = {point.x, point.y, point.z};
    for (int k = 0; k < 3; ++k)
    {
      low[k] = i == 0 ? xyz[k] : std::min(low[k], xyz[k]);
      high[k] = i == 0 ? xyz[k] : std::max(high[k], xyz[k]);
      sum[k] += xyz[k];
    }
    if (i == 0)
      continue;
    const double step = KOROlvNorm(point - KOROlvAt(p + 3 * static_cast<size_t>(i - 1)));
    shortest = i == 1 ? step : std::min(shortest, step);
    longest = std::max(longest, step);
    path += step;
    repeated += step == 0.0 ? 1 : 0;
  }
  const double mean = points > 1 ? path / (points - 1) : 0.0;
  if (!(mean <= std::numeric_limits<float>::max()))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oPointCount = points;
  oSecondCount = second;
  for (int k = 0; k < 3; ++k)
  {
    oLow[k] = low[k];
    oHigh[k] = high[k];
    oCentroid[k] = points > 0 ? sum[k] / points : 0.0;
  }
  oDiagonal = KOROlvNorm(KOROlvAt(high) - KOROlvAt(low));
  oShortestStep = shortest;
  oLongestStep = longest;
  oPathLength = path;
  oOperatingDistance = static_cast<float>(mean);
  oRepeatedPoints = repeated;
}
