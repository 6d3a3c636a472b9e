#ifndef KORMathSystemXY_h
#define KORMathSystemXY_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval2D.h"

#include <memory>

class KORMathAttrExclusion2D;
class KORMathAttrList;
class KORMathIntervalND;
class KORMathSetOfPointsND;
class KORMathSystemXYSolving;
class KORSquareSolver;

// Two equations f(x, y) = 0, g(x, y) = 0 in two unknowns. A subclass gives the values of f and g;
// the partial derivatives it does not give are numerical (central differences), each order from the
// order below. A subclass with interval forms gives the enclosures of f, g and their first partials
// over rectangles and announces them by IsOption(0x30).
//
// Solve appends every root (x, y) in a closed rectangle, as KORMathSystem::Solve does: isolated roots
// each once, touching roots and roots on the boundary included, 0, or 10 when the roots form a
// continuum (at least one of its points appended). Options:
// - "SamplingPointsX", "SamplingPointsY" (integers, 6 when absent): the grid of samples, which is the
//   search itself for a system without interval forms;
// - "DiscretizationMethod": the grid of samples also starts the interval search;
// - "NoSingularityTreatment": the continuation test is made at the first touching root only (the
//   others are told from a continuum by the chain of three touching roots), and the rectangles that
//   reach the minimal width are settled by Newton's iteration inside them only;
// - AttrSystemLightSingularityTreatment: the continuation test at the first touching root only;
// - a KORMathAttrExclusion2D: no rectangle inside its box is searched.
// The search calls the overridable steps: IsNull accepts points, AddSolution records each root,
// DSolve settles the rectangles of minimal width (1e-10 x (width + 1)), SafeNewton is every Newton
// iteration. Like KORMathSystem, a system keeps its solver's workspace: one thread at a time uses it.
class KORMathSystemXY
{
public:
  // Option bits: 1 the values, 2 the first partials, 4 the second; 0x10, 0x20, 0x40 their interval
  // forms.
  static constexpr long OptionValue = 0x1;
  static constexpr long OptionFirstDeriv = 0x2;
  static constexpr long OptionSecondDeriv = 0x4;
  static constexpr long OptionIntervalValue = 0x10;
  static constexpr long OptionIntervalFirstDeriv = 0x20;
  static constexpr long OptionIntervalSecondDeriv = 0x40;

  KORMathSystemXY();
  KORMathSystemXY(const KORMathSystemXY& iOther);
  KORMathSystemXY& operator=(const KORMathSystemXY& iOther);
  virtual ~KORMathSystemXY();

  virtual int IsAKindOf(const char* iClassName) const;
  // True when the system serves every evaluation of the mask (a subset test): by default the point
  // forms only.
  virtual int IsOption(long iMask) const;
  virtual const char* IsA() const;

