#ifndef KORSystem6x6sGAOptimizer_h
#define KORSystem6x6sGAOptimizer_h

#include "Homotopies/KORSystem6x6s.h"
#include "KORMathGAOptimizer.h"

// The genetic search for a start of the three-surface homotopy: the fitness is |F(x)|^2 of the offset
// system, whose offset points coincide at a zero.
class KORSystem6x6sGAOptimizer : public KORMathGAOptimizer
{
public:
  explicit KORSystem6x6sGAOptimizer(const KORSystem6x6s& iSystem) : _system(iSystem) {}

  double EvalFitness(const double* iParams) override
  {
    double f[6];
    _system.Eval(iParams, f);
    double fitness = 0.;
    for (double value : f)
      fitness += value * value;
    return fitness;
  }

private:
  const KORSystem6x6s& _system;
};

#endif
