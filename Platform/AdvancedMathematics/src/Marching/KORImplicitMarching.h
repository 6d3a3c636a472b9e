#ifndef KORImplicitMarching_h
#define KORImplicitMarching_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathMxNFullMatrix.h"
#include "Systems/KORSquareSolver.h"
#include "Systems/KORSquareSystemModel.h"

#include <array>
#include <vector>

class KORMathAttrList;
class KORMathImplicitSystem;
class KORMathSetOfPointsNDWithVectors;

// The square system of Newton's iterations on a curve of an implicit system: its n - 1 equations and
// one more, a hyperplane N.x + c = 0 or the constraint c(x) = 0.
class KORImplicitAugmentedModel : public KORSquareSystemModel
{
public:
  explicit KORImplicitAugmentedModel(const KORMathImplicitSystem& iSystem);

  void SetHyperPlane(const double* iNormal, double iConstant);
  void SetConstraint() { _onConstraint = true; }

  void Eval(const double* iX, double* oF, double* oJacobian) override;
  bool HasEnclosures() override { return false; }
  void EvalOnBox(const KORMathInterval* iBox, KORMathInterval* oF, KORMathInterval* oJacobian) override;
  bool IsRoot(const double* iX, const double* iF, const double* iJacobian) override;
  bool IsNull(const double* iX, const double* iF, const double* iJacobian) override;
  int AppendRoot(const double*) override { return 0; }

  // The Jacobian of the system at the last point evaluated, when it is iX.
  const KORMathMxNFullMatrix* JacobianAt(const double* iX) const;

private:
  bool LastRowNull(const double* iX, const double* iF, const double* iJacobian) const;

  const KORMathImplicitSystem& _system;
  KORMathMxNFullMatrix _jacobian;
  std::vector<double> _normal, _lastX;
  double _constant = 0.0;
  bool _onConstraint = false;
};

// The options of a march, read once.
struct KORMarchingOptions
{
  static constexpr long kMaxGroups = 8;

  double deflection = 0.0;
  double minStep = 0.0;
  double maxStep = 0.0;
  bool stopAtSingular = false;
  bool notInverse = false;
  bool constraint = false;
  KORMathDiagnostic exitCode = 1;
  // The groups of unknowns of a decomposition (none: 0), each with its size and its share of the box
  // (the largest width of its axes over that of the box).
  long groups = 0;
  std::array<long, kMaxGroups> groupSizes{};
  std::array<double, kMaxGroups> groupShares{};
  // Whether a group's deflection is scaled by its share, as its largest step always is: the default
  // deflection is a fraction of the box width, and so of each group's own; a repartition's is a distance
  // in the unknowns, which holds in every group as it is (else a group beside a far wider one, an
  // unbounded plane's, would be marched in needlessly tiny steps).
  bool scaledDeflection = true;
};

// The workspace of an implicit system (allocated once) and its marching.
class KORImplicitMarching
{
public:
  explicit KORImplicitMarching(KORMathImplicitSystem& ioSystem);

  static KORMarchingOptions ReadOptions(const KORMathIntervalND& iBox, const KORMathAttrList* iOptions);

  KORMathDiagnostic March(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                          KORMathSetOfPointsNDWithVectors& ioTrack, const KORMathAttrList* iOptions);

  // Newton's iteration on the hyperplane (or the constraint) inside the box; true when it converged.
  bool SolveOnHyperPlane(const KORMathInterval* iBox, const double* iNormal, double iConstant, double* ioX,
                         long iIterations);
  bool SolveOnConstraint(const KORMathInterval* iBox, double* ioX);
  // oG := the cofactor vector of the Jacobian rows scaled to unit length (det(J; T) = +-G.T): its norm,
  // the volume spanned by the unit rows, 0 when a row vanishes.
  double NullVector(const KORMathMxNFullMatrix& iJacobian, double* oG);
  // The Jacobian at iX through the model's cache or a new evaluation; null when not finite.
  const KORMathMxNFullMatrix* JacobianAt(const double* iX);
  // Whether a row of the Jacobian is small against the change of the row near the point.
  bool HasVanishingRow(const double* iX, const KORMathMxNFullMatrix& iJacobian);
  // The point of the curve one step iStep from iFrom along iTangent, on the hyperplane across the
  // tangent: true when Newton's iteration converged within half a step of the predicted point.
  bool Correct(const double* iFrom, const double* iTangent, double iStep, double* oPoint);
  // The sign of det(J; T) at the point, 0 when it cannot be told.
  int Orientation(const double* iX, const double* iTangent);

  // The singular point between iFrom and the curve point one step further (SolveOnBifurcation).
  bool LocateBifurcation(const KORMathIntervalND& iBox, const double* iFrom, const double* iTangent, double iStep,
                         double* oPoint);

  std::vector<KORMathInterval>& Box() { return _box; }
  double deflection = 0.0;

