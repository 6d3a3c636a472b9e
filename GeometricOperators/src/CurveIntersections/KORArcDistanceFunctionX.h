#ifndef KORArcDistanceFunctionX_h
#define KORArcDistanceFunctionX_h

#include "Distances/KORDistanceJets.h"
#include "KORMathFunctionX.h"

// What the distance functions of a curve arc to a line or a circle share: the arc's coordinate
// functions (borrowed), the evaluations they serve (value, first and second derivative) and the
// single forms, read from the masked one that each function gives.
class KORArcDistanceFunctionX : public KORMathFunctionX
{
public:
  int IsOption(long iMask) const override
  {
    return (iMask & ~0x7L) == 0 && KORDistanceServes(_curve, KORDistanceWidenedOptions(iMask));
  }

  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override { return KORMaskedOutputX(*this, iT, 0x1); }
  double EvalFirstDeriv(const double& iT) const override { return KORMaskedOutputX(*this, iT, 0x2); }
  double EvalSecondDeriv(const double& iT) const override { return KORMaskedOutputX(*this, iT, 0x4); }

protected:
  explicit KORArcDistanceFunctionX(const KORMathFunctionX* const (&iCurve)[3]) : _curve{iCurve[0], iCurve[1], iCurve[2]}
  {
  }

  const KORMathFunctionX* _curve[3];
};

#endif
