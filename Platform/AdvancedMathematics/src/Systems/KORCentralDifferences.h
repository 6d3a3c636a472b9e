#ifndef KORCentralDifferences_h
#define KORCentralDifferences_h

#include "FunctionsXY/KORDifferenceSteps.h"
#include "KORScratch.h"

#include <cstring>

// The numerical Jacobian of iEquations values of iUnknowns unknowns at iX by central differences:
// iEval(x, values) evaluates, iStore(i, j, derivative) receives the derivative of value i in unknown j.
template <class Evaluate, class Store>
void KORCentralDifferences(long iUnknowns, long iEquations, const double* iX, Evaluate iEval, Store iStore)
{
  KORScratch scratch(static_cast<std::size_t>(iUnknowns + 2 * iEquations));
  double* x = scratch.Data();
  double* plus = x + iUnknowns;
  double* minus = plus + iEquations;
  std::memcpy(x, iX, static_cast<std::size_t>(iUnknowns) * sizeof(double));
  for (long j = 0; j < iUnknowns; ++j)
  {
    const double step = KORDifferenceSteps::Step(iX[j], KORDifferenceSteps::kFirst);
    x[j] = iX[j] + step;
    iEval(x, plus);
    x[j] = iX[j] - step;
    iEval(x, minus);
    x[j] = iX[j];
    for (long i = 0; i < iEquations; ++i)
      iStore(i, j, (plus[i] - minus[i]) / (2.0 * step));
  }
}

#endif
