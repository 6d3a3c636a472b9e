#ifndef KORSquareSolver_h
#define KORSquareSolver_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

#include <cstddef>
#include <memory_resource>
#include <vector>

class KORMathAttrList;
class KORMathSetOfPointsND;
class KORSquareSystemModel;

// Every root of a square system in a closed box, and the safe Newton iteration, for the system
// classes (KORMathSystem, KORMathSystemXY, KORMathSystemXYs, KORMathSystem3x3s).
//
// With enclosures of the values and of the Jacobian, the box is searched by branch and bound: a box
// whose value enclosure misses zero, or whose Krawczyk image misses it, holds no root; a Krawczyk
// image inside the box with a contracting preconditioned Jacobian proves one root, which Newton's
// iteration then finds; boxes that stay undecided are halved down to the minimal widths, 1e-10 x
// (axis width + 1), where a Newton search from the box (ResolveTinyBox) settles them. Without
// enclosures (or with "DiscretizationMethod") a grid of samples gives the candidate cells, each
// searched by Newton's iteration from its best node.
//
// Roots found are classified: regular when proved alone in a box around them (a contracting
// Krawczyk operator, and the point's Newton step, bounded with the enclosure of F, small against the
// box: no later box inside it is searched), else touching when the Jacobian has a reciprocal
// condition below 1e-6 (rows scaled at the point, or by their size over the domain). Two roots closer
// than 1e-9 x (axis width + 1) on every axis are one; a touching root is one with the roots within
// 1e-5 x (axis width + 1) (about the square root of the residual tolerance: closer than that the
// residual cannot tell a touching point from two crossings), except that a regular root found there
// shadows it. The box around a touching root is searched for regular roots from its corners, then
// no longer searched. At a touching root the continuation test steps 1% of the box along the
// Jacobian's null direction and solves on the hyperplane across it: a root there means a continuum
// (diagnostic 10), which also follows from three touching roots in a chain (each within 4e-5 x (axis
// width + 1) of the next). The search stops at a continuum; the roots found so far stay, so that at
// least one point of it is given.
class KORSquareSolver
{
public:
  // Full: continuation test at every singular root. Light: at the first one only. None: at the
  // first one only, and minimal boxes are settled by Newton's iteration inside them only.
  enum class Treatment
  {
    Full,
    Light,
    None
  };
  // Outcome of one Krawczyk step on a box: no root; exactly one root; at most one root (the box
  // contracted); nothing decided (the box may have contracted).
  enum class BoxOutcome
  {
    Empty,
    Unique,
    AtMostOne,
    Undecided
  };

  explicit KORSquareSolver(KORSquareSystemModel& iModel);
  KORSquareSolver(const KORSquareSolver&) = delete;
  KORSquareSolver& operator=(const KORSquareSolver&) = delete;

  KORSquareSystemModel& Model() { return _model; }
  long Dimension() const { return _n; }

  // A new search on the domain: roots and state cleared, options back to their defaults (iDefault
  // samples per axis, sampling only without enclosures, full treatment).
  void Start(const KORMathInterval* iDomain, long iDefaultSamples);
  // Options: the samples per axis from the integer options named (one name per axis, or a single
  // name for every axis), "DiscretizationMethod", "NoSingularityTreatment" and the light treatment.
  void ReadOptions(const KORMathAttrList* iOptions, const char* const* iSampleNames, long iNameCount);

  // The whole search; 0, or 10 when the roots form a continuum.
  KORMathDiagnostic Run();

  // Newton's iteration kept in the box: steps clipped by KORSafeNewtonStep, damped by a line search on the
  // scaled residual (unless iDamped is false), Levenberg-Marquardt steps where the Jacobian is
  // near-singular. Converged when the system's root test holds and the last step was below
  // iTolerances (or 1e-12 x (|x| + box width) per unknown), or when the root test holds where the
  // iteration cannot progress any more. oTrouble (when given) is set to 1 when the Jacobian at the
  // end has a reciprocal condition below 1e-12, or when the point ends on the box boundary after a
  // clipped step; else 0. At most iMaxIterations iterations (50 when not positive).
  bool Newton(const KORMathInterval* iBox, double* ioX, long iMaxIterations, long* oTrouble,
              const double* iTolerances = nullptr, bool iDamped = true);

