#include "KOROlvDerived.h"

#include "KORError.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KOROlvCodes.h"
#include "KOROlvElement.h"

#include <cmath>

namespace
{
constexpr int kMaxDegree = 25;

bool FiniteRange(const std::vector<double>& iValues, size_t iFirst, size_t iCount)
{
  for (size_t i = iFirst; i < iFirst + iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

// An integer stored as a value: finite, whole and within [iLow, iHigh].
bool ReadCount(double iValue, long iLow, long iHigh, long& oCount)
{
  if (!std::isfinite(iValue) || iValue != std::floor(iValue) || iValue < iLow || iValue > iHigh)
    return false;
  oCount = static_cast<long>(iValue);
  return true;
}

std::unique_ptr<KORMathNurbsMultiForm> MakeForm(const KORKnotVector& iKnots, const std::vector<KORMathPoint>& iPoles,
                                                const double* iWeights)
{
  KORMathSetOfPoints set(static_cast<long>(iPoles.size()), iPoles.data());
  const KORMathSetOfPoints* sets[] = {&set};
  return std::make_unique<KORMathNurbsMultiForm>(sets, iWeights ? 1L : 0L, &iKnots, 3L, 1L, iWeights);
}

int MakeBezier(const std::vector<double>& iBlock, KOROlvDerived& oDerived)
{
  long arcs = 0;
  if (iBlock.empty() || !ReadCount(iBlock[0], 1, 100000, arcs))
    return KOROlvCode::BadBlock;
  size_t at = 1;
  for (long arc = 0; arc < arcs; ++arc)
  {
    long degree = 0;
    if (at >= iBlock.size() || !ReadCount(iBlock[at], 1, kMaxDegree, degree))
      return KOROlvCode::BadBlock;
    ++at;
    const size_t values = 3 * static_cast<size_t>(degree + 1);
    if (iBlock.size() - at < values)
      return KOROlvCode::BadBlock;
    if (!FiniteRange(iBlock, at, values))
      return KOROlvCode::NotFinite;
    std::vector<KORMathPoint> poles;
    for (long i = 0; i <= degree; ++i, at += 3)
      poles.emplace_back(iBlock[at], iBlock[at + 1], iBlock[at + 2]);
    KORKnotVector knots(degree);
    oDerived.forms.push_back(MakeForm(knots, poles, nullptr));
  }
  return KOROlvCode::Ok;
}

int MakeNurbs(const std::vector<double>& iBlock, KOROlvDerived& oDerived)
{
  long degree = 0, rational = 0, poleCount = 0, distinct = 0;
  if (iBlock.size() < 4 || !ReadCount(iBlock[0], 1, kMaxDegree, degree) || !ReadCount(iBlock[1], 0, 1, rational) ||
      !ReadCount(iBlock[2], degree + 1, 1000000, poleCount) || !ReadCount(iBlock[3], 2, 1000000, distinct))
    return KOROlvCode::BadBlock;
  const size_t needed = 4 + 2 * static_cast<size_t>(distinct) + (3 + rational) * static_cast<size_t>(poleCount);
  if (iBlock.size() < needed)
    return KOROlvCode::BadBlock;
  if (!FiniteRange(iBlock, 4, needed - 4))
    return KOROlvCode::NotFinite;
  const double* knotValues = iBlock.data() + 4;
  std::vector<long> multiplicities(static_cast<size_t>(distinct));
  long total = 0;
  for (long i = 0; i < distinct; ++i)
  {
    // An interior knot of the full order is a break: each arc stays a curve of its own poles.
    if (!ReadCount(iBlock[4 + distinct + i], 1, degree + 1, multiplicities[i]))
      return KOROlvCode::BadBlock;
    if (i > 0 && !(knotValues[i] > knotValues[i - 1]))
      return KOROlvCode::BadBlock;
    total += multiplicities[i];
  }
  // A clamped vector: both ends of full multiplicity, as many basis functions as poles.
  if (multiplicities.front() != degree + 1 || multiplicities.back() != degree + 1 || total != poleCount + degree + 1)
    return KOROlvCode::BadBlock;
  const double* poleValues = iBlock.data() + 4 + 2 * distinct;
  std::vector<KORMathPoint> poles;
  for (long i = 0; i < poleCount; ++i)
    poles.emplace_back(poleValues[3 * i], poleValues[3 * i + 1], poleValues[3 * i + 2]);
  const double* weights = rational ? poleValues + 3 * poleCount : nullptr;
  for (long i = 0; weights && i < poleCount; ++i)
    if (!(weights[i] > 0.0))
      return KOROlvCode::BadBlock;
  KORKnotVector knots(degree, 0L, distinct, knotValues, multiplicities.data(), 0L);
  oDerived.forms.push_back(MakeForm(knots, poles, weights));
  oDerived.knots.assign(knotValues, knotValues + distinct);
  return KOROlvCode::Ok;
}
bool ReadKnots(const std::vector<double>& iBlock, size_t iAt, long iDegree, long iDistinct, long iPoles,
               std::vector<double>& oKnots, std::vector<long>& oMultiplicities)
{
  oKnots.assign(iBlock.begin() + static_cast<long>(iAt), iBlock.begin() + static_cast<long>(iAt + iDistinct));
  oMultiplicities.assign(static_cast<size_t>(iDistinct), 0);
  long total = 0;
  for (long i = 0; i < iDistinct; ++i)
  {
    const long limit = (i == 0 || i == iDistinct - 1) ? iDegree + 1 : iDegree;
    if (!ReadCount(iBlock[iAt + iDistinct + i], 1, limit, oMultiplicities[i]))
      return false;
    if (i > 0 && !(oKnots[i] > oKnots[i - 1]))
      return false;
    total += oMultiplicities[i];
  }
  return oMultiplicities.front() == iDegree + 1 && oMultiplicities.back() == iDegree + 1 &&
         total == iPoles + iDegree + 1;
}

int MakeNurbsSurface(const std::vector<double>& iBlock, KOROlvDerived& oDerived)
{
  long degreeU = 0, degreeV = 0, rational = 0, polesU = 0, polesV = 0, distinctU = 0, distinctV = 0;
  if (iBlock.size() < 7 || !ReadCount(iBlock[0], 1, kMaxDegree, degreeU) ||
      !ReadCount(iBlock[1], 1, kMaxDegree, degreeV) || !ReadCount(iBlock[2], 0, 1, rational) ||
      !ReadCount(iBlock[3], degreeU + 1, 100000, polesU) || !ReadCount(iBlock[4], degreeV + 1, 100000, polesV) ||
      !ReadCount(iBlock[5], 2, 100000, distinctU) || !ReadCount(iBlock[6], 2, 100000, distinctV))
    return KOROlvCode::BadBlock;
  const size_t poles = static_cast<size_t>(polesU) * static_cast<size_t>(polesV);
  const size_t needed = 7 + 2 * static_cast<size_t>(distinctU + distinctV) + (3 + rational) * poles;
  if (iBlock.size() < needed)
    return KOROlvCode::BadBlock;
  if (!FiniteRange(iBlock, 7, needed - 7))
    return KOROlvCode::NotFinite;
  std::vector<long> multiplicitiesU, multiplicitiesV;
  const size_t atV = 7 + 2 * static_cast<size_t>(distinctU);
  if (!ReadKnots(iBlock, 7, degreeU, distinctU, polesU, oDerived.knotsU, multiplicitiesU) ||
      !ReadKnots(iBlock, atV, degreeV, distinctV, polesV, oDerived.knotsV, multiplicitiesV))
    return KOROlvCode::BadBlock;
  const double* poleValues = iBlock.data() + atV + 2 * distinctV;
  const double* weights = rational ? poleValues + 3 * poles : nullptr;
  KOROlvPoleGrid grid;
  grid.polesU = polesU;
  grid.polesV = polesV;
  grid.homogeneous.resize(4 * poles);
  for (size_t k = 0; k < poles; ++k)
  {
    const double w = weights ? weights[k] : 1.0;
    if (!(w > 0.0))
      return KOROlvCode::BadBlock;
    for (int c = 0; c < 3; ++c)
      grid.homogeneous[4 * k + c] = w * poleValues[3 * k + c];
    grid.homogeneous[4 * k + 3] = w;
  }
  oDerived.knotVectorU = std::make_unique<KORKnotVector>(degreeU, 0L, distinctU, oDerived.knotsU.data(),
                                                        multiplicitiesU.data(), 0L);
  oDerived.knotVectorV = std::make_unique<KORKnotVector>(degreeV, 0L, distinctV, oDerived.knotsV.data(),
                                                        multiplicitiesV.data(), 0L);
  oDerived.patchesU = distinctU - 1;
  oDerived.patchesV = distinctV - 1;
  oDerived.grids.push_back(std::move(grid));
  return KOROlvCode::Ok;
}

int MakeBezierPatches(const std::vector<double>& iBlock, KOROlvDerived& oDerived)
{
  long patchesU = 0, patchesV = 0, degreeU = 0, degreeV = 0;
  if (iBlock.size() < 4 || !ReadCount(iBlock[0], 1, 10000, patchesU) || !ReadCount(iBlock[1], 1, 10000, patchesV) ||
      !ReadCount(iBlock[2], 1, kMaxDegree, degreeU) || !ReadCount(iBlock[3], 1, kMaxDegree, degreeV))
    return KOROlvCode::BadBlock;
  const size_t perPatch = static_cast<size_t>((degreeU + 1) * (degreeV + 1));
  const size_t needed = 4 + 3 * perPatch * static_cast<size_t>(patchesU * patchesV);
  if (iBlock.size() < needed)
    return KOROlvCode::BadBlock;
  if (!FiniteRange(iBlock, 4, needed - 4))
    return KOROlvCode::NotFinite;
  for (long patch = 0; patch < patchesU * patchesV; ++patch)
  {
    KOROlvPoleGrid grid;
    grid.polesU = degreeU + 1;
    grid.polesV = degreeV + 1;
    grid.homogeneous.resize(4 * perPatch);
    const double* poles = iBlock.data() + 4 + 3 * perPatch * static_cast<size_t>(patch);
    for (size_t k = 0; k < perPatch; ++k)
    {
      for (int c = 0; c < 3; ++c)
        grid.homogeneous[4 * k + c] = poles[3 * k + c];
      grid.homogeneous[4 * k + 3] = 1.0;
    }
    oDerived.grids.push_back(std::move(grid));
  }
  oDerived.knotVectorU = std::make_unique<KORKnotVector>(degreeU);
  oDerived.knotVectorV = std::make_unique<KORKnotVector>(degreeV);
  oDerived.patchesU = patchesU;
  oDerived.patchesV = patchesV;
  return KOROlvCode::Ok;
}
} // namespace

int KOROlvMakeDerived(const KOROlvElement& iElement, KOROlvDerived& oDerived)
{
  const int type = iElement.type == 232 ? iElement.subtype : iElement.type;
  auto block = iElement.blocks.find(2);
  if (block == iElement.blocks.end())
    return KOROlvCode::BadBlock;
  oDerived.forms.clear();
  oDerived.knots.clear();
  oDerived.revision = iElement.revision;
  try
  {
    if (type == 3)
      return MakeBezier(block->second, oDerived);
    if (type == 46)
      return MakeNurbs(block->second, oDerived);
    if (type == 47)
      return MakeNurbsSurface(block->second, oDerived);
    if (type == 5 && iElement.subtype == 2)
      return MakeBezierPatches(block->second, oDerived);
  }
  catch (const KORError&)
  {
    // The mathematics refused what the checks above let through.
    return KOROlvCode::BadBlock;
  }
  return KOROlvCode::WrongType;
}
