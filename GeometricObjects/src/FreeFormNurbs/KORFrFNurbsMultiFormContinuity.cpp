#include "KORFrFNurbsMultiForm.h"

#include "KORFrFFormTools.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathVector.h"
#include "KORNurbsKnotInsertionMatrix.h"

#include <cmath>

long KORFrFNurbsMultiForm::Check_Cn(const double& iTolerance, const long& iKnotIndex, const long& iOrder) const
{
  if (!_knotVector || (iOrder != 1 && iOrder != 2))
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  const long nbKnots = static_cast<long>(knots.values.size());
  if (iKnotIndex < 1 || iKnotIndex > nbKnots - 2)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const long degree = knots.degree;
  const long multiplicity = knots.multiplicities[static_cast<size_t>(iKnotIndex)];
  if (multiplicity <= degree - iOrder)
    return iOrder;
  if (multiplicity != degree)
    return 0;

  const double tolerance = iOrder == 2 ? iTolerance / 3.0 : iTolerance;
  const double squareTolerance = tolerance * tolerance;
  // The junction pole J is shared by the two arcs.
  const long last = r_Knot_etendu(iKnotIndex, knots.multiplicities.data()) - 1;
  const long junction = last - degree;
  const size_t width = static_cast<size_t>(_nbForms);
  auto pole = [&](long iRank, size_t iForm) -> const KORMathPoint& {
    return _poles[static_cast<size_t>(iRank) * width + iForm];
  };

  // G1: J on the line through its neighbours, at the same ratio on every form.
  double firstRatio = 0.0;
  for (size_t f = 0; f < width; ++f)
  {
    const KORMathVector a = pole(junction, f) - pole(junction - 1, f);
    const KORMathVector b = pole(junction + 1, f) - pole(junction - 1, f);
    const double squareB = b * b;
    // Coincident neighbours: J must coincide with them too.
    const double ratio = squareB > 0.0 ? (a * b) / squareB : 0.0;
    if ((a - ratio * b).SquareNorm() > squareTolerance)
      return 0;
    if (f == 0)
      firstRatio = ratio;
    else if (std::fabs(ratio - firstRatio) > KOREpsg)
      return 0;
  }
  if (iOrder == 1)
    return 1;

  // G2: the curvature construction from each side reaches the same point. A form too short to hold the
  // five poles around J cannot show it.
  const long nbPoles = GetNumberOfCPsByForm();
  if (junction < 2 || junction + 2 > nbPoles - 1 || last - degree - 1 < 0)
    return 1;
  auto flatKnot = [&](long iIndex) {
    return Knot_etendu(0, nbKnots, knots.values.data(), knots.multiplicities.data(), iIndex);
  };
  const double t0 = flatKnot(last);
  const double t1 = flatKnot(last + 1);
  const double t2 = flatKnot(last - degree);
  const double t3 = flatKnot(last + 2);
  const double t4 = flatKnot(last - degree - 1);
  const double alpha = (t1 - t4) / (t0 - t4);
  const double beta = (t3 - t2) / (t3 - t0);
  for (size_t f = 0; f < width; ++f)
  {
    const KORMathPoint fromStart = pole(junction - 2, f) + alpha * (pole(junction - 1, f) - pole(junction - 2, f));
    const KORMathPoint fromEnd = pole(junction + 2, f) + beta * (pole(junction + 1, f) - pole(junction + 2, f));
    if ((fromStart - fromEnd).SquareNorm() > squareTolerance)
      return 1;
  }
  return 2;
}

void KORFrFNurbsMultiForm::Check_Global_Cn(const double& iTolerance, const long& iOrder, long& oCount,
                                           long*& oKnotIndices) const
{
  oCount = 0;
  oKnotIndices = nullptr;
  if (!_knotVector)
    KORFrFFormTools::Refuse(KORFrFFormTools::MultiFormClassName, __FILE__, __LINE__);
  const long nbKnots = _knotVector->GetNumberOfKnots();
  std::vector<long> found;
  for (long knot = 1; knot + 1 < nbKnots; ++knot)
    if (Check_Cn(iTolerance, knot, iOrder) < iOrder)
      found.push_back(knot);
  oKnotIndices = new long[static_cast<size_t>(nbKnots)]();
  for (size_t k = 0; k < found.size(); ++k)
    oKnotIndices[k] = found[k];
  oCount = static_cast<long>(found.size());
}

void KORFrFNurbsMultiForm::ContinuityCn(long& iOrder, long& oCount, long*& ioKnotIndices) const
{
  oCount = 0;
  if (!_knotVector)
    return;
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  for (size_t knot = 1; knot + 1 < knots.values.size(); ++knot)
    if (knots.degree - knots.multiplicities[knot] < iOrder)
    {
      if (ioKnotIndices)
        ioKnotIndices[oCount] = static_cast<long>(knot);
      ++oCount;
    }
}

void KORFrFNurbsMultiForm::Make_Cn(const double& iTolerance, const long& iKnotIndex, const long& iOrder)
{
  // Removing occurrences at a junction that is not geometrically of that order would change the shape.
  if (Check_Cn(iTolerance, iKnotIndex, iOrder) < iOrder)
    return;
  const KORFrFFormTools::Knots knots = KORFrFFormTools::KnotsOf(*_knotVector);
  const long excess = knots.multiplicities[static_cast<size_t>(iKnotIndex)] - (knots.degree - iOrder);
  if (excess > 0)
    NaturalKnotRemoval(knots.values[static_cast<size_t>(iKnotIndex)], excess);
}
