#ifndef KORArcPairMinima_h
#define KORArcPairMinima_h

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSquareDistXYs.h"

// The squared distance between two curve arcs, served by values and derivatives only: the minimiser
// samples it and polishes the samples instead of splitting boxes on the loose enclosures of a
// distance between two cubic arcs, as the other distance functions of the library do.
class KORSampledSquareDistXYs : public KORMathSquareDistXYs
{
public:
  using KORMathSquareDistXYs::KORMathSquareDistXYs;
  int IsOption(long iMask) const override
  {
    return (iMask & ~0xfL) == 0 && KORMathSquareDistXYs::IsOption(iMask);
  }
};

// Minimises the squared distance between arc iArc1 of iCurve1 (its coordinate functions iArc1Functions,
// taken by the caller once for all the arcs it meets) and arc iArc2 of iCurve2 over iDomain (local
// values), and calls iVisit(p1, p2) with the parameters of each minimum found. The curves' equations
// are in use by the caller.
template <class Visit>
void KORMinimizeArcPair(const KORCurve* iCurve1, long iArc1, const KORMathFunctionX* const (&iArc1Functions)[3],
                        const KORCurve* iCurve2, long iArc2, const KORMathInterval2D& iDomain,
                        const KORMathAttrList& iOptions, KORMathSetOfPointsND& ioMinima, Visit&& iVisit)
{
  const KORMathFunctionX* arc2Functions[3] = {nullptr, nullptr, nullptr};
  iCurve2->GetEquation(iArc2, arc2Functions[0], arc2Functions[1], arc2Functions[2]);
  const KORSampledSquareDistXYs function(3, iArc1Functions, arc2Functions);
  ioMinima.Reset();
  // A distance constant over the pair comes back as the domain's low corner whatever its value: it is a
  // minimum under the limit only when that value is.
  double limit = 0.0;
  if (function.Minimize(iDomain, ioMinima, &iOptions) == 2 && iOptions.GetDoubleValue(AttrLimitValue, limit) &&
      ioMinima.GetNumberOfPoints() > 0 && function.Eval(ioMinima.GetPoint(0)[0], ioMinima.GetPoint(0)[1]) > limit)
    ioMinima.Reset();
  for (long k = 0; k < ioMinima.GetNumberOfPoints(); ++k)
  {
    const double* xy = ioMinima.GetPoint(k);
    KORCrvParam p1;
    KORCrvParam p2;
    iCurve1->CreateParam(xy[0], iArc1, p1);
    iCurve2->CreateParam(xy[1], iArc2, p2);
    iVisit(p1, p2);
  }
}

#endif
