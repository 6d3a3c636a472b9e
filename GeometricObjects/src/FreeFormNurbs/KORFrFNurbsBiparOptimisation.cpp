#include "KORFrFNurbsBipar.h"

#include "KORError.h"
#include "KORFrFAcceptance.h"
#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORNurbsKnotInsertionMatrix.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// The bi-parametric form's samples: the inner knots of a direction.
std::vector<double> InnerKnots(const KORKnotVector& iKnotVector)
{
  const std::vector<double> knots = KORFrFFormTools::KnotsOf(iKnotVector).values;
  if (knots.size() < 3)
    return {};
  return std::vector<double>(knots.begin() + 1, knots.end() - 1);
}
} // namespace

double KORFrFNurbsBipar::OptimiseDegree(const double& iTolerance, long iTargetDegreeU, long iTargetDegreeV)
{
  if (!_knotVectorU || !_knotVectorV)
    return 0.0;
  const std::array<long, 2> start = {GetDegreeU(), GetDegreeV()};
  std::array<long, 2> trial = {std::max(iTargetDegreeU, 1L), std::max(iTargetDegreeV, 1L)};
  // A direction whose target is not below its degree is settled from the start.
  std::array<bool, 2> settled = {trial[0] >= start[0], trial[1] >= start[1]};
  if (settled[0] && settled[1])
    return 0.0;
  const std::vector<double> samplesU = InnerKnots(*_knotVectorU);
  const std::vector<double> samplesV = InnerKnots(*_knotVectorV);
  std::unique_ptr<KORMathNurbsBipar> reference;
  try
  {
    reference = KORFrFAcceptance::Refined(*this, samplesU, samplesV, start[0], start[1]);
  }
  catch (KORError&)
  {
    return 0.0;
  }

  size_t direction = settled[0] ? 1 : 0;
  while (!settled[0] || !settled[1])
  {
    const KORFrFNurbsBipar backup(*this);
    size_t changing = 0;
    try
    {
      if (!settled[0])
        SetDegreeU(trial[0], 0, 0);
      changing = 1;
      if (!settled[1])
        SetDegreeV(trial[1], 0, 0);
    }
    catch (KORError&)
    {
      // The direction whose change raised keeps its starting degree.
      *this = backup;
      settled[changing] = true;
      continue;
    }
    const bool lowered = GetDegreeU() < start[0] || GetDegreeV() < start[1];
    const double deviation =
      lowered ? KORFrFAcceptance::Deviation(*this, *reference, samplesU, samplesV, start[0], start[1])
              : KORFrFAcceptance::Refused;
    if (deviation <= iTolerance)
      return deviation;
    *this = backup;
    // One direction at a time moves one degree up; the directions take turns.
    if (settled[direction])
      direction = 1 - direction;
    if (++trial[direction] >= start[direction])
      settled[direction] = true;
    if (!settled[1 - direction])
      direction = 1 - direction;
  }
  return 0.0;
}

void KORFrFNurbsBipar::OptimiseContinuities(const double& iTolerance, long iOrder)
{
  if (!_knotVectorU || !_knotVectorV)
    return;
  auto innerCount = [this](size_t iDirection) {
    return (iDirection == 0 ? _knotVectorU : _knotVectorV)->GetNumberOfKnots() - 2;
  };
  std::array<bool, 2> settled = {innerCount(0) == 0, innerCount(1) == 0};
  if (settled[0] && settled[1])
    return;
  const std::array<long, 2> degrees = {GetDegreeU(), GetDegreeV()};
  const std::vector<double> samplesU = InnerKnots(*_knotVectorU);
  const std::vector<double> samplesV = InnerKnots(*_knotVectorV);
  std::unique_ptr<KORMathNurbsBipar> reference;
  try
  {
    reference = KORFrFAcceptance::Refined(*this, samplesU, samplesV, degrees[0], degrees[1]);
  }
  catch (KORError&)
  {
    return;
  }
  const double nearlyFree = std::min(0.01 * iTolerance, 1e-9);
  long order = iOrder == 2 ? 1 : iOrder;
  size_t direction = settled[0] ? 1 : 0;

  while (!settled[0] || !settled[1])
  {
    // Removal weights of both directions: u sees the grid as P_v interleaved forms, v as P_u forms one
    // after another.
    std::array<KORFrFFormTools::Knots, 2> knots = {KORFrFFormTools::KnotsOf(*_knotVectorU),
                                                   KORFrFFormTools::KnotsOf(*_knotVectorV)};
    std::array<std::vector<double>, 2> weights;
    std::array<double, 2> best = {KORFrFFormTools::NoWeight, KORFrFFormTools::NoWeight};
    for (size_t d = 0; d < 2; ++d)
    {
      weights[d].assign(knots[d].values.size(), KORFrFFormTools::NoWeight);
      if (settled[d])
        continue;
      const KORKnotVector* knotVector = d == 0 ? _knotVectorU.get() : _knotVectorV.get();
      for (size_t k = 1; k + 1 < knots[d].values.size(); ++k)
      {
        if (order != 0 && knots[d].multiplicities[k] <= knots[d].degree - 2)
          continue;
        AssignKnotWeight(knotVector, _poles.data(), d == 0 ? _nbPolesV : _nbPolesU, 3, static_cast<long>(k), nullptr,
                         weights[d][k], d == 0 ? 0 : 1);
        best[d] = std::min(best[d], weights[d][k]);
      }
    }
    if (best[0] >= KORFrFFormTools::NoWeight && best[1] >= KORFrFFormTools::NoWeight)
    {
      if (iOrder == 2 && order == 1)
      {
        order = 0;
        continue;
      }
      return;
    }
    if (settled[direction] || best[direction] >= KORFrFFormTools::NoWeight ||
        (best[direction] > nearlyFree && !settled[1 - direction] && best[1 - direction] < best[direction]))
      direction = 1 - direction;

    const double bound = std::min(iTolerance, best[1 - direction]);
    const std::vector<long> selected =
      KORFrFFormTools::SelectKnotsToRemove(knots[direction], weights[direction], nearlyFree, bound);
    const KORFrFNurbsBipar backup(*this);
    bool accepted = false;
    try
    {
      const KORKnotVector target = KORFrFFormTools::WithoutOccurrences(knots[direction], selected);
      ChangeKnotVector(&target, static_cast<long>(direction) + 1, 0, 0);
      accepted = KORFrFAcceptance::Deviation(*this, *reference, samplesU, samplesV, degrees[0], degrees[1]) <=
                 iTolerance;
    }
    catch (KORError&)
    {
    }
    if (!accepted)
    {
      *this = backup;
      settled[direction] = true;
    }
    if (innerCount(direction) == 0)
      settled[direction] = true;
  }
}