  // One Krawczyk step on the box, with the enclosure of the Jacobian over it; the box is replaced by
  // its intersection with the Krawczyk image.
  BoxOutcome IntervalStep(KORMathInterval* ioBox, const KORMathInterval* iJacobian);
  // Krawczyk steps until the box is settled: 1 a root was found (and stored), 0 none in the box,
  // 2 undecided (the box, contracted, must be split), -1 the search stopped.
  int IntervalNewton(KORMathInterval* ioBox);
  // Newton's iteration in the domain from the point, the root stored: 1, 0 none, -1 stopped.
  int NewtonAndStore(const double* iStart);
  // The default settlement of a minimal box: Newton's iteration in the domain from the best node of a
  // grid of the box (iCounts nodes per axis, 2 when null); 1 a root, 0 none, -1 stopped.
  int TinyBox(const KORMathInterval* iBox, const long* iCounts);
  // Records a root (iUniqueBox: a box where it is proved alone, or null): 1 new, 0 known or outside
  // the domain, -1 the search stopped (a continuum).
  int Store(const double* iX, const KORMathInterval* iUniqueBox);

  bool IsExcluded(const KORMathInterval* iBox) const;
  bool IsTiny(const KORMathInterval* iBox) const;
  // Counts one more box; false (and the search stopped) past the budget of 100000 boxes.
  bool CountBox();
  // After a search stopped by the budget (and not by a continuum), the search by samples.
  void SampleAfterBudget();
  bool IsStopped() const { return _stopped; }
  bool HasContinuum() const { return _continuum; }
  const KORMathInterval* Domain() const { return _domain.data(); }
  double MinimalWidth(long iAxis) const { return _minimal[iAxis]; }
  double MergeTolerance(long iAxis) const { return _merge[iAxis]; }
  Treatment GetTreatment() const { return _treatment; }

  // Whether two points are the same root: within the merge tolerance, or the singular radius when
  // iSingular.
  bool SameRoot(const double* iA, const double* iB, bool iSingular) const;
  // The points appended to the set from index iFirst on: duplicates (also those that system classes
  // appended themselves) removed, the rest in increasing order of the first coordinate, then the
  // second ...
  void Finish(KORMathSetOfPointsND& ioSet, long iFirst) const;

private:
  void SortPoints(std::vector<std::vector<double>>::iterator iBegin, std::vector<std::vector<double>>::iterator iEnd,
                  long iAxis) const;

private:
  void Sample();
  // Values and Jacobians at the nodes of the sample grid, into the grid workspace.
  void EvalSampleGrid(long iCount);
  double SampleCoordinate(long iAxis, long iIndex) const;
  long CornerNode(long iBase, long iCorner) const;
  // Whether a root found from a sample cell is the only one there: it lies in the cell and the
  // Jacobians at the cell's corners, preconditioned by the inverse Jacobian at the root, stay
  // within a contraction of the identity (the samples' stand-in for an enclosure of the Jacobian).
  bool IsAloneInCell(const double* iRoot, const KORMathInterval* iCell, long iBase);
  // The sample cell tested from its best node: Empty (no root), AtMostOne or Undecided.
  BoxOutcome SampledCellOutcome(const KORMathInterval* iCell, long iBase, long iBest);
  bool SampledKrawczyk(const double* iX, const double* iF, const double* iJacobian, const KORMathInterval* iCell,
                       long iBase, bool& oContracts);
  void Subdivide();
  void ProcessBox(KORMathInterval* ioBox);
  void Split(const KORMathInterval* iBox);
  bool IsSingularAt(const double* iX);
  // The box around a touching root is no longer searched, once searched for regular roots from its
  // corners.
  void ExcludeAroundSingular(long iRoot);
  // A box around a regular root where the root is proved alone (a contracting Krawczyk operator).
  bool Certify(const double* iX, KORMathInterval* oBox);
  bool ContinuationTest(const double* iX);
  bool ChainOfSingularRoots(long iRoot) const;
  double Merit(const double* iF) const;
  void NewtonDirection(const double* iF, const double* iJacobian, bool iLevenberg, double* oStep,
                       double& oCondition);
  // The scaled Jacobian of Newton's iteration into the matrix workspace.
  void ScaleForNewton(const double* iJacobian);
  // The size of each equation's derivatives over the domain (from the enclosure or the samples);
  // false when unknown.
  bool ReferenceRows();
  // Rows of the Jacobian times the scales of the unknowns, each row then of 1-norm 1.
  void ScaledJacobian(const double* iJacobian, const double* iScales, double* oScaled) const;

