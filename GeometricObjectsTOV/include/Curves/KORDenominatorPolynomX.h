#ifndef KORDenominatorPolynomX_h
#define KORDenominatorPolynomX_h

#include "KORMathInterval.h"
#include "KORMathPolynomX.h"
#include "KORTOVClassTail.h"

inline constexpr KORTOVClassConstants KORDenominatorPolynomXConstants{"KORDenominatorPolynomX", 0, 0u, 20};

// The denominator of a rational NURBS arc: a polynomial in the arc's local parameter that also knows
// the range of its values over the arc (the range of the arc's weights, the basis functions being
// positive with sum 1), so that an interval evaluation inside the arc needs no computation.
class KORDenominatorPolynomX : public KORMathPolynomX
{
  KORDeclareTOVPool

public:
  // The polynomial of degree iDegree (null coefficients: zero, set later), known to take its values in
  // iImage over iDefinition, which is widened by KOREpsg on both sides.
  KORDenominatorPolynomX(long iDegree, const double* iCoefficients, const KORMathInterval& iDefinition,
                         const KORMathInterval& iImage);
  KORDenominatorPolynomX(const KORDenominatorPolynomX&) = default;
  KORDenominatorPolynomX& operator=(const KORDenominatorPolynomX&) = default;
  ~KORDenominatorPolynomX() override;

  // A polynomial changed in place gets its new ranges with it.
  void SetRanges(const KORMathInterval& iDefinition, const KORMathInterval& iImage);
  const KORMathInterval& GetDefinition() const { return _definition; }
  const KORMathInterval& GetImage() const { return _image; }

  using KORMathPolynomX::Eval;
  // The stored image over the definition interval, else the polynomial's own enclosure.
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;

private:
  KORMathInterval _definition;
  KORMathInterval _image;
};

#endif
