#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <vector>

namespace
{
bool SweepWhole(double iValue, int& oValue)
{
  if (!std::isfinite(iValue) || iValue != std::trunc(iValue) || iValue < INT_MIN || iValue > INT_MAX)
    return false;
  oValue = static_cast<int>(iValue);
  return true;
}

// A block of whole values of at least iMinimum entries, or a code.
int SweepWholeBlock(const KOROlvElement& iElement, int iKind, size_t iMinimum, std::vector<int>& oValues)
{
  auto found = iElement.blocks.find(iKind);
  if (found == iElement.blocks.end() || found->second.size() < iMinimum)
    return KOROlvCode::BadBlock;
  oValues.resize(found->second.size());
  for (size_t i = 0; i < oValues.size(); ++i)
    if (!SweepWhole(found->second[i], oValues[i]))
      return KOROlvCode::NotFinite;
  return KOROlvCode::Ok;
}

double SweepNorm(const double* iV) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }

double SweepDistance(const double* iA, const double* iB)
{
  const double d[3] = {iA[0] - iB[0], iA[1] - iB[1], iA[2] - iB[2]};
  return SweepNorm(d);
}

// Ends of a curve: start, end, unit start tangent, unit end tangent.
int SweepEnds(int iElement, double* oEnds)
{
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(iElement);
  if (!element)
    return KOROlvCode::UnknownElement;
  if (element->type == 12)
  {
    auto chain = element->chains.find(122);
    if (chain == element->chains.end() || chain->second == iElement)
      return KOROlvCode::WrongType;
    element = KOROlvModel::Instance().FindElement(chain->second);
    if (!element)
      return KOROlvCode::DanglingReference;
  }
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if (int code = KOROlvCurveLimits(*element, firstArc, start, lastArc, end))
    return code;
  double values[2][12];
  if (int code = KOROlvEvalCurve(*element, firstArc, start, 3, values[0]))
    return code;
  if (int code = KOROlvEvalCurve(*element, lastArc, end, 3, values[1]))
    return code;
  for (int k = 0; k < 2; ++k)
  {
    const double norm = SweepNorm(values[k] + 3);
    if (!(norm > 0.0) || !std::isfinite(norm))
      return KOROlvCode::BadShape;
    std::copy_n(values[k], 3, oEnds + 3 * k);
    for (int i = 0; i < 3; ++i)
      oEnds[6 + 3 * k + i] = values[k][3 + i] / norm;
  }
  return KOROlvCode::Ok;
}

// Ends of every curve of a chain; a refused curve or count gives its code.
int SweepChainEnds(const int* iElements, int iCount, std::vector<double>& oEnds)
{
  if (iCount < 0 || (iCount > 0 && !iElements))
    return KOROlvCode::BadIndex;
  oEnds.assign(12 * static_cast<size_t>(iCount), 0.0);
  for (int i = 0; i < iCount; ++i)
    if (int code = SweepEnds(iElements[i], oEnds.data() + 12 * static_cast<size_t>(i)))
      return code;
  return KOROlvCode::Ok;
}

// The sense of curve i: +1 when its end meets the next curve (or, for the last, its start meets the
// previous one), else -1; a single curve runs forwards.
int SweepSense(const std::vector<double>& iEnds, int iCount, int i, double iTolerance)
{
  const double* own = iEnds.data() + 12 * static_cast<size_t>(i);
  if (iCount < 2)
    return 1;
  if (i + 1 < iCount)
  {
    const double* next = own + 12;
    return std::min(SweepDistance(own + 3, next), SweepDistance(own + 3, next + 3)) <= iTolerance ? 1 : -1;
  }
  const double* previous = own - 12;
  return std::min(SweepDistance(own, previous), SweepDistance(own, previous + 3)) <= iTolerance ? 1 : -1;
}

// The answer of the contour routines for curves in no one plane.
constexpr int KOROlvSweepNotPlanar = 17;
constexpr double SweepResolution = 1e-6;

