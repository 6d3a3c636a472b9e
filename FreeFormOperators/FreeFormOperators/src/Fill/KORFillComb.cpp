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

namespace
{
// The knots each repeated by its multiplicity, read in place: the end data need a few of them only,
// and nothing is allocated for it.
class FillExpandedKnots
{
public:
  explicit FillExpandedKnots(const KORKnotVector& iKnots) : _knots(iKnots), _count(iKnots.GetNumberOfKnots())
  {
    iKnots.GetKnots(_values);
    // The poles count every multiplicity but the first knot's.
    _size = iKnots.GetNumberOfControlPoints() + iKnots.GetKnotMultiplicity(1);
  }

  // Knot iIndex (from 0), counted from the nearer end.
  double operator[](long iIndex) const
  {
    if (2 * iIndex < _size)
    {
      long end = 0;
      for (long rank = 1; rank < _count; ++rank)
      {
        end += _knots.GetKnotMultiplicity(rank);
        if (iIndex < end)
          return _values[rank - 1];
      }
      return _values[_count - 1];
    }
    long start = _size;
    for (long rank = _count; rank > 1; --rank)
    {
      start -= _knots.GetKnotMultiplicity(rank);
      if (iIndex >= start)
        return _values[rank - 1];
    }
    return _values[0];
  }

private:
  const KORKnotVector& _knots;
  const double* _values = nullptr;
  long _count;
  long _size = 0;
};
} // namespace

KORFillEndData KORFillComputeEnd(const KORFrFNurbsMultiForm& iComb, bool iAtStart)
{
  const long p = iComb.GetKnotVector()->GetDegree();
  const long n = iComb.GetNumberOfCPsByForm();
  const FillExpandedKnots u(*iComb.GetKnotVector());
  // Poles and knot differences counted from the end asked for; the sign makes the derivatives those of
  // the comb's parameter at the end.
  auto pole = [&](long k, long f) { return KORFillPole(iComb, iAtStart ? k : n - 1 - k, f); };
  // Span of derivative pole k (from that end) of the first and second derivative forms.
  auto span1 = [&](long k) { return iAtStart ? u[k + p + 1] - u[k + 1] : u[n - 1 - k + p] - u[n - 1 - k]; };
  auto span2 = [&](long k) { return iAtStart ? u[k + p + 1] - u[k + 2] : u[n - 1 - k + p - 1] - u[n - 1 - k]; };
  const double sign = iAtStart ? 1.0 : -1.0;
  KORFillEndData data;
  const double h = span1(0);
  data.tangent = (sign * p / h) * (pole(1, 0) - pole(0, 0));
  data.cross = pole(0, 1) - pole(0, 0);
  data.twist = (sign * p / h) * ((pole(1, 1) - pole(1, 0)) - data.cross);
  if (p >= 2 && n >= 3)
  {
    const KORMathVector next = (sign * p / span1(1)) * (pole(2, 0) - pole(1, 0));
    data.second = (sign * (p - 1) / span2(0)) * (next - data.tangent);
  }
  return data;
}
