#ifndef KORInterproxCrvOne_h
#define KORInterproxCrvOne_h

#include "KORInterproxCrv.h"
#include "KORMathNxNFullSymMatrix.h"

#include <memory>
#include <vector>

class KORFrFNurbsMultiForm;
class KORFrFSolveur;
class KORNurbsCurve;

// The interpolation-approximation of one NURBS curve: the points are projected and the knots adapted
// once, at construction; every Run solves again from the adapted form and refills the curve.
class KORInterproxCrvOne : public KORInterproxCrv
{
public:
  KORInterproxCrvOne(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, const KORMathSetOfPointsND* iPoints,
                     const KORMathSetOfVectors* iVectors, double iTension, double iCurvature, double iTolerance,
                     const int* iEnds);
  ~KORInterproxCrvOne() override;
  KORInterproxCrvOne(const KORInterproxCrvOne&) = delete;
  KORInterproxCrvOne& operator=(const KORInterproxCrvOne&) = delete;

  void Run() override;
  void SetTensionParameter(double iTension) override;
  void SetCurvatureParameter(double iCurvature) override;
  void SetApproachTolerance(double iTolerance) override;

private:
  // Parameters and distances of the points on the curve, sorted, near duplicates dropped.
  void ProjectPoints();
  // Merges the arcs holding too few points; the removed knots are kept for Run.
  void AdaptKnots();
  void BuildNormalSystem();
  // The distance term, weighted by iFactor, handed to the solver.
  void GiveDistanceTerm(double iFactor);

  KORGeoFactory* _factory;
  KORNurbsCurve* _curve;
  const KORMathSetOfPointsND* _points;
  double _length = 0.0;
  std::unique_ptr<KORFrFNurbsMultiForm> _form;
  std::unique_ptr<KORFrFSolveur> _solver;
  double _tension, _curvature, _tolerance;
  long _fixed[2] = {0, 0};
  long _poleCount = 0, _degree = 0;
  std::vector<double> _parameters, _distances, _weights;
  std::vector<long> _indices;
  std::vector<double> _removedKnots;
  KORMathNxNFullSymMatrix _normal;
  std::vector<double> _rightHandSides;
};

#endif
