#include "KORDenominatorPolynomX.h"

#include "KORMathConstants.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVPool(KORDenominatorPolynomX)

namespace
{
KORMathInterval Widened(const KORMathInterval& iInterval)
{
  return KORMathInterval(iInterval.GetLow() - KOREpsg, iInterval.GetHigh() + KOREpsg);
}
} // namespace

KORDenominatorPolynomX::KORDenominatorPolynomX(long iDegree, const double* iCoefficients,
                                               const KORMathInterval& iDefinition, const KORMathInterval& iImage)
  : KORMathPolynomX(static_cast<int>(iDegree), iCoefficients), _definition(Widened(iDefinition)), _image(iImage)
{
}

KORDenominatorPolynomX::~KORDenominatorPolynomX() = default;

void KORDenominatorPolynomX::SetRanges(const KORMathInterval& iDefinition, const KORMathInterval& iImage)
{
  _definition = Widened(iDefinition);
  _image = iImage;
}

// The stored range is the range over the whole arc. A piece of the arc gets the polynomial's own
// enclosure, which narrows with the piece: the subdivisions of an optimal image converge only so.
KORMathInterval KORDenominatorPolynomX::Eval(const KORMathInterval& iDomain) const
{
  const bool spansArc = iDomain.Width() >= _definition.Width() - 4.0 * KOREpsg;
  if (spansArc && iDomain.IsIncludedIn(_definition))
    return _image;
  return KORMathPolynomX::Eval(iDomain);
}