  // Grid form over the two first axes of iBox with iCounts[0] x iCounts[1] nodes (the last on the high
  // end, only the low end for a count of 1): what iMask asks (bits 1, 2, 4) for node (i, j) at index
  // i x iCounts[1] + j. By default node by node.
  virtual void EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx,
                     double* oFy, double* oFxx, double* oFxy, double* oFyy) const;
  // Point form: bit 1 the value, 2 both first partials, 4 the three second partials; outputs whose bit
  // is clear, or null, are left alone.
  virtual void EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                     double* oFxx, double* oFxy, double* oFyy) const;
  virtual double EvalF(const double& iX, const double& iY) const = 0;
  virtual void EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oG, double* oGx,
                     double* oGy, double* oGxx, double* oGxy, double* oGyy) const;
  virtual void EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy,
                     double* oGxx, double* oGxy, double* oGyy) const;
  virtual double EvalG(const double& iX, const double& iY) const = 0;
  virtual double EvalFirstDerivFX(const double& iX, const double& iY) const;
  virtual double EvalFirstDerivFY(const double& iX, const double& iY) const;
  virtual double EvalFirstDerivGX(const double& iX, const double& iY) const;
  virtual double EvalFirstDerivGY(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivFX2(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivFXY(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivFY2(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivGX2(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivGXY(const double& iX, const double& iY) const;
  virtual double EvalSecondDerivGY2(const double& iX, const double& iY) const;

  // Every root in the rectangle appended to ioRoots (of dimension 2): 0, or 10 for a continuum. A set
  // or box of another dimension, or an unbounded box, raises KORMathInputError.
  virtual KORMathDiagnostic Solve(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots,
                                  const KORMathAttrList* iOptions = nullptr);
  KORMathDiagnostic Solve(const KORMathIntervalND& iBox, KORMathSetOfPointsND& ioRoots,
                          const KORMathAttrList* iOptions = nullptr);
  // Newton's iteration from ioX = (x, y) kept in the rectangle, through SafeNewton; the contract of
  // KORMathSystem::SolveSafeNewton.
  virtual bool SolveSafeNewton(const KORMathInterval2D& iBox, double* ioX, const double* iTolerances = nullptr,
                               long iMaxIterations = 0, long iOptions = 0, long* oTrouble = nullptr);
  bool SolveSafeNewton(const KORMathIntervalND& iBox, double* ioX, const double* iTolerances = nullptr,
                       long iMaxIterations = 0, long iOptions = 0, long* oTrouble = nullptr);
  // True when the rectangle provably holds no root, nor a point the default root test would take for
  // one: on each rectangle of its subdivision into quarters down to iDepth levels, the enclosure of f
  // or of g stays off 0 by more than that test's tolerance. False without interval forms; no
  // allocation, up to 4^iDepth pairs of enclosures.
  bool ExcludesRoots(const KORMathInterval2D& iBox, int iDepth) const;
  // Whether (f, g) = iF at iX = (x, y) is a root; oNorm := f^2 + g^2. iJacobian (fx, fy, gx, gy) may be
  // null. By default the scaled residual test of KORMathSystem::IsNull.
  virtual bool IsNull(const double* iX, const double* iF, double& oNorm, const double* iJacobian) const;

  // Interval forms over [iX] x [iY]: bit 0x10 (or 1) the value, 0x20 (or 2) both first partials. By
  // default the whole line, which IsOption reports.
  virtual void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                     KORMathInterval* oFx, KORMathInterval* oFy) const;
  virtual void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
                     KORMathInterval* oGx, KORMathInterval* oGy) const;

protected:
  // Records a root of the solve in progress: appended unless a root of this solve lies within the
  // merge tolerance; 1 when appended, 0 otherwise (and outside a solve).
  virtual int AddSolution(const double& iX, const double& iY);
  // Settles a rectangle of minimal width during a solve: Newton's iteration in the whole domain from
  // the best node of an iCountX x iCountY grid of it, the root recorded. 1 a root, 0 none, -1 the
  // search must stop (a continuum was found).
  virtual long DSolve(double iX0, double iX1, double iY0, double iY1, long iCountX, long iCountY);
  // The Newton iteration of SolveSafeNewton and of the search.
  virtual bool SafeNewton(const KORMathInterval2D& iBox, double* ioX, const double* iTolerances, long iMaxIterations,
                          long iOptions, long* oTrouble);
  // Shortens the step of x := iX - ioStep to stay in the rectangle: 0 refused, 1 whole, 2 shortened.
  int SafeNewtonStep(const KORMathInterval2D& iBox, const double* iX, double* ioStep) const;
  // The values f and g at a point.
  void EvalFG(const double& iX, const double& iY, double& oF, double& oG) const;

  // The state of the solve in progress (none outside a solve): the solution set, the whole domain,
  // the exclusion attribute (null when absent), the minimal widths, the solver.
  KORMathSetOfPointsND* GetSolutions() const { return _solutions; }
  const KORMathInterval2D& GetDomain() const { return _domain; }
  const KORMathAttrExclusion2D* GetExclusion() const { return _exclusion; }
  double GetMinimalWidthX() const { return _minimalWidthX; }
  double GetMinimalWidthY() const { return _minimalWidthY; }
  KORSquareSolver* GetSolver() const { return _solver; }

  // A solve in progress for its lifetime: opened on the rectangle and the set (options read), then
  // closed with the roots appended cleaned (duplicates out, increasing order). Nothing is opened for
  // an empty rectangle. Solve runs the search inside one; a class with its own search does the same.
  class SolveScope
  {
  public:
    SolveScope(KORMathSystemXY& ioSystem, const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots,
               const KORMathAttrList* iOptions);
    SolveScope(const SolveScope&) = delete;
    SolveScope& operator=(const SolveScope&) = delete;
    ~SolveScope();
    bool IsOpen() const { return _open; }

  private:
    KORMathSystemXY& _system;
    bool _open;
  };

private:
  friend class KORMathSystemXYModel;
  KORMathSystemXYSolving& Solving();

  std::unique_ptr<KORMathSystemXYSolving> _solving;
  KORMathSetOfPointsND* _solutions = nullptr;
  long _firstSolution = 0;
  KORMathInterval2D _domain;
  const KORMathAttrExclusion2D* _exclusion = nullptr;
  double _minimalWidthX = 0.0;
  double _minimalWidthY = 0.0;
  KORSquareSolver* _solver = nullptr;
};

#endif
