#ifndef KORTangentJets_h
#define KORTangentJets_h

#include "KORMathFunctionX.h"
#include "KORMathInterval.h"

// The value and first two derivatives of a coordinate function, at a point (those the mask asks) or
// enclosed over an interval: the tangent-line equations are written once for both.
struct KORPointJet
{
  double f = 0.0, d1 = 0.0, d2 = 0.0;
  KORPointJet(const KORMathFunctionX& iFunction, double iT,
              long iMask = KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv |
                           KORMathFunctionX::OptionSecondDeriv)
  {
    iFunction.Eval(iT, iMask, &f, &d1, &d2);
  }
};

struct KORIntervalJet
{
  static constexpr long Mask = KORMathFunctionX::OptionIntervalValue | KORMathFunctionX::OptionIntervalFirstDeriv |
                               KORMathFunctionX::OptionIntervalSecondDeriv;
  KORMathInterval f, d1, d2;
  KORIntervalJet(const KORMathFunctionX& iFunction, const KORMathInterval& iT)
  {
    iFunction.Eval(iT, Mask, &f, &d1, &d2);
  }
};

// (au, av) x (bu, bv) for numbers or intervals.
template <class A, class B>
auto KORCross2D(const A& iAu, const A& iAv, const B& iBu, const B& iBv)
{
  return iAu * iBv - iAv * iBu;
}

#endif
