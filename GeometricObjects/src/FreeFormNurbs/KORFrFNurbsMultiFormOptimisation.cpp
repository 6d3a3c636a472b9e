#include "KORFrFNurbsMultiForm.h"

#include "KORError.h"
#include "KORFrFAcceptance.h"
#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORNurbsKnotInsertionMatrix.h"

#include <algorithm>
#include <cmath>

double KORFrFNurbsMultiForm::OptimiseDegree(const double& iTolerance, long iTargetDegree)
{
  if (!_knotVector)
    return 0.0;
  const long degree = _knotVector->GetDegree();
  if (iTargetDegree >= degree)
    return 0.0;
  const std::vector<double> samples = KORFrFFormTools::SampleParameters(KORFrFFormTools::KnotsOf(*_knotVector).values);
  std::unique_ptr<KORMathNurbsMultiForm> reference;
  try
  {
    reference = KORFrFAcceptance::Refined(*this, samples, degree);
  }
  catch (KORError&)
  {
    return 0.0;
  }

  for (long trial = std::max(iTargetDegree, 1L); trial < degree; ++trial)
  {
    const KORFrFNurbsMultiForm backup(*this);
    try
    {
      SetDegree(trial, 0, 0);
    }
    catch (KORError&)
    {
      *this = backup;
      return 0.0;
    }
    // A form of several arcs keeps at least degree 3: such a trial is the starting degree again.
    if (_knotVector->GetDegree() >= degree)
    {
      *this = backup;
      return 0.0;
    }
    const double deviation = KORFrFAcceptance::Deviation(*this, *reference, samples, degree);
    if (deviation <= iTolerance)
      return deviation;
    *this = backup;
  }
  return 0.0;
}

void KORFrFNurbsMultiForm::OptimiseContinuities(const double& iTolerance, long iOrder, long iKeepCount,
                                                long* iKeepList)
{
  if (!_knotVector)
    return;
  const KORFrFFormTools::Knots start = KORFrFFormTools::KnotsOf(*_knotVector);
  const long nbInner = static_cast<long>(start.values.size()) - 2;
  if (nbInner == 0 || nbInner == iKeepCount)
    return;
  const long degree = start.degree;
  const long maxMultiplicityKept = iOrder > 0 && degree - iOrder >= 0 ? degree - iOrder : 0;
  const double nearlyFree = std::min(0.01 * iTolerance, 1e-9);

  // Kept knots are known by their values: the indices of the later passes are no longer the caller's.
  std::vector<double> kept;
  for (long k = 0; iKeepList && k < iKeepCount; ++k)
    if (iKeepList[k] >= 1 && iKeepList[k] <= nbInner)
      kept.push_back(start.values[static_cast<size_t>(iKeepList[k])]);
  auto isKept = [&kept](double iValue) {
    return std::any_of(kept.begin(), kept.end(), [iValue](double iKept) {
      return std::fabs(iKept - iValue) <= KORFrFFormTools::RelativeKnotTolerance(iKept);
    });
  };

  const std::vector<double> samples = KORFrFFormTools::SampleParameters(start.values);
  std::unique_ptr<KORMathNurbsMultiForm> reference;
  try
  {
    reference = KORFrFAcceptance::Refined(*this, samples, degree);
  }
  catch (KORError&)
  {
    return;
  }

  while (_knotVector->GetNumberOfKnots() - 2 > iKeepCount)
  {
    const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
    std::vector<double> weights(knots.values.size(), KORFrFFormTools::NoWeight);
    for (size_t k = 1; k + 1 < knots.values.size(); ++k)
    {
      if (isKept(knots.values[k]))
        continue;
      if (iOrder == 0 || (iOrder > 0 && knots.multiplicities[k] > maxMultiplicityKept))
        AssignKnotWeight(_knotVector.get(), _poles.data(), _nbForms, std::min(_dimension, 3L), static_cast<long>(k),
                         nullptr, weights[k], 0);
    }
    const std::vector<long> selected = KORFrFFormTools::SelectKnotsToRemove(knots, weights, nearlyFree, iTolerance);
    if (selected.empty())
      return;

    const KORFrFNurbsMultiForm backup(*this);
    try
    {
      const KORKnotVector target = KORFrFFormTools::WithoutOccurrences(knots, selected);
      ChangeKnotVector(&target, 0, 0);
    }
    catch (KORError&)
    {
      *this = backup;
      return;
    }
    if (KORFrFAcceptance::Deviation(*this, *reference, samples, degree) > iTolerance)
    {
      *this = backup;
      return;
    }
  }
}