  KORSquareSystemModel& _model;
  long _n;
  // The workspace sized by the dimension at construction lives in the solver itself for small
  // systems: a solver made per call (safe Newton, marching) allocates nothing.
  template <class T>
  using Workspace = std::pmr::vector<T>;
  alignas(std::max_align_t) std::byte _arenaBytes[9216];
  std::pmr::monotonic_buffer_resource _arena{_arenaBytes, sizeof(_arenaBytes)};
  // Options.
  Workspace<long> _samples{&_arena};
  bool _alwaysSample = false;
  Treatment _treatment = Treatment::Full;
  // Domain and its tolerances.
  Workspace<KORMathInterval> _domain{&_arena};
  Workspace<double> _scale{&_arena};
  Workspace<double> _minimal{&_arena};
  Workspace<double> _merge{&_arena};
  Workspace<double> _singularRadius{&_arena};
  // State of a search.
  // Roots found, and their kinds.
  static constexpr char kRegular = 0;
  static constexpr char kSingular = 1;
  static constexpr char kShadowed = 2; // a touching root with a regular root near it: dropped
  std::vector<double> _roots;
  std::vector<char> _rootSingular;
  bool _probing = false;
  std::vector<KORMathInterval> _exclusions;
  Workspace<KORMathInterval> _stack{&_arena};
  long _boxes = 0;
  bool _stopped = false;
  bool _continuum = false;
  bool _continuationTried = false;
  // 0 not computed, 1 computed, 2 usable, 3 unusable.
  int _referenceState = 0;
  Workspace<double> _referenceRows{&_arena};
  // Workspace of Newton's iteration and of the root records.
  Workspace<double> _f{&_arena}, _jac{&_arena}, _fTrial{&_arena}, _jacTrial{&_arena}, _xTrial{&_arena};
  Workspace<double> _step{&_arena}, _rowScale{&_arena}, _newtonScale{&_arena}, _matrix{&_arena};
  Workspace<double> _vector{&_arena}, _work{&_arena};
  Workspace<long> _pivots{&_arena};
  Workspace<double> _stored{&_arena}, _certPoint{&_arena}, _certJacobian{&_arena};
  // Workspace of the interval steps.
  Workspace<KORMathInterval> _box{&_arena}, _boxF{&_arena}, _boxJ{&_arena}, _pointBox{&_arena};
  Workspace<KORMathInterval> _pointF{&_arena}, _krawczyk{&_arena}, _contraction{&_arena};
  Workspace<KORMathInterval> _certBox{&_arena}, _certF{&_arena}, _certJ{&_arena};
  Workspace<double> _middle{&_arena}, _precond{&_arena};
  // Workspace of the search by samples.
  Workspace<long> _gridStride{&_arena}, _gridIndex{&_arena};
  std::vector<double> _gridValues, _gridJacobians;
  Workspace<double> _gridSteps{&_arena}, _gridPoint{&_arena}, _gridReach{&_arena};
  Workspace<KORMathInterval> _gridCell{&_arena};
};

// Shortens a Newton step so that iX - step stays in the box of iDimension axes: components pushing
// out of a face the point is on are dropped, then the step is scaled down. 0 when nothing is left
// (refused), 1 when the step is whole, 2 when it was shortened.
int KORSafeNewtonStep(long iDimension, const KORMathInterval* iBox, const double* iX, double* ioStep);

#endif
