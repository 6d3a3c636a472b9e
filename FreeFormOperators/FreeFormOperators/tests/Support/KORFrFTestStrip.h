#ifndef KORFrFTestStrip_h
#define KORFrFTestStrip_h

#include "KORFrFNurbsMultiForm.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <memory>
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

// Form iForm (from 0) of a multi-form, or its first derivative (iOrder 1), at a global parameter,
// through its global equation.
inline KORMathVector KORFrFTestEvalForm(const KORMathNurbsMultiForm& iForms, long iForm, double iT, int iOrder = 0)
{
  KORMathFunctionX *x = nullptr, *y = nullptr, *z = nullptr;
  iForms.GetGlobalEquation(iForm, x, y, z);
  const std::unique_ptr<KORMathFunctionX> fx(x), fy(y), fz(z);
  auto at = [&](const KORMathFunctionX& f) { return iOrder == 0 ? f.Eval(iT) : f.EvalFirstDeriv(iT); };
  return KORMathVector(at(*fx), at(*fy), at(*fz));
}

#endif
