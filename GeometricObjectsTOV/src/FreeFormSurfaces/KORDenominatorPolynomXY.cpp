#include "KORDenominatorPolynomXY.h"

#include "KORMathConstants.h"
#include "KORTOVClassTailImpl.h"

KORImplementTOVPool(KORDenominatorPolynomXY)

namespace
{
KORMathInterval KORDenominatorXYWidened(const KORMathInterval& iInterval)
{
  return KORMathInterval(iInterval.GetLow() - KOREpsg, iInterval.GetHigh() + KOREpsg);
}

// The stored range holds over the whole patch; a piece of it gets the polynomial's own enclosure,
// which narrows with the piece: the subdivisions of an optimal image converge only so.
bool KORDenominatorXYSpans(const KORMathInterval& iPiece, const KORMathInterval& iDomain)
{
  return iPiece.IsIncludedIn(iDomain) && iPiece.Width() >= iDomain.Width() - 4.0 * KOREpsg;
}
} // namespace

KORDenominatorPolynomXY::KORDenominatorPolynomXY(long iDegreeU, long iDegreeV, const double* iCoefficients,
                                                 const KORMathInterval& iDomainU, const KORMathInterval& iDomainV,
                                                 const KORMathInterval& iImage)
  : KORMathPolynomXY(iDegreeU, iDegreeV, iCoefficients), _domainU(KORDenominatorXYWidened(iDomainU)),
    _domainV(KORDenominatorXYWidened(iDomainV)), _image(iImage)
{
}

KORDenominatorPolynomXY::~KORDenominatorPolynomXY() = default;

void KORDenominatorPolynomXY::SetRanges(const KORMathInterval& iDomainU, const KORMathInterval& iDomainV,
                                        const KORMathInterval& iImage)
{
  _domainU = KORDenominatorXYWidened(iDomainU);
  _domainV = KORDenominatorXYWidened(iDomainV);
  _image = iImage;
}

KORMathInterval KORDenominatorPolynomXY::Eval(const KORMathInterval& iU, const KORMathInterval& iV) const
{
  if (KORDenominatorXYSpans(iU, _domainU) && KORDenominatorXYSpans(iV, _domainV))
    return _image;
  return KORMathPolynomXY::Eval(iU, iV);
}
