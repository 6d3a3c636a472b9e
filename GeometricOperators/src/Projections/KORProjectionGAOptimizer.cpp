#include "Projections/KORProjectionGAOptimizer.h"

#include "Projections/KOREquationsProjectionCrvSur.h"

double KORProjectionGAOptimizer::EvalFitness(const double* iParams)
{
  double f[2];
  _system.Eval(iParams, f);
  return f[0] * f[0] + f[1] * f[1];
}