void SweepCross(const double* iA, const double* iB, double* oN)
{
  oN[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oN[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oN[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

using SweepDirection = std::array<double, 3>;

// The directions a chain spans from its first point: each curve's chords to its ends, then its end
// tangents, in chain order.
std::vector<SweepDirection> SweepDirections(const std::vector<double>& iEnds, int iCount)
{
  std::vector<SweepDirection> directions;
  const double* origin = iEnds.data();
  for (int i = 0; i < iCount; ++i)
  {
    const double* own = iEnds.data() + 12 * static_cast<size_t>(i);
    for (const double* point : {own, own + 3})
      directions.push_back({point[0] - origin[0], point[1] - origin[1], point[2] - origin[2]});
    directions.push_back({own[6], own[7], own[8]});
    directions.push_back({own[9], own[10], own[11]});
  }
  return directions;
}

// True when a direction leaves the plane of normal iNormal (not null).
bool SweepLeavesPlane(const std::vector<SweepDirection>& iDirections, const double* iNormal)
{
  const double length = SweepNorm(iNormal);
  for (const auto& d : iDirections)
    if (std::fabs(d[0] * iNormal[0] + d[1] * iNormal[1] + d[2] * iNormal[2]) / length >
        SweepResolution * std::max(1.0, SweepNorm(d.data())))
      return true;
  return false;
}

// The pieces of a composite curve: its description chain (122), which leads elsewhere than to itself.
int SweepPieces(const KOROlvElement& iCurve, std::vector<int>& oPieces)
{
  auto first = iCurve.chains.find(122);
  if (KOROlvTypeOf(iCurve) != 12 || first == iCurve.chains.end())
    return KOROlvCode::WrongType;
  oPieces.assign(1, first->second);
  auto tail = iCurve.chainTails.find(122);
  if (tail != iCurve.chainTails.end())
    oPieces.insert(oPieces.end(), tail->second.begin(), tail->second.end());
  if (std::find(oPieces.begin(), oPieces.end(), iCurve.number) != oPieces.end())
    return KOROlvCode::WrongType;
  return KOROlvCode::Ok;
}
} // namespace

void soclpl(const int& iElement, int& oPlane, int& oAxis, int& oCode)
{
  if (KOROlvInjected("soclpl", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  std::vector<int> values;
  if ((oCode = SweepWholeBlock(*element, KOROlvBlock::SweepFrames, 2, values)))
    return;
  oPlane = values[0];
  oAxis = values[1];
}

void soclpg(const int& iElement, const int& iKind, int& oIndicator, int& oDomains, void*& oElements, int& oCount,
            int& oCode)
{
  if (KOROlvInjected("soclpg", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iKind < 1 || iKind > 3)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  std::vector<int> values;
  if ((oCode = SweepWholeBlock(*element, KOROlvBlock::SweepProfile + iKind - 1, 2, values)))
    return;
  if (values[1] < 0)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  const size_t count = values.size() - 2;
  for (size_t i = 2; i < values.size(); ++i)
    if (!KOROlvModel::Instance().FindElement(values[i]))
    {
      oCode = KOROlvCode::DanglingReference;
      return;
    }
  void* array = nullptr;
  if (count > 0)
  {
    int allocated = KOROlvCode::BadShape;
    altes(static_cast<int>((count + 1) / 2), array, allocated);
    if (allocated || !array)
    {
      oCode = KOROlvCode::BufferTooSmall;
      return;
    }
    std::vector<int32_t> items(values.begin() + 2, values.end());
    std::memcpy(array, items.data(), count * sizeof(int32_t));
  }
  oIndicator = values[0];
  oDomains = values[1];
  oElements = array;
  oCount = static_cast<int>(count);
}

void tmends(const int& iElement, double* oEnds, int& oCode)
{
  if (KOROlvInjected("tmends", oCode))
    return;
  double ends[12];
  if (!oEnds)
    oCode = KOROlvCode::BadIndex;
  else if (!(oCode = SweepEnds(iElement, ends)))
    std::copy_n(ends, 12, oEnds);
}

void ytcotg(const int* iElements, const int& iCount, const double& iTolerance, int& oAnomalies, int& oCode)
{
  if (KOROlvInjected("ytcotg", oCode))
    return;
  std::vector<double> ends;
  if ((oCode = SweepChainEnds(iElements, iCount, ends)))
    return;
  const double resolution = 1e-6;
  int anomalies = 0;
  for (int i = 0; i + 1 < iCount; ++i)
  {
    const int sense = SweepSense(ends, iCount, i, resolution);
    const int nextSense = SweepSense(ends, iCount, i + 1, resolution);
    const double* own = ends.data() + 12 * static_cast<size_t>(i);
    const double* next = own + 12;
    const double* leaving = sense > 0 ? own + 3 : own;
    const double* arriving = nextSense > 0 ? next : next + 3;
    if (SweepDistance(leaving, arriving) > resolution)
    {
      ++anomalies;
      continue;
    }
    double out[3], in[3];
    for (int k = 0; k < 3; ++k)
    {
      out[k] = sense * (sense > 0 ? own[9 + k] : own[6 + k]);
      in[k] = nextSense * (nextSense > 0 ? next[6 + k] : next[9 + k]);
    }
    const double cosine = std::clamp(out[0] * in[0] + out[1] * in[1] + out[2] * in[2], -1.0, 1.0);
    if (std::acos(cosine) > iTolerance)
      ++anomalies;
  }
  oAnomalies = anomalies;
}

void sensco(const int* iElements, const int& iCount, const double& iTolerance, int* oSenses, int& oCode)
{
  if (KOROlvInjected("sensco", oCode))
    return;
  std::vector<double> ends;
  if ((oCode = SweepChainEnds(iElements, iCount, ends)))
    return;
  if (iCount > 0 && !oSenses)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  for (int i = 0; i < iCount; ++i)
    oSenses[i] = SweepSense(ends, iCount, i, iTolerance);
}

void conton(const int* iElements, const int& iCount, int& oCode)
{
  if (KOROlvInjected("conton", oCode))
    return;
  std::vector<double> ends;
  if ((oCode = SweepChainEnds(iElements, iCount, ends)))
    return;
  // The plane of the first point and the first two directions that span one, from the chords and
  // the tangents; a chain with none lies on a line, in a plane.
  const std::vector<SweepDirection> directions = SweepDirections(ends, iCount);
  double normal[3] = {0.0, 0.0, 0.0};
  for (size_t i = 0; i < directions.size() && SweepNorm(normal) == 0.0; ++i)
    for (size_t j = i + 1; j < directions.size(); ++j)
    {
      const auto& a = directions[i];
      const auto& b = directions[j];
      double n[3];
      SweepCross(a.data(), b.data(), n);
      if (SweepNorm(n) > SweepResolution * std::max(1.0, SweepNorm(a.data()) * SweepNorm(b.data())))
      {
        std::copy_n(n, 3, normal);
        break;
      }
    }
  if (SweepNorm(normal) == 0.0)
    return;
  if (SweepLeavesPlane(directions, normal))
    oCode = KOROlvSweepNotPlanar;
}

void ccvlxt(const int& iCurve, double* oPoint, double* oFirst, double* oSecond, int& oCode)
{
  if (KOROlvInjected("ccvlxt", oCode))
    return;
  if (!oPoint || !oFirst || !oSecond)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const KOROlvElement* element = KOROlvAnyElement(iCurve, oCode);
  if (!element)
    return;
  std::vector<int> pieces;
  if ((oCode = SweepPieces(*element, pieces)))
    return;
  std::vector<double> ends;
  if ((oCode = SweepChainEnds(pieces.data(), static_cast<int>(pieces.size()), ends)))
    return;
  const double* tangent = ends.data() + 6;
  const std::vector<SweepDirection> directions = SweepDirections(ends, static_cast<int>(pieces.size()));
  // The first chord or tangent off the line of the start tangent sets the plane's second direction.
  double second[3] = {tangent[0], tangent[1], tangent[2]};
  for (const SweepDirection& d : directions)
  {
    double n[3];
    SweepCross(tangent, d.data(), n);
    if (!(SweepNorm(n) > SweepResolution * std::max(1.0, SweepNorm(d.data()))))
      continue;
    const double along = d[0] * tangent[0] + d[1] * tangent[1] + d[2] * tangent[2];
    const double across[3] = {d[0] - along * tangent[0], d[1] - along * tangent[1], d[2] - along * tangent[2]};
    const double length = SweepNorm(across);
    for (int k = 0; k < 3; ++k)
      second[k] = across[k] / length;
    double normal[3];
    SweepCross(tangent, second, normal);
    if (SweepLeavesPlane(directions, normal))
    {
      oCode = KOROlvSweepNotPlanar;
      return;
    }
    break;
  }
  std::copy_n(ends.data(), 3, oPoint);
  std::copy_n(tangent, 3, oFirst);
  std::copy_n(second, 3, oSecond);
}
