#ifndef KORDenominatorDomain_h
#define KORDenominatorDomain_h

#include "KORMathConstants.h"
#include "KORMathInterval.h"

// The domain of a rational denominator over which its stored range holds: the given one widened by
// KOREpsg.
inline KORMathInterval KORDenominatorDomain(const KORMathInterval& iDomain)
{
  return KORMathInterval(iDomain.GetLow() - KOREpsg, iDomain.GetHigh() + KOREpsg);
}

// 1 when iPiece covers the whole of iDomain, so that the stored range answers for it. A smaller piece
// gets the polynomial's own enclosure, which narrows with the piece: the subdivisions of an optimal
// image converge only so.
inline bool KORDenominatorSpans(const KORMathInterval& iPiece, const KORMathInterval& iDomain)
{
  return iPiece.IsIncludedIn(iDomain) && iPiece.Width() >= iDomain.Width() - 4.0 * KOREpsg;
}

#endif
