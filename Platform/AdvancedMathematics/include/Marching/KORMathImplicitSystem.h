#ifndef KORMathImplicitSystem_h
#define KORMathImplicitSystem_h

#include "KORMathDiagnostic.h"

#include <memory>
#include <vector>

class KORMathAttrList;
class KORMathInterval;
class KORMathIntervalND;
class KORMathMxNFullMatrix;
class KORMathSetOfPointsND;
class KORMathSetOfPointsNDWithVectors;
class KORMathSystemSpecialPoints;
class KORImplicitMarching;

// n - 1 equations F(x) = 0 in n unknowns: their solutions form curves, which Solve follows from a
// start point (marching). A subclass gives the values and, better, the (n - 1) x n Jacobian (row i the
// derivatives of equation i); the Jacobian, the Hessians and the constraint gradient are numerical
// otherwise.
//
// Marching is a predictor-corrector continuation: a step along the unit tangent (the null vector of
// the Jacobian), then Newton's iteration back onto the curve on the hyperplane across the tangent.
// The step follows the repartition option (deflection, smallest and largest step; by default 1e-3,
// 1e-6 and 0.1 x the box width): it shrinks where the chord would stray from the curve by more than
// the deflection or the tangent turns by more than 0.35 radian, and where the corrector fails or
// lands farther than half a step from the predicted point (a jump to another branch). Simple
// bifurcations are seen by the sign of det(J; T) changing between two points. With a
// KORMathAttrDecomposition (the unknowns of each support in a group) every group also keeps the turn,
// the deflection and the largest step in its own space, scaled by its share of the box (the largest
// width of its axes over the box width): a support whose parameters span little of the box is
// followed as finely as the others. A repartition's deflection, a distance in the unknowns, is not
// scaled: it holds in every group as given.
//
// End codes (values, not bits): 1 the march reached a face of the box (the last point lies on it);
// 2 the curve closed (the last point is the start again); 4 the step fell below the smallest; 8 the
// constraint c >= 0 would have been broken ("KORMathConstraintOption"; the last point has c = 0);
// 16 the march reached an end point of SetEndPoints (GetIndexEndPoint); 32 a singular point
// ("KORMathSingularity"; the last point is the singular point); 128 no curve from the start (outside
// the box, isolated or no step possible); 512 the march reached a face of the extended box of
// KORMathAttrMultipleDomain. Without "KORMathSingularity" the march goes straight through simple
// bifurcations. Without "KORMathNotInverse" a march whose first step leaves the box at once goes
// the other way. Values that are not finite raise KORMathInputError at the start and refuse the step
// elsewhere.
//
// The workspace is kept from call to call (the iterations allocate nothing but the points they
// append); one thread at a time uses a system.
class KORMathImplicitSystem
{
public:
  explicit KORMathImplicitSystem(long iDimension);
  KORMathImplicitSystem(const KORMathImplicitSystem& iOther);
  KORMathImplicitSystem& operator=(const KORMathImplicitSystem& iOther);
  virtual ~KORMathImplicitSystem();

  long GetDimension() const { return _dimension; }
  long GetNumberOfEquations() const { return _dimension - 1; }

