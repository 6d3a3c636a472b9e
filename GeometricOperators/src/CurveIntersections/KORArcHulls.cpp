#include "CurveIntersections/KORArcHulls.h"

#include "KORMathPoint.h"
#include "KORMathPolynomX.h"
#include "KORMathPolynomialServices.h"
#include "KORMathVector.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kLargestArcDegree = 12;

// The power coefficients of an arc's three coordinates, read without copying the polynomials.
struct PolynomialArc
{
  bool Read(const KORMathFunctionX* const (&iArc)[3], const KORMathInterval& iDomain)
  {
    domain = iDomain;
    degree = 0;
    for (int i = 0; i < 3; ++i)
    {
      const KORMathPolynomX* coordinate = KORMathAsPolynomial(iArc[i]);
      if (!coordinate || coordinate->GetDegree() > kLargestArcDegree)
        return false;
      coordinates[i] = coordinate;
      degree = std::max(degree, coordinate->GetDegree());
    }
    start = PointAt(iDomain.GetLow());
    end = PointAt(iDomain.GetHigh());
    return true;
  }

  KORMathPoint PointAt(double iT) const
  {
    return KORMathPoint(coordinates[0]->Eval(iT), coordinates[1]->Eval(iT), coordinates[2]->Eval(iT));
  }

  // An enclosure of n . C(t) over the domain.
  KORMathInterval Along(const KORMathVector& iAxis) const
  {
    double along[kLargestArcDegree + 1] = {};
    const double axis[3] = {iAxis.GetX(), iAxis.GetY(), iAxis.GetZ()};
    for (int i = 0; i < 3; ++i)
    {
      const double* c = coordinates[i]->GetCoefficients();
      for (int k = 0; k <= coordinates[i]->GetDegree(); ++k)
        along[k] += axis[i] * c[k];
    }
    return KORMathPolynomialRange(along, degree, domain);
  }

  const KORMathPolynomX* coordinates[3] = {nullptr, nullptr, nullptr};
  int degree = 0;
  KORMathInterval domain;
  KORMathPoint start;
  KORMathPoint end;
};

bool ApartAlong(const PolynomialArc& iArc1, const PolynomialArc& iArc2, KORMathVector iAxis, double iGap)
{
  const double norm = iAxis.Norm();
  if (!(norm > 0.0) || !std::isfinite(norm))
    return false;
  iAxis /= norm;
  const KORMathInterval range1 = iArc1.Along(iAxis);
  const KORMathInterval range2 = iArc2.Along(iAxis);
  // A margin for the rounding of the projected coefficients.
  const double margin = 1e-12 * (std::fabs(range1.GetLow()) + std::fabs(range1.GetHigh()) + std::fabs(range2.GetLow()) +
                                 std::fabs(range2.GetHigh()));
  return range2.GetLow() - range1.GetHigh() > iGap + margin || range1.GetLow() - range2.GetHigh() > iGap + margin;
}

// The part of iV orthogonal to iChord (iV itself for a null chord).
KORMathVector AcrossChord(const KORMathVector& iV, const KORMathVector& iChord)
{
  const double square = iChord.SquareNorm();
  return square > 0.0 ? iV - ((iV * iChord) / square) * iChord : iV;
}
} // namespace

bool KORArcsApart(const KORMathFunctionX* const (&iArc1)[3], const KORMathInterval& iDomain1,
                  const KORMathFunctionX* const (&iArc2)[3], const KORMathInterval& iDomain2, double iGap)
{
  PolynomialArc arc1;
  PolynomialArc arc2;
  if (!arc1.Read(iArc1, iDomain1) || !arc2.Read(iArc2, iDomain2))
    return false;
  const KORMathVector between = 0.5 * ((arc2.start - arc1.start) + (arc2.end - arc1.end));
  return ApartAlong(arc1, arc2, between, iGap) ||
         ApartAlong(arc1, arc2, AcrossChord(between, arc1.end - arc1.start), iGap) ||
         ApartAlong(arc1, arc2, AcrossChord(between, arc2.end - arc2.start), iGap);
}
