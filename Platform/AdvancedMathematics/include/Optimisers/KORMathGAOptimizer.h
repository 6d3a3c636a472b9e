#ifndef KORMathGAOptimizer_h
#define KORMathGAOptimizer_h

#include "KORMathDiagnostic.h"

#include <vector>

// A genetic minimiser of a fitness of n real parameters, each bounded: a population of parameter
// vectors evolves by selection, crossover and mutation, and the best vector met is the optimum. A
// subclass gives the fitness. The run is reproducible: every Minimize starts the same random
// sequence, so the same settings and fitness give the same optimum.
//
// One generation keeps the "refresh" best vectors and gives every other vector a child bred for it,
// which takes its place when not worse: two parents chosen each by a tournament among "process"
// vectors drawn at random (at least 2); with probability "cross value" a blend crossover (each
// parameter drawn around the parents' two values, up to half their distance beyond them), else a copy
// of the first parent; with probability "mutation value" a move along the difference of two vectors
// of the population (so that its reach follows the population's spread), and now and then one
// parameter moved far, by a reach that shrinks over the generations. Every parameter stays within its
// limits. The first generation covers each parameter's range evenly.
class KORMathGAOptimizer
{
public:
  KORMathGAOptimizer() = default;
  KORMathGAOptimizer(const KORMathGAOptimizer&) = default;
  KORMathGAOptimizer& operator=(const KORMathGAOptimizer&) = default;
  virtual ~KORMathGAOptimizer() = default;

  // The fitness to minimise at the parameters iParams (GetNumParams values). A value that is not a
  // number counts as the worst.
  virtual double EvalFitness(const double* iParams) = 0;

  // The run stops after this many generations without a lower best fitness (10 by default).
  void SetIdemFitnessCount(long iCount) { _idemCount = iCount; }
  void SetNumParams(long iCount);
  long GetNumParams() const { return static_cast<long>(_mins.size()); }
  // The lower and upper limits of the parameters (GetNumParams values each).
  void SetParamValLimits(const double* iMins, const double* iMaxs);
  // The run stops as soon as a fitness is not above the reference (none by default).
  void SetFitnessReference(double iReference) { _reference = iReference; }
  // The tournament size (3 by default; at least 2).
  void SetProcess(long iProcess) { _process = iProcess; }
  // The crossover probability (0.9 by default).
  void SetCrossValue(double iValue) { _cross = iValue; }
  // The mutation probability of a bred vector (1 by default).
  void SetMutatValue(double iValue) { _mutation = iValue; }
  // The largest number of generations (100 by default).
  void SetMaxNumber(long iCount) { _generations = iCount; }
  // The number of vectors of the population (20 by default; at least 2).
  void SetPopulationSize(long iSize) { _populationSize = iSize; }
  // The number of best vectors kept unchanged from one generation to the next (2 by default).
  void SetRefresh(long iCount) { _refresh = iCount; }

  // Runs the evolution: 0, or 1 when there are no parameters or a lower limit is above its upper
  // limit (nothing evaluated).
  KORMathDiagnostic Minimize();
  // The best parameters met by the last Minimize (GetNumParams values) and their fitness.
  const double* GetOptimumParams() const { return _optimum.data(); }
  void GetOptimumParams(double* oParams) const;
  double GetOptimumFitness() const { return _optimumFitness; }
  // The number of fitness evaluations of the last Minimize.
  long GetNumberOfEvaluations() const { return _evaluations; }

private:
  double Fitness(const double* iParams);

  std::vector<double> _mins;
  std::vector<double> _maxs;
  long _idemCount = 10;
  double _reference = -1e300;
  long _process = 3;
  double _cross = 0.9;
  double _mutation = 1.0;
  long _generations = 100;
  long _populationSize = 20;
  long _refresh = 2;
  std::vector<double> _optimum;
  double _optimumFitness = 0.0;
  long _evaluations = 0;
};

#endif
