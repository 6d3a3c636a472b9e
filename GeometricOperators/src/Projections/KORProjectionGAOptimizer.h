#ifndef KORProjectionGAOptimizer_h
#define KORProjectionGAOptimizer_h

#include "KORMathGAOptimizer.h"

class KOREquationsProjectionCrvSur;

// The genetic search of a point (u, v, t) of a curve/surface projection system: the fitness is the
// squared residual F1^2 + F2^2, zero on the projected curve. The system is borrowed.
class KORProjectionGAOptimizer : public KORMathGAOptimizer
{
public:
  explicit KORProjectionGAOptimizer(const KOREquationsProjectionCrvSur& iSystem) : _system(iSystem) {}

  double EvalFitness(const double* iParams) override;

private:
  const KOREquationsProjectionCrvSur& _system;
};

#endif
