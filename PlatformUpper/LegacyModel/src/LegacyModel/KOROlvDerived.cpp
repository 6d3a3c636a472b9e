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
    const long limit = (i == 0 || i == distinct - 1) ? degree + 1 : degree;
    if (!ReadCount(iBlock[4 + distinct + i], 1, limit, multiplicities[i]))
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
  }
  catch (const KORError&)
  {
    // The mathematics refused what the checks above let through.
    return KOROlvCode::BadBlock;
  }
  return KOROlvCode::WrongType;
}
