#ifndef KORMathSystemModel_h
#define KORMathSystemModel_h

#include "KORMathIntervalND.h"
#include "KORMathNxNFullMatrix.h"
#include "KORSquareSolver.h"
#include "KORSquareSystemModel.h"

#include <vector>

class KORMathSetOfPointsND;
class KORMathSystem;

// The solver's view of a KORMathSystem: its evaluations and hooks, through one Jacobian matrix and
// one box kept from call to call.
class KORMathSystemModel : public KORSquareSystemModel
{
public:
  explicit KORMathSystemModel(const KORMathSystem& iSystem);

  // The set that receives the roots of a search (null outside one).
  void SetTarget(KORMathSetOfPointsND* iTarget) { _target = iTarget; }

  void Eval(const double* iX, double* oF, double* oJacobian) override;
  bool HasEnclosures() override;
  void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian) override;
  bool EvalGrid(const KORMathInterval* iBox, const long* iCounts, double* oF, double* oJacobian) override;
  bool IsRoot(const double* iX, const double* iF, const double* iJacobian) override;
  bool IsNull(const double* iX, const double* iF, const double* iJacobian) override;
  bool DiscardBox(const KORMathInterval* iBox) override;
  int AppendRoot(const double* iX) override;

private:
  const KORMathIntervalND& Box(const KORMathInterval* iBox);
  const KORMathNxNFullMatrix& Jacobian(const double* iJacobian);

  const KORMathSystem& _system;
  KORMathNxNFullMatrix _jacobian;
  KORMathIntervalND _box;
  KORMathSetOfPointsND* _target = nullptr;
};

// What a system keeps for its searches and Newton iterations: allocated on first use, then reused.
class KORMathSystemSolving
{
public:
  explicit KORMathSystemSolving(const KORMathSystem& iSystem);

  KORMathSystemModel model;
  KORSquareSolver solver;
  std::vector<KORMathInterval> box;
};

#endif
