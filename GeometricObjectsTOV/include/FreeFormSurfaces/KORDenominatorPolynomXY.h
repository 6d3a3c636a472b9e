#ifndef KORDenominatorPolynomXY_h
#define KORDenominatorPolynomXY_h

#include "KORMathInterval.h"
#include "KORMathPolynomXY.h"
#include "KORTOVClassTail.h"

inline constexpr KORTOVClassConstants KORDenominatorPolynomXYConstants{"KORDenominatorPolynomXY", 0, 0u, 20};

// The denominator of a rational NURBS patch: a polynomial in the patch's local parameters that also
// knows the range of its values over the patch (the range of the patch's weights, the basis
// functions being positive with sum 1), so that an interval evaluation over the patch needs no
// computation.
class KORDenominatorPolynomXY : public KORMathPolynomXY
{
  KORDeclareTOVPool

public:
  // The polynomial of degrees (iDegreeU, iDegreeV) (null coefficients: zero, set later), known to take
  // its values in iImage over iDomainU x iDomainV, both widened by KOREpsg on both sides.
  KORDenominatorPolynomXY(long iDegreeU, long iDegreeV, const double* iCoefficients, const KORMathInterval& iDomainU,
                          const KORMathInterval& iDomainV, const KORMathInterval& iImage);
  KORDenominatorPolynomXY(const KORDenominatorPolynomXY&) = default;
  KORDenominatorPolynomXY& operator=(const KORDenominatorPolynomXY&) = default;
  ~KORDenominatorPolynomXY() override;

  // A polynomial changed in place gets its new ranges with it.
  void SetRanges(const KORMathInterval& iDomainU, const KORMathInterval& iDomainV, const KORMathInterval& iImage);
  const KORMathInterval& GetDomainU() const { return _domainU; }
  const KORMathInterval& GetDomainV() const { return _domainV; }
  const KORMathInterval& GetImage() const { return _image; }

  using KORMathPolynomXY::Eval;
  // The stored image over the whole patch, else the polynomial's own enclosure.
  KORMathInterval Eval(const KORMathInterval& iU, const KORMathInterval& iV) const override;

private:
  KORMathInterval _domainU;
  KORMathInterval _domainV;
  KORMathInterval _image;
};

#endif
