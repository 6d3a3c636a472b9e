#include "KORFillComb.h"

#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"

#include <cmath>

void KORFillRequireComb(const KORFrFNurbsMultiForm* iComb, const char* iOwner, const char* iFunction)
{
  if (!iComb)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iOwner, iFunction);
  const KORKnotVector* knots = iComb->GetKnotVector();
  if (!knots || iComb->GetNumberOfForms() != 2 || iComb->IsRational() || iComb->GetDimension() != 3 ||
      iComb->GetNumberOfCPsByForm() < 2 || knots->GetDegree() < 1 || knots->IsPeriodic())
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const KORMathPoint* poles = iComb->GetControlPoints();
  const long poleCount = iComb->GetNumberOfCPs();
  for (long k = 0; k < poleCount; ++k)
  {
    if (!KORFillIsFinite(poles[k]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, iOwner, "Comb");
  }
  const double* values = nullptr;
  knots->GetKnots(values);
  const long knotCount = knots->GetNumberOfKnots();
  for (long k = 0; k < knotCount; ++k)
  {
    if (!std::isfinite(values[k]) || (k > 0 && !(values[k] > values[k - 1])))
      KORFrFRaise(0x20008, __FILE__, __LINE__, iOwner, "Comb");
  }
}

void KORFillScaleCross(KORFrFNurbsMultiForm& ioComb, double iScale)
{
  if (iScale == 1.0)
    return;
  const long count = ioComb.GetNumberOfCPsByForm();
  for (long k = 0; k < count; ++k)
  {
    const KORMathPoint& base = KORFillPole(ioComb, k, 0);
    ioComb.SetOneControlPoint(k + 1, 2, base + iScale * (KORFillPole(ioComb, k, 1) - base));
  }
}
