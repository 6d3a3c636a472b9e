#ifndef KORMeanValueEnclosure_h
#define KORMeanValueEnclosure_h

#include "KORMathFunctionX.h"
#include "KORMathInterval.h"

// The natural enclosure of iFunction over the bounded iBox cut by its mean-value form, for a caller
// that holds the first derivative's enclosure iSlopes over the box already.
inline KORMathInterval KORMeanValueEnclosure(const KORMathFunctionX& iFunction, const KORMathInterval& iBox,
                                             const KORMathInterval& iSlopes)
{
  const KORMathInterval natural = iFunction.Eval(iBox);
  // f(m) + f'(box) (box - m), with f(m) enclosed through the interval form.
  const double middle = iBox.Middle();
  const KORMathInterval meanValue =
      iFunction.Eval(KORMathInterval(middle)) + iSlopes * (iBox - KORMathInterval(middle));
  const KORMathInterval both = natural.Intersection(meanValue);
  return both.IsEmpty() ? natural : both;
}

#endif
