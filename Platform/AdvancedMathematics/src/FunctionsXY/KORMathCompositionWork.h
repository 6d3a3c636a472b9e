#ifndef KORMathCompositionWork_h
#define KORMathCompositionWork_h

#include "KORMathInterval.h"
#include "KORMathIntervalND.h"

#include <cstddef>
#include <vector>

// Scratch of the evaluations of a composition with n inner functions, sized once so that evaluating
// allocates nothing. Like the other function memories, one object is evaluated by one thread at a time.
struct KORMathCompositionWork
{
  explicit KORMathCompositionWork(std::size_t iN)
    : values(iN)
    , first(2 * iN)
    , second(4 * iN)
    , third(iN)
    , parts(6 * iN)
    , gradient(iN)
    , hessian(iN * iN)
    , intervals(6 * iN)
    , box(static_cast<long>(iN))
  {
  }

  // The n^3 third partials of F, sized on first use: few callers ask for third derivatives.
  double* OuterThird(std::size_t iN)
  {
    outerThird.resize(iN * iN * iN);
    return outerThird.data();
  }

  std::vector<double> values, first, second, third, parts, gradient, hessian, outerThird;
  std::vector<KORMathInterval> intervals;
  KORMathIntervalND box;
};

#endif
