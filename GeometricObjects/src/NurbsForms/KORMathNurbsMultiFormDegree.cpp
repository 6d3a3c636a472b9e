#include "KORMathNurbsMultiForm.h"

#include "KORKnotVector.h"
#include "KORNurbsPoleRows.h"

#include <algorithm>

void KORMathNurbsMultiForm::IncreaseDegree(const long& iIncrement)
{
  if (!_knotVector || iIncrement < 1)
    return;
  KORNurbsPoleRows rows(*_knotVector, RowWidth(), Rows());
  rows.IncreaseDegree(iIncrement);
  Commit(rows.TakeKnotVector(), rows.GetRows(), _isRational);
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