  // What the step loop of a march starts from. The loop is a function of this state (the box and the
  // options aside): two loops begun from states equal bit for bit walk equal tracks, unless the first
  // turned round at its first point, which the second, already turned, would not do.
  struct LoopStart
  {
    std::vector<double> x, t;
    int sign = 0;
    double step = 0.0;
    double constraintValue = 0.0;
    bool turned = false;
    bool SameState(const LoopStart& iOther) const;
  };
  // The start of the latest march's loop.
  const LoopStart& LastStart() const { return _loopStart; }
  // Marches that turn round at their first point into the start of one of iStarts (same box and
  // options) stop there: RetracedStart() gives its index, -1 for a march walked to its end.
  void WatchRetrace(const std::vector<LoopStart>* iStarts) { _watched = iStarts; }
  long RetracedStart() const { return _retraced; }

  // The branch tangents of singular points kept while on: a march's singular stop and the CleverSolve
  // around it ask for the same point's branches, each time through a search of the special point.
  // Only a system whose equations stay as they are (RetracesAlike) turns it on, for one CleverSolve.
  void KeepSingularTangents(bool iOn);
  bool RecallSingularTangents(const double* iX, long& oCount, double* oTangents) const;
  void StoreSingularTangents(const double* iX, long iCount, const double* iTangents);
  // The branch tangents of KORMathImplicitSystem::EvalSingularTangents, computed.
  int ComputeSingularTangents(const double* iX, long& oCount, double* oTangents) const;

private:
  KORMathDiagnostic MarchSteps(const KORMathIntervalND& iWorkBox, const KORMarchingOptions& iOptions,
                               KORMathSetOfPointsNDWithVectors& ioTrack, bool iSingularStart);
  // The groups' control of a step from iFrom to iTo (tangents iTangent, iNewTangent): false when a
  // group turns or strays too much; ioNext is lowered to the longest next step the groups allow.
  bool GroupsAccept(const KORMarchingOptions& iOptions, const double* iFrom, const double* iTo,
                    const double* iTangent, const double* iNewTangent, double iStep, double& ioNext) const;
  bool Bifurcation(const double* iFrom, const double* iTangent, double iStep, int iSign, double* oPoint);
  // The walk of Bifurcation along the branch of iFrom by halving steps up to its change of orientation:
  // oPoint the last point before it (true when the walk moved), oChange the shortest step that met the
  // change (0: none did).
  bool WalkToOrientationChange(const double* iFrom, const double* iTangent, double iStep, int iSign, double* oPoint,
                               double& oChange);
  // Whether the orientation changes on the branch of iFrom within iStep, at a singular point; otherwise
  // a step with a changed orientation landed on a neighbouring branch run the other way. oPoint: the
  // walk's last point before the change, oMoved: whether the walk moved.
  bool ChangesOnBranch(const double* iFrom, const double* iTangent, double iStep, int iSign, double* oPoint,
                       bool& oMoved);
  void RecordLoopStart(LoopStart& oState, const double* iX, const double* iT, int iSign,
                       double iConstraintValue) const;
  // The index of the watched start this turned march now stands on, -1 for none.
  long RetracedIndex(const double* iX, const double* iT, int iSign, double iConstraintValue);
  // The corrector's box: the box widened by iMargin on every side.
  void SetBoxes(const KORMathIntervalND& iBox, double iMargin);
  bool ConstraintCrossing(const double* iFrom, double iFromValue, const double* iTo, double iToValue, double* oPoint);
  bool BoxExit(const KORMathIntervalND& iBox, const double* iFrom, const double* iTo, double iStep, double* oPoint);
  long EndPointOnSegment(const double* iFrom, const double* iTo, double iTolerance);
  // The unit tangent at iX oriented along iReference (0 when there is none); false at a singular point.
  bool OrientedTangent(const double* iX, const double* iReference, double* oTangent);

  KORMathImplicitSystem& _system;
  long _n;
  KORImplicitAugmentedModel _model;
  KORSquareSolver _solver;
  std::vector<KORMathInterval> _box, _correctorBox;
  std::vector<double> _normal, _g, _minor, _x, _y, _t, _tNew, _start, _startTangent, _point, _point2, _branchTangent,
    _f, _hessian, _predicted, _foot, _residual, _square;
  std::vector<long> _pivots;
  // Whether each end point is the march's start (-1: not compared yet). Both stay fixed during a
  // march, and the comparison may evaluate the system, so it is made once per march.
  std::vector<signed char> _endPointIsStart;
  KORMathMxNFullMatrix _jacobian;
  LoopStart _loopStart, _turnedState;
  // Per kept point: its n coordinates, its count, then 2 n tangent values.
  static constexpr long kKeptSingular = 8;
  bool _keepSingular = false;
  long _keptSingular = 0;
  std::vector<double> _singularTangents;
  const std::vector<LoopStart>* _watched = nullptr;
  long _retraced = -1;
};

#endif
