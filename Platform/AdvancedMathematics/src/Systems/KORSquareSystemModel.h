#ifndef KORSquareSystemModel_h
#define KORSquareSystemModel_h

#include "KORMathInterval.h"

class KORSquareSolver;

// What the square-system solver asks of a system of n equations in n unknowns. Each system class
// adapts its own evaluations and hooks to it. Boxes are arrays of n intervals; a Jacobian is stored
// row by row, entry i n + j the derivative of equation i in unknown j. Grid nodes are numbered with
// the first axis slowest (node (i, j) of a plane grid at i x count_y + j).
class KORSquareSystemModel
{
public:
  explicit KORSquareSystemModel(long iDimension)
    : _dimension(iDimension)
  {
  }
  KORSquareSystemModel(const KORSquareSystemModel&) = delete;
  KORSquareSystemModel& operator=(const KORSquareSystemModel&) = delete;
  virtual ~KORSquareSystemModel() = default;

  long Dimension() const { return _dimension; }

  // Values, and the Jacobian when oJacobian is not null.
  virtual void Eval(const double* iX, double* oF, double* oJacobian) = 0;
  // Whether EvalOnBox encloses the values and the Jacobian.
  virtual bool HasEnclosures() = 0;
  // Enclosures over the box of the values and, when oJacobian is not null, of the Jacobian.
  virtual void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian) = 0;
  // Values and Jacobians at the nodes of a grid over the box (iCounts nodes per axis, the last one on
  // the high end); false when the system has no grid form, the solver then evaluates node by node.
  virtual bool EvalGrid(const KORMathInterval* iBox, const long* iCounts, double* oF, double* oJacobian);
  // The test that ends Newton's iteration, and the one that accepts a point the solver ends on.
  virtual bool IsRoot(const double* iX, const double* iF, const double* iJacobian) = 0;
  virtual bool IsNull(const double* iX, const double* iF, const double* iJacobian) = 0;
  // True when the box cannot hold a root.
  virtual bool DiscardBox(const KORMathInterval* iBox);
  // Gives a new root to the caller; 1 when it was kept.
  virtual int AppendRoot(const double* iX) = 0;
  // The steps a system class may replace; by default the solver's own.
  virtual int ResolveTinyBox(KORSquareSolver& ioSolver, const KORMathInterval* iBox);
  virtual bool Newton(KORSquareSolver& ioSolver, const KORMathInterval* iBox, double* ioX, long iMaxIterations,
                      long* oTrouble);

private:
  long _dimension;
};

// The scaled residual of a point: the largest |F_i| over the change of equation i when every unknown
// moves by its own size plus one. The default root and null tests compare it with 1e-10.
double KORScaledResidual(long iDimension, const double* iX, const double* iF, const double* iJacobian);
// The same for iRows equations in iColumns unknowns (the Jacobian iRows x iColumns).
double KORScaledResidual(long iRows, long iColumns, const double* iX, const double* iF, const double* iJacobian);
bool KORIsScaledRoot(long iDimension, const double* iX, const double* iF, const double* iJacobian);

#endif
