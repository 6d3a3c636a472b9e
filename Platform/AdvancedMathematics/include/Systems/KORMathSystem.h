#ifndef KORMathSystem_h
#define KORMathSystem_h

#include "KORMathDiagnostic.h"

#include <memory>

class KORMathAttrList;
class KORMathInterval;
class KORMathIntervalND;
class KORMathNxNFullMatrix;
class KORMathSetOfPointsND;
class KORMathSystemSolving;

// A square system of n equations F(x) = 0 in n unknowns. A subclass gives the values; the Jacobian
// (row i the derivatives of equation i) is numerical unless it gives it too, and a subclass with
// interval forms gives enclosures over boxes (EvalOnBox, announced by IsOption).
//
// Solve appends every root in a closed box: isolated roots each once (roots closer than 1e-9 x (axis
// width + 1) on every axis are one; a touching root stands for the points within 1e-5 x (axis width +
// 1) unless a proved simple root lies there), touching (double) roots and roots on the boundary
// included. It answers 0, or 10 when the roots form
// a continuum, of which at least one point is appended. With enclosures the box is searched by
// interval branch and bound (Krawczyk's operator; at most 100000 boxes, the samples taking over
// beyond), else from a grid of samples ("SamplingPoints" per axis; 12 for one unknown, 6 for two, 4
// for three, 3 for four, 2 beyond); "DiscretizationMethod" adds the
// samples to the interval search, "NoSingularityTreatment" and the light treatment make the search
// for touching roots and continua cheaper (see KORMathSystemXY). Appended roots are in increasing
// order of the first unknown, then the second ...
//
// The hooks are the system's: Solve and SolveSafeNewton evaluate through Eval, accept points through
// IsRoot and IsNull, and skip every box for which FindRootNearSingularity answers true. A system keeps
// its solver's workspace from call to call (nothing is allocated in the iterations): one thread at a
// time uses it, as with the cached equations.
class KORMathSystem
{
public:
  // Option bits (IsOption): point values and Jacobians are always served; 0x10 the enclosure of the
  // values over a box, 0x20 that of the Jacobian.
  static constexpr long OptionIntervalValue = 0x10;
  static constexpr long OptionIntervalJacobian = 0x20;

  explicit KORMathSystem(long iDimension);
  KORMathSystem(const KORMathSystem& iOther);
  KORMathSystem& operator=(const KORMathSystem& iOther);
  virtual ~KORMathSystem();

  long GetDimension() const { return _dimension; }

  // Every root in the box, appended to ioRoots (of the system's dimension). A box or set of another
  // dimension, or an unbounded box, raises KORMathInputError; an empty box has no root.
  virtual KORMathDiagnostic Solve(const KORMathIntervalND& iBox, KORMathSetOfPointsND& ioRoots,
                                  const KORMathAttrList* iOptions = nullptr);
  // Newton's iteration from ioX, kept inside the box: each step is shortened to stay in it (a step
  // that can only leave it is refused), damped by a line search on the scaled residual, and replaced
  // by a Levenberg-Marquardt step where the Jacobian is near-singular. True when it converged: IsRoot
  // holds and the last step is below iTolerances (one per unknown; by default 1e-12 x (|x| + box
  // width)), or IsRoot holds where no step makes progress any more; ioX is the last point either way.
  // At most iMaxIterations iterations (50 when 0). iOptions bit 1: plain steps, no line search.
  // oTrouble, when given, is set to 1 when the Jacobian at the end has a reciprocal condition below
  // 1e-12 (scaled), or when the end lies on the box boundary after a shortened step; else 0.
  virtual bool SolveSafeNewton(const KORMathIntervalND& iBox, double* ioX, const double* iTolerances = nullptr,
                               long iMaxIterations = 0, long iOptions = 0, long* oTrouble = nullptr);

  // Values, with the Jacobian when oJacobian is not null (resized to n x n when needed). By default
  // Eval(x, F) then EvalJacobian.
  virtual void Eval(const double* iX, double* oF, KORMathNxNFullMatrix* oJacobian) const;
  virtual void Eval(const double* iX, double* oF) const = 0;
  // By default central differences of Eval(x, F).
  virtual void EvalJacobian(const double* iX, KORMathNxNFullMatrix* oJacobian) const;
  // oNorm := |F|^2. IsRoot ends Newton's iteration, IsNull accepts a point where the iteration could
  // not converge. Both by default: every |F_i| at most 1e-10 x the change of F_i when each unknown
  // moves by its own size plus one (the Jacobian is evaluated when not given).
  virtual bool IsRoot(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const;
  virtual bool IsNull(const double* iX, const double* iF, double& oNorm, const KORMathNxNFullMatrix* iJacobian) const;
  // True when the box cannot hold a root: the box is discarded. False by default.
  virtual bool FindRootNearSingularity(const KORMathIntervalND& iBox) const;

  virtual int IsAKindOf(const char* iClassName) const;
  virtual const char* IsA() const;
  // True when the system serves every evaluation of the mask (a subset test).
  virtual int IsOption(long iMask) const;
  // Enclosures over the box of the n values and, when oJacobian is not null, of the n x n Jacobian
  // (row by row). By default the whole line.
  virtual void EvalOnBox(const KORMathIntervalND& iBox, KORMathInterval* oF, KORMathInterval* oJacobian) const;

  // One Newton step oNext := iX - J^-1 F(iX): 0, or 5 when the Jacobian is singular (oNext := iX).
  long NewtonStep(const double* iX, double* oNext) const;
  // Shortens the step of a Newton iteration x := iX - ioStep so that the point stays in the box: 0
  // when the step is refused (it could only leave the box), 1 when whole, 2 when shortened.
  int SafeNewtonStep(const KORMathIntervalND& iBox, const double* iX, double* ioStep) const;

protected:
  // Values and Jacobians at the nodes of a grid over the box (iCounts nodes per axis, the last on
  // the high end, the first axis slowest): F of node k at k n, its Jacobian at k n^2. False (the
  // default) when the system has no faster way than node by node.
  virtual bool EvalOnGrid(const KORMathIntervalND& iBox, const long* iCounts, double* oF, double* oJacobian) const;

private:
  friend class KORMathSystemModel;
  KORMathSystemSolving& Solving();

  long _dimension;
  std::unique_ptr<KORMathSystemSolving> _solving;
};

#endif
