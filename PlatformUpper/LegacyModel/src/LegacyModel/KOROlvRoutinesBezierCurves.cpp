#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvDerived.h"
#include "KOROlvRoutineSupport.h"
#include "KOROlvVector.h"
#include "KORVAEntity.h"

#include <algorithm>
#include <vector>

namespace
{
// Points of an arc buffer: arcs of degree up to 15.
constexpr int kBezierArcCapacity = 16;
constexpr int kMostJoinedBezierCurves = 100000;

// One arc of a Bezier curve block: its poles (x, y, z each).
using BezierCurvePoles = std::vector<double>;

// The arcs of a Bezier curve element whose block the model accepts.
int ReadBezierCurvePoles(const KOROlvElement& iElement, std::vector<BezierCurvePoles>& oArcs)
{
  if (KOROlvTypeOf(iElement) != 3)
    return KOROlvCode::WrongType;
  int code = KOROlvCode::Ok;
  if (!KOROlvModel::Instance().GetDerived(iElement, code))
    return code;
  const std::vector<double>& block = iElement.blocks.at(2);
  const size_t arcs = static_cast<size_t>(block[0]);
  size_t at = 1;
  for (size_t arc = 0; arc < arcs; ++arc)
  {
    const size_t values = 3 * (static_cast<size_t>(block[at]) + 1);
    oArcs.emplace_back(block.begin() + static_cast<long>(at + 1), block.begin() + static_cast<long>(at + 1 + values));
    at += 1 + values;
  }
  return KOROlvCode::Ok;
}

std::vector<double> BezierCurveBlock(const std::vector<BezierCurvePoles>& iArcs)
{
  std::vector<double> block{static_cast<double>(iArcs.size())};
  for (const BezierCurvePoles& arc : iArcs)
  {
    block.push_back(static_cast<double>(arc.size() / 3) - 1.0);
    block.insert(block.end(), arc.begin(), arc.end());
  }
  return block;
}

// A new Bezier curve element of the model from its arcs, its description chain leading to itself.
int AddBezierCurveElement(int iModel, const std::vector<BezierCurvePoles>& iArcs, int& oElement)
{
  KOROlvElement candidate;
  candidate.type = 3;
  candidate.subtype = 1;
  candidate.blocks[2] = BezierCurveBlock(iArcs);
  KOROlvDerived derived;
  if (int code = KOROlvMakeDerived(candidate, derived))
    return code;
  KOROlvModel& model = KOROlvModel::Instance();
  oElement = model.AddElement(iModel, std::move(candidate));
  model.FindElement(oElement)->chains[122] = oElement;
  return KOROlvCode::Ok;
}

// The tolerance iIndex (0: t1, 1: resolution) of a model's tolerance block, whichever model is current.
double BezierModelTolerance(int iModel, int iIndex)
{
  KOROlvModel& model = KOROlvModel::Instance();
  const int current = model.GetCurrentModel();
  model.SetCurrentModel(iModel);
  const KOROlvDataAreas& areas = model.GetDataAreas();
  const double value = areas.toler[static_cast<size_t>(areas.decale[4] + iIndex)];
  model.SetCurrentModel(current);
  return value;
}

// Points of a curve's current range: kSamples + 1 per arc.
int SampleComparedCurve(const KOROlvElement& iElement, std::vector<double>& oPoints)
{
  constexpr int kSamples = 16;
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if (int code = KOROlvCurveLimits(iElement, firstArc, start, lastArc, end))
    return code;
  for (int arc = firstArc; arc <= lastArc; ++arc)
  {
    double low = 0.0, high = 0.0;
    if (int code = KOROlvArcRange(iElement, arc, false, low, high))
      return code;
    for (int i = 0; i <= kSamples; ++i)
    {
      double p[3];
      if (int code = KOROlvEvalCurve(iElement, arc, low + (high - low) * i / kSamples, 1, p))
        return code;
      oPoints.insert(oPoints.end(), p, p + 3);
    }
  }
  return KOROlvCode::Ok;
}

// Whether every sample of one curve lies within iTolerance of the other; the code of a refused curve.
int ComparedCurveLiesOn(const std::vector<double>& iPoints, int iOther, double iTolerance, bool& oOn)
{
  oOn = true;
  for (size_t i = 0; i < iPoints.size() && oOn; i += 3)
  {
    double distance = 0.0, local = 0.0;
    int arc = 0, code = 0;
    wsddow(iPoints.data() + i, iOther, distance, arc, local, code);
    if (code)
      return code;
    oOn = distance <= iTolerance;
  }
  return KOROlvCode::Ok;
}

// A limits block of a Bezier curve of iArcs arcs: first arc, start, last arc, end, local values in
// [0, 1], running forward.
int CheckBezierCurveLimits(const double* iValues, int iLength, int iArcs)
{
  if (iLength != 4)
    return KOROlvCode::BadBlock;
  int firstArc = 0, lastArc = 0;
  if (!KOROlvWhole(iValues[0], 1, iArcs, firstArc) || !KOROlvWhole(iValues[2], firstArc, iArcs, lastArc))
    return KOROlvCode::BadIndex;
  const double start = iValues[1], end = iValues[3];
  if (start < 0.0 || start > 1.0 || end < 0.0 || end > 1.0 || (firstArc == lastArc && !(start < end)))
    return KOROlvCode::BadShape;
  return KOROlvCode::Ok;
}
} // namespace

