#ifndef KORMathSystemXYModel_h
#define KORMathSystemXYModel_h

#include "KORMathIntervalND.h"
#include "KORSquareSolver.h"
#include "KORSquareSystemModel.h"

#include <vector>

class KORMathSystemXY;

// The solver's view of a KORMathSystemXY: f and g as the two equations, its grid forms for the
// samples, and its overridable steps (IsNull, AddSolution, DSolve, SafeNewton).
class KORMathSystemXYModel : public KORSquareSystemModel
{
public:
  explicit KORMathSystemXYModel(KORMathSystemXY& iSystem);

  void Eval(const double* iX, double* oF, double* oJacobian) override;
  bool HasEnclosures() override;
  void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian) override;
  bool EvalGrid(const KORMathInterval* iBox, const long* iCounts, double* oF, double* oJacobian) override;
  bool IsRoot(const double* iX, const double* iF, const double* iJacobian) override;
  bool IsNull(const double* iX, const double* iF, const double* iJacobian) override;
  bool DiscardBox(const KORMathInterval* iBox) override;
  int AppendRoot(const double* iX) override;
  int ResolveTinyBox(KORSquareSolver& ioSolver, const KORMathInterval* iBox) override;
  bool Newton(KORSquareSolver& ioSolver, const KORMathInterval* iBox, double* ioX, long iMaxIterations,
              long* oTrouble) override;

private:
  KORMathSystemXY& _system;
  KORMathIntervalND _grid;
  std::vector<double> _values;
};

// What a system keeps for its searches and Newton iterations: allocated on first use, then reused.
class KORMathSystemXYSolving
{
public:
  explicit KORMathSystemXYSolving(KORMathSystemXY& iSystem);

  KORMathSystemXYModel model;
  KORSquareSolver solver;
  std::vector<KORMathInterval> box;
};

#endif
