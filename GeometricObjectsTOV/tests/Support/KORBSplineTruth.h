#ifndef KORBSplineTruth_h
#define KORBSplineTruth_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

// Reference evaluation of B-spline and NURBS curves for the tests, by de Boor's algorithm on the
// flattened knot sequence and by derivative control polygons, independent of the modeler's knot
// vector and functions.
class KORBSplineTruth
{
public:
  // Distinct knots with their multiplicities (clamped ends), poles of any dimension.
  KORBSplineTruth(int iDegree, const std::vector<double>& iKnots, const std::vector<int>& iMultiplicities,
                  std::vector<std::vector<double>> iPoles);
  // A 3D curve, rational when weights are given: poles kept as (w x, w y, w z, w).
  static KORBSplineTruth Nurbs(int iDegree, const std::vector<double>& iKnots, const std::vector<int>& iMultiplicities,
                               const std::vector<KORMathPoint>& iPoles, const std::vector<double>& iWeights = {});
  // The Bezier arc of the cubic (quintic) Hermite data on [0, iLength]; iSecond empty for the cubic.
  static KORBSplineTruth Hermite(const KORMathPoint& iP0, const KORMathVector& iT0, const KORMathVector& iS0,
                                 const KORMathPoint& iP1, const KORMathVector& iT1, const KORMathVector& iS1,
                                 double iLength, bool iQuintic);

  // The value at t (the arc on the right of a knot, the last one at the end).
  std::vector<double> Value(double iT) const;
  // The derivative curve.
  KORBSplineTruth Derivative() const;

  // For a 3D curve from Nurbs or Hermite: point and first three derivatives.
  struct Sample
  {
    KORMathPoint point;
    KORMathVector d[3];
  };
  Sample Eval3D(double iT) const;

private:
  KORBSplineTruth() = default;

  int _degree = 0;
  std::vector<double> _flat;
  std::vector<std::vector<double>> _poles;
  bool _rational = false;
};

#endif
