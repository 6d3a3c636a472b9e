#include "KORDenominatorPolynomXY.h"

#include "KORTOVClassTailImpl.h"
#include "Geometry/KORDenominatorDomain.h"

KORImplementTOVPool(KORDenominatorPolynomXY)

KORDenominatorPolynomXY::KORDenominatorPolynomXY(long iDegreeU, long iDegreeV, const double* iCoefficients,
                                                 const KORMathInterval& iDomainU, const KORMathInterval& iDomainV,
                                                 const KORMathInterval& iImage)
  : KORMathPolynomXY(iDegreeU, iDegreeV, iCoefficients), _domainU(KORDenominatorDomain(iDomainU)),
    _domainV(KORDenominatorDomain(iDomainV)), _image(iImage)
{
}

KORDenominatorPolynomXY::~KORDenominatorPolynomXY() = default;

void KORDenominatorPolynomXY::SetRanges(const KORMathInterval& iDomainU, const KORMathInterval& iDomainV,
                                        const KORMathInterval& iImage)
{
  _domainU = KORDenominatorDomain(iDomainU);
  _domainV = KORDenominatorDomain(iDomainV);
  _image = iImage;
}

KORMathInterval KORDenominatorPolynomXY::Eval(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  if (KORDenominatorSpans(iU, _domainU) && KORDenominatorSpans(iV, _domainV))
    return _image;
  return KORMathPolynomXY::Eval(iU, iV);
}
