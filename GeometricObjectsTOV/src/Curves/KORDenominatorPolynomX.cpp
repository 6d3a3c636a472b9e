#include "KORDenominatorPolynomX.h"

#include "KORTOVClassTailImpl.h"
#include "Geometry/KORDenominatorDomain.h"

KORImplementTOVPool(KORDenominatorPolynomX)

KORDenominatorPolynomX::KORDenominatorPolynomX(long iDegree, const double* iCoefficients,
                                               const KORMathInterval& iDefinition, const KORMathInterval& iImage)
  : KORMathPolynomX(static_cast<int>(iDegree), iCoefficients), _definition(KORDenominatorDomain(iDefinition)),
    _image(iImage)
{
}

KORDenominatorPolynomX::~KORDenominatorPolynomX() = default;

void KORDenominatorPolynomX::SetRanges(const KORMathInterval& iDefinition, const KORMathInterval& iImage)
{
  _definition = KORDenominatorDomain(iDefinition);
  _image = iImage;
}

// The stored range is the range over the whole arc.
KORMathInterval KORDenominatorPolynomX::Eval(const KORMathInterval& iDomain) const
{
  if (KORDenominatorSpans(iDomain, _definition))
    return _image;
  return KORMathPolynomX::Eval(iDomain);
}
