#ifndef KORMaskedFunctionXY_h
#define KORMaskedFunctionXY_h

#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"

// A function of two variables whose interval partials, one at a time, are read from its masked
// interval Eval (0x20 the first partials, 0x40 the second ones).
class KORMaskedFunctionXY : public KORMathFunctionXY
{
public:
  using KORMathFunctionXY::EvalFirstDerivX;
  using KORMathFunctionXY::EvalFirstDerivY;
  using KORMathFunctionXY::EvalSecondDerivX2;
  using KORMathFunctionXY::EvalSecondDerivXY;
  using KORMathFunctionXY::EvalSecondDerivY2;

  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    KORMathInterval fx;
    Eval(iX, iY, 0x20, nullptr, &fx, nullptr, nullptr, nullptr, nullptr);
    return fx;
  }
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    KORMathInterval fy;
    Eval(iX, iY, 0x20, nullptr, nullptr, &fy, nullptr, nullptr, nullptr);
    return fy;
  }
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    KORMathInterval fxx;
    Eval(iX, iY, 0x40, nullptr, nullptr, nullptr, &fxx, nullptr, nullptr);
    return fxx;
  }
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    KORMathInterval fxy;
    Eval(iX, iY, 0x40, nullptr, nullptr, nullptr, nullptr, &fxy, nullptr);
    return fxy;
  }
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override
  {
    KORMathInterval fyy;
    Eval(iX, iY, 0x40, nullptr, nullptr, nullptr, nullptr, nullptr, &fyy);
    return fyy;
  }

protected:
  KORMaskedFunctionXY() = default;
  KORMaskedFunctionXY(const KORMaskedFunctionXY&) = default;
};

#endif