  // Marches from iStart along iTangent (one way) into ioTrack, emptied first: the start, then the
  // points with their unit tangents. Returns the end code (also GetDiagnostic).
  virtual KORMathDiagnostic Solve(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                                  KORMathSetOfPointsNDWithVectors& ioTrack, const KORMathAttrList* iOptions = nullptr);
  // Marches both ways from the start and on every branch met at a singular point, each branch once:
  // the tracks are appended to ioSolutions. 0 when at least one track has two points, else 1.
  virtual KORMathDiagnostic CleverSolve(const KORMathIntervalND& iBox,
                                        std::vector<KORMathSetOfPointsNDWithVectors>& ioSolutions,
                                        const double* iStart, const double* iTangent,
                                        const KORMathAttrList* iOptions = nullptr);
  // Whether Solve is the plain march and the system keeps no state a march reads but the step: then a
  // march that turns round into the start of an earlier one of CleverSolve walks that one's track
  // again, which CleverSolve copies instead.
  virtual bool RetracesAlike() const { return false; }
  // One track through each start (Run: both ways), into new sets the caller owns and deletes. A
  // start lying on an earlier track of the call gives none; with vectors, the starts' vectors give
  // the first direction. ioTracks holds iStartCount entries, enough since a start gives at most one
  // track; oTrackCount receives the number filled, the entries after them are null. Returns 0.
  virtual KORMathDiagnostic SolveMultipleSolutions(const KORMathIntervalND& iBox, long& oTrackCount, long iStartCount,
                                                   const KORMathSetOfPointsND& iStarts,
                                                   KORMathSetOfPointsNDWithVectors** ioTracks,
                                                   const KORMathAttrList* iOptions = nullptr);
  // The same with a result array of ioCapacity entries that the call replaces by a larger one when
  // the starts need more room (its entries are outputs: none is kept). ioCount gives the number of
  // starts to march and receives the number of tracks.
  KORMathDiagnostic SolveMultipleSolutions(const KORMathIntervalND& iBox, long& ioCount, long& ioCapacity,
                                           const KORMathSetOfPointsND& iStarts,
                                           std::unique_ptr<KORMathSetOfPointsNDWithVectors*[]>& ioTracks,
                                           const KORMathAttrList* iOptions = nullptr);
  virtual KORMathDiagnostic GetDiagnostic() const;
  // The singular point between iFrom and the curve point one step iStep further along iTangent,
  // where det(J; T) changes sign: 0 and oPoint, or 1 when there is no sign change.
  virtual int SolveOnBifurcation(const KORMathIntervalND& iBox, const double* iFrom, const double* iTangent,
                                 double iStep, double* oPoint);
  // F(x) = 0 with N.x + c = 0 by Newton's iteration from ioX inside the box: 0 when solved, 1 when
  // not (ioX is then the last iterate), 2 for a null normal.
  virtual int SolveOnHyperPlane(const KORMathIntervalND& iBox, const double* iNormal, double iConstant, double* ioX);

