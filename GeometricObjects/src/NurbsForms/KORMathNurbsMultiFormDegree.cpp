#include "KORMathNurbsMultiForm.h"

#include "KORKnotVector.h"
#include "KORNurbsKnotSequence.h"

#include <algorithm>

void KORMathNurbsMultiForm::IncreaseDegree(const long& iIncrement)
{
  if (!_knotVector || iIncrement < 1)
    return;
  std::vector<double> rows = Rows();
  auto raised = std::make_unique<KORKnotVector>(*_knotVector);
  raised->SetDegree(_knotVector->GetDegree() + iIncrement);
  std::vector<double> elevatedRows;
  if (KORNurbsKnotSequence(*_knotVector).ElevatedRows(rows.data(), RowWidth(), iIncrement, elevatedRows) &&
      static_cast<size_t>(raised->GetNumberOfControlPoints() * RowWidth()) == elevatedRows.size())
  {
    Commit(std::move(raised), elevatedRows, _isRational);
    return;
  }
  // Periodic or discontinuous: one degree at a time through blossoms.
  auto knotVector = std::make_unique<KORKnotVector>(*_knotVector);
  for (long step = 0; step < iIncrement; ++step)
  {
    auto elevated = std::make_unique<KORKnotVector>(*knotVector);
    elevated->SetDegree(knotVector->GetDegree() + 1);
    rows = KORNurbsKnotSequence(*knotVector).RefinedRows(rows.data(), RowWidth(), KORNurbsKnotSequence(*elevated),
                                                         true);
    knotVector = std::move(elevated);
  }
  Commit(std::move(knotVector), rows, _isRational);
}

void KORMathNurbsMultiForm::DecreaseDegree(const long& iDecrement, long iStartOrder, long iEndOrder)
{
  if (!_knotVector)
    return;
  const long degree = _knotVector->GetDegree();
  const long lowest = _knotVector->GetNumberOfArcs() > 1 ? 3 : 1;
  const long target = std::max(degree - iDecrement, lowest);
  KORKnotVector knotVector(*_knotVector);
  knotVector.SetDegree(target);
  ChangeKnotValuesAndMultiplicities(&knotVector, 1, iStartOrder, iEndOrder);
}

void KORMathNurbsMultiForm::SetDegree(const long& iDegree, long iStartOrder, long iEndOrder)
{
  if (!_knotVector)
    return;
  const long degree = _knotVector->GetDegree();
  const bool periodic = _knotVector->IsPeriodic();
  if (!periodic && iDegree > degree)
    IncreaseDegree(iDegree - degree);
  else if (periodic || iDegree < degree)
    DecreaseDegree(degree - iDegree, iStartOrder, iEndOrder);
}
