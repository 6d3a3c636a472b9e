#ifndef KORInterproxSurOne_h
#define KORInterproxSurOne_h

#include "KORInterproxSur.h"
#include "KORMathDirection.h"
#include "KORMathNxNFullSymMatrix.h"

#include <memory>
#include <optional>
#include <vector>

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORFrFSolveur;
class KORNurbsSurface;

// The interpolation-approximation of one NURBS surface: the points are parameterised and the arcs
// holding too few of them merged once, at construction; every Run solves again from the merged form
// and writes the surface back with its knots and degrees restored.
class KORInterproxSurOne : public KORInterproxSur
{
public:
  // iContinuities: sides 0 to 3 (null for all 0); iDirection (may be null) is copied.
  KORInterproxSurOne(KORGeoFactory* iFactory, KORNurbsSurface* iSurface, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfVectors* iVectors, double iTension, double iCurvature, double iTolerance,
                     const long* iContinuities, const KORMathDirection* iDirection);
  ~KORInterproxSurOne() override;
  KORInterproxSurOne(const KORInterproxSurOne&) = delete;
  KORInterproxSurOne& operator=(const KORInterproxSurOne&) = delete;

  void Run() override;
  void SetTensionParameter(double iTension) override;
  void SetCurvatureParameter(double iCurvature) override;
  void SetApproachTolerance(double iTolerance) override;
  // New side continuities (sides 0 to 3): the solver is built again on them.
  void SetContinuity(const int* iContinuities) override;

  // Holds a side (0 to 3) at a copy of the target's control points at the next Run.
  void SetTargetBoundary(long iSide, KORFrFNurbsMultiForm& iTarget, long iContinuity);
  KORNurbsSurface* GetNurbsSurface() const { return _surface; }
  long GetNumberOfKeptPoints() const { return static_cast<long>(_u.size()); }

private:
  void CopyPoints(const KORMathSetOfPointsND& iPoints);
  // Closest points, or projections along the direction; points without a solution are dropped.
  void CalculDistPara();
  void CalculProjPara();
  void KeepPoint(long iIndex, double iDistance, double iU, double iV);
  // Merges the arcs of a direction (1 u, 2 v) holding fewer than iRequired points; iLowerDegree brings
  // the degree of that direction down to 3.
  void MergeArcs(long iDirection, long iRequired, bool iLowerDegree);
  void BuildNormalSystem();
  void BuildSolver();
  // The distance term, weighted (1 until an approach tolerance is set), handed to the solver.
  void GiveDistanceTerm();
  long FreeU() const;
  long FreeV() const;
  bool AllContinuitiesZero() const;

  KORGeoFactory* _factory;
  KORNurbsSurface* _surface;
  std::unique_ptr<KORFrFNurbsBipar> _form;
  std::unique_ptr<KORFrFSolveur> _solver;
  double _tension, _curvature, _tolerance;
  double _weight = 1.0;
  long _continuity[4] = {0, 0, 0, 0};
  std::optional<KORMathDirection> _direction;
  std::vector<double> _xyz;
  std::vector<double> _u, _v, _distances;
  std::vector<long> _indices;
  long _initialDegreeU = 0, _initialDegreeV = 0;
  KORMathNxNFullSymMatrix _gram;
  std::vector<double> _rightHandSides;
  bool _hasTarget[4] = {false, false, false, false};
  std::unique_ptr<KORFrFNurbsMultiForm> _targets[4];
  std::vector<double> _removedU, _removedV;
};

#endif