  // Values, with the Jacobian when oJacobian is not null (resized to (n - 1) x n when needed).
  virtual void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const;
  virtual void Eval(const double* iX, double* oF) const = 0;
  // By default central differences of Eval(x, F).
  virtual void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const;
  // oNorm := |F|^2. By default every |F_i| at most 1e-10 x the change of F_i when each unknown moves
  // by its own size plus one.
  virtual bool IsNull(const double* iX, const double* iF, double& oNorm,
                      const KORMathMxNFullMatrix* iJacobian = nullptr) const;
  // Whether a row of the Jacobian (n values) is null: its norm at most KOREpsg.
  virtual bool IsTangentNull(const double* iRow) const;
  // oTangent := the unit null vector of the Jacobian, of a sign that stays along the curve: 0; 3 at a
  // singular point (the rows dependent, or a row small against its change near the point); 1 when
  // the values are not finite.
  virtual int EvalTangent(const double* iX, double* oTangent) const;
  // The constraint c(x) that "KORMathConstraintOption" keeps non-negative: 1 by default (none).
  virtual void EvalConstraint(const double* iX, double& oValue) const;
  virtual void EvalConstraint(const double* iX, double& oValue, double* oGradient) const;
  // By default central differences of EvalConstraint.
  virtual void EvalConstraintJacobian(const double* iX, double* oGradient) const;
  // Points where marching stops (code 16). The set is copied; an empty set removes them.
  virtual void SetEndPoints(const KORMathSetOfPointsND& iEndPoints);
  // Whether the point lies in the box and on the polyline of iPoints within twice the deflection of
  // the last march; oSegment receives the segment.
  virtual bool IsContaining(const KORMathIntervalND& iBox, const KORMathSetOfPointsND& iPoints, const double* iPoint,
                            long* oSegment = nullptr) const;
  // The length of the next step from iX along iTangent: by default the step value _step, which the
  // marching keeps between the smallest and the largest step.
  virtual double EvalStep(const double* iX, const double* iTangent);
  // Within 1e-9 x (1 + |x|) on every coordinate.
  virtual bool EqualPoints(const double* iX, const double* iY) const;
  // By default EvalTangent answers 3.
  virtual bool IsSingularPoint(const double* iX) const;
  // The test that ends Newton's iteration; by default that of IsNull.
  virtual bool IsRoot(const double* iX, const double* iF, double& oNorm,
                      const KORMathMxNFullMatrix* iJacobian = nullptr) const;
  // The n x n Hessian of each equation, one after the other (row major). By default central
  // differences of the Jacobian.
  virtual void EvalHessian(const double* iX, double* oHessians) const;
  // The system of the points where the supports are tangent (borrowed; null removes it). With one of
  // the system's dimension, SolveOnBifurcation and EvalSingularTangents move their point onto the
  // special point nearby, as does the marching at a singular stop, and the branch tangents come from
  // the supports' curvatures there.
  virtual void SetSingularSystem(KORMathSystemSpecialPoints* iSystem);
  // The unit tangent at iX closest in direction to iDirection: that of EvalTangent at a regular
  // point, the closer singular tangent at a singular one. 0, or the answer of EvalTangent.
  virtual int FindTangent(const double* iX, const double* iDirection, double* oTangent) const;
  // The track through one start of SolveMultipleSolutions: marched both ways and joined, in the
  // direction of iTangent. Returns the end code of the forward march.
  virtual KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                                KORMathSetOfPointsNDWithVectors& oTrack);
  // F(x) = 0 with c(x) = 0 from ioX inside the box: 0 when solved, else 1.
  virtual int SolveOnConstraint(const KORMathIntervalND& iBox, double* ioX);
  // The box a march may go through: the extended box of the multiple-domain option when one is
  // given, else the box unchanged.
  virtual void ExpandDomain(KORMathIntervalND& ioBox, const KORMathAttrList* iOptions) const;

  virtual int IsAKindOf(const char* iClassName) const;
  virtual const char* IsA() const;

  // The up to two branch tangents through a singular point (oTangents holds 2 n values): 0, or 1
  // when the point is not a simple bifurcation (oCount 0). At a point IsSingularPoint calls singular
  // and near a special point of the singular system, those of the special point; else the tangent
  // of a regular point, or the branches from the Hessians at the point.
  int EvalSingularTangents(const double* iX, long& oCount, double* oTangents) const;
  // The index in the end points of the one the last march stopped on, -1 when none.
  long GetIndexEndPoint() const { return _endPointIndex; }
  // The end codes of track iTrack of the last SolveMultipleSolutions at its start and at its end.
  void GetStartEndDiagnosticsOfSol(long iTrack, KORMathDiagnostic& oStart, KORMathDiagnostic& oEnd) const;
  double GetStep() const { return _step; }
  // Leaves the deflection IsContaining reads as a march of deflection iDeflection leaves it: for a
  // caller that places a march's points on a curve it knows, without marching.
  void SetMarchedDeflection(double iDeflection);
  // Whether a track already leaves iPoint along iDirection (from its first point, or back from its last one): the test
  // the marching makes before it marches a branch.
  bool TrackLeavesAlong(const KORMathSetOfPointsNDWithVectors& iTrack, const double* iPoint,
                        const double* iDirection) const;

protected:
  // The step of the marching in progress.
  double _step = 0.0;

private:
  friend class KORImplicitMarching;
  KORImplicitMarching& Marching() const;
  // Moves ioX onto the special point of the singular system near it (within a small box about ioX,
  // and within the n intervals of iBox when given), when that point lies on the curves (IsNull): true
  // then.
  bool LocateSpecialPoint(const KORMathInterval* iBox, double* ioX) const;

  long _dimension;
  KORMathDiagnostic _diagnostic = 0;
  long _endPointIndex = -1;
  std::vector<double> _endPoints;
  std::vector<KORMathDiagnostic> _trackCodes;
  KORMathDiagnostic _runStartCode = 0;
  const KORMathAttrList* _runOptions = nullptr;
  KORMathSystemSpecialPoints* _singularSystem = nullptr;
  mutable std::unique_ptr<KORImplicitMarching> _marching;
};

#endif