std::vector<double> KOROlvRaisedBezierPoles(const double* iPoles, int iDegree, int iToDegree)
{
  std::vector<double> poles(iPoles, iPoles + 3 * static_cast<size_t>(iDegree + 1));
  // Each step: Q_i = i / (n + 1) P_(i-1) + (1 - i / (n + 1)) P_i.
  for (int n = iDegree; n < iToDegree; ++n)
  {
    std::vector<double> raised(3 * static_cast<size_t>(n + 2));
    for (int i = 0; i <= n + 1; ++i)
    {
      const double a = static_cast<double>(i) / (n + 1);
      for (int c = 0; c < 3; ++c)
      {
        const double before = i > 0 ? poles[static_cast<size_t>(3 * (i - 1) + c)] : 0.0;
        const double here = i <= n ? poles[static_cast<size_t>(3 * i + c)] : 0.0;
        raised[static_cast<size_t>(3 * i + c)] = a * before + (1.0 - a) * here;
      }
    }
    poles = std::move(raised);
  }
  return poles;
}

void gsdicv(const int& iModel, const int& iElement, int& oFirstArc, int& oLastArc, int& oArcs, int& oLimited,
            int& oCode)
{
  if (KOROlvInjected("gsdicv", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  if (KOROlvTypeOf(*element) != 3)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  int arcs = 0, firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if ((oCode = KOROlvCurveArcs(*element, arcs)) ||
      (oCode = KOROlvCurveLimits(*element, firstArc, start, lastArc, end)))
    return;
  oFirstArc = firstArc, oLastArc = lastArc, oArcs = arcs;
  oLimited = element->blocks.count(3) ? 1 : 0;
}

void gsoima(const int& iModel, const int& iElement, const int& iArc, double* oPoints, int& oCount, int& oCode)
{
  if (KOROlvInjected("gsoima", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  std::vector<BezierCurvePoles> arcs;
  if ((oCode = ReadBezierCurvePoles(*element, arcs)))
    return;
  if (iArc < 1 || iArc > static_cast<int>(arcs.size()))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const BezierCurvePoles& arc = arcs[static_cast<size_t>(iArc - 1)];
  if (!oPoints || arc.size() > 3 * kBezierArcCapacity)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy(arc.begin(), arc.end(), oPoints);
  oCount = static_cast<int>(arc.size() / 3);
}

void gsmcpb(const int& iModel, const double* iPoints, const int& iCount, int& oElement, int& oCode)
{
  if (KOROlvInjected("gsmcpb", oCode))
    return;
  if (!KOROlvModel::Instance().HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  if (!iPoints || iCount < 2 || iCount > kBezierArcCapacity)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!KOROlvFinite(iPoints, 3LL * iCount))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oCode = AddBezierCurveElement(iModel, {BezierCurvePoles(iPoints, iPoints + 3 * iCount)}, oElement);
}

void gscccv(const int& iModel, const int& iCount, const int* iElements, int& oCurve, int& oCode)
{
  if (KOROlvInjected("gscccv", oCode))
    return;
  if (!KOROlvModel::Instance().HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  if (!iElements || iCount < 1 || iCount > kMostJoinedBezierCurves)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const double resolution = BezierModelTolerance(iModel, 1);
  std::vector<BezierCurvePoles> joined;
  for (int k = 0; k < iCount; ++k)
  {
    const KOROlvElement* element = KOROlvElementOf(iModel, iElements[k], oCode);
    if (!element)
      return;
    std::vector<BezierCurvePoles> arcs;
    if ((oCode = ReadBezierCurvePoles(*element, arcs)))
      return;
    // Each curve starts where the previous one ends.
    if (!joined.empty())
    {
      const BezierCurvePoles& last = joined.back();
      const KOROlvVec end = KOROlvAt(last.data() + last.size() - 3), start = KOROlvAt(arcs.front().data());
      if (KOROlvNorm(end - start) > resolution)
      {
        oCode = KOROlvCode::BadShape;
        return;
      }
    }
    joined.insert(joined.end(), arcs.begin(), arcs.end());
  }
  oCode = AddBezierCurveElement(iModel, joined, oCurve);
}

void ynvrvv(const int& iDimension, const double* iU, const double* iV, double& oR, int& oCode)
{
  if (KOROlvInjected("ynvrvv", oCode))
    return;
  if (!iU || !iV || (iDimension != 2 && iDimension != 3))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!KOROlvFinite(iU, iDimension) || !KOROlvFinite(iV, iDimension))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const KOROlvVec u{iU[0], iU[1], iDimension == 3 ? iU[2] : 0.0}, v{iV[0], iV[1], iDimension == 3 ? iV[2] : 0.0};
  const double nu = KOROlvNorm(u), nv = KOROlvNorm(v);
  if (!(nu > 0.0) || !(nv > 0.0))
  {
    oCode = KOROlvCode::BadShape;
    return;
  }
  // The sine of the angle between them.
  oR = KOROlvNorm(KOROlvCross(u, v)) / (nu * nv);
}

void gscbcv(const int& iModel, const int& iElement, const int&, const int&, int& oCode)
{
  if (KOROlvInjected("gscbcv", oCode))
    return;
  KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  std::vector<BezierCurvePoles> arcs;
  if ((oCode = ReadBezierCurvePoles(*element, arcs)))
    return;
  element->blocks[4] = {1.0};
  KOROlvModel::Instance().Touch(*element);
}

void gsdie2(const int& iModel, const int& iFirst, const int& iSecond, const int&, int& oIdentical, int& oCode)
{
  if (KOROlvInjected("gsdie2", oCode))
    return;
  const KOROlvElement* first = KOROlvElementOf(iModel, iFirst, oCode);
  if (!first)
    return;
  const KOROlvElement* second = KOROlvElementOf(iModel, iSecond, oCode);
  if (!second)
    return;
  std::vector<double> firstPoints, secondPoints;
  if ((oCode = SampleComparedCurve(*first, firstPoints)) || (oCode = SampleComparedCurve(*second, secondPoints)))
    return;
  const double tolerance = BezierModelTolerance(iModel, 0);
  bool firstOn = false, secondOn = false;
  if ((oCode = ComparedCurveLiesOn(firstPoints, iSecond, tolerance, firstOn)) ||
      (oCode = ComparedCurveLiesOn(secondPoints, iFirst, tolerance, secondOn)))
    return;
  oIdentical = firstOn && secondOn ? 1 : 0;
}

// The entity's block definition checks what the Bezier curve writes: a description that the model reads,
// limits on its arcs. A description whose arcs no longer hold the limits drops them (the whole curve).
void KORVAEntity::DataDefine(int iKind, int iLength, const double* iValues, int& oCode, char) const
{
  if (KOROlvInjected("DataDefine", oCode))
    return;
  KOROlvModel& model = KOROlvModel::Instance();
  KOROlvElement* element = KOROlvAnyElement(_element, oCode);
  if (!element)
    return;
  if (iKind < 1 || iLength < 1 || !iValues)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!KOROlvFinite(iValues, iLength))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  const bool bezier = KOROlvTypeOf(*element) == 3;
  KOROlvElement candidate = *element;
  candidate.blocks[iKind].assign(iValues, iValues + iLength);
  KOROlvDerived derived;
  if (bezier && (oCode = KOROlvMakeDerived(candidate, derived)))
    return;
  const int arcs = static_cast<int>(derived.forms.size());
  auto limits = candidate.blocks.find(3);
  if (bezier && limits != candidate.blocks.end())
  {
    const int limitsCode =
      CheckBezierCurveLimits(limits->second.data(), static_cast<int>(limits->second.size()), arcs);
    if (limitsCode && iKind == 3)
    {
      oCode = limitsCode;
      return;
    }
    if (limitsCode)
      candidate.blocks.erase(limits);
  }
  element->blocks = std::move(candidate.blocks);
  model.Touch(*element);
}
