#ifndef KORFrFTestStrip_h
#define KORFrFTestStrip_h

#include "KORFrFNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"

#include <vector>

// A Bezier strip (or comb) of two forms: the border poles and the row behind them.
inline KORFrFNurbsMultiForm KORFrFTestStrip(const std::vector<KORMathPoint>& iBorder,
                                            const std::vector<KORMathPoint>& iRow)
{
  KORMathSetOfPoints set(static_cast<long>(2 * iBorder.size()));
  for (size_t j = 0; j < iBorder.size(); ++j)
  {
    set.SetPoint(iBorder[j], static_cast<long>(2 * j));
    set.SetPoint(iRow[j], static_cast<long>(2 * j + 1));
  }
  return KORFrFNurbsMultiForm(&set, static_cast<long>(iBorder.size()), 2);
}

#endif
