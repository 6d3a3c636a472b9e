#ifndef KORFitCurveToPtsAndDerivMk2_h
#define KORFitCurveToPtsAndDerivMk2_h

#include "KORFitCurveToPtsAndDeriv.h"
#include "KORMathSetOfPoints.h"
#include "KORMathVector.h"

#include <vector>

class KORFitCurveToPtsAndDerivMk2 : public KORFitCurveToPtsAndDeriv
{
public:
  KORFitCurveToPtsAndDerivMk2(const KORMathPoint* iPoints, double iWeight, const KORKnotVector* iKnots, long iCount,
                              const double* iParams, KORNurbsCurve* ioCurve);

  void Run() override;
  void SetOtherArrays(const KORMathPoint* iPoints, const KORMathDirection* iTangents) override;
  void SetOtherArrays(const KORMathPoint* iPoints, const KORMathVector* iDerivatives) override;
  void SetOtherKnotVectors(const KORKnotVector* iKnots) override;
  void SetOtherWeights(double iWeight) override;
  long PointToleranceIsExceeded(double iTolerance) override;
  long TangencyToleranceIsExceeded(double iTolerance) override;
  void GetPointErrors(double& oMaxError, long* oIndex) override;
  void GetTangencyErrors(double& oMaxError, long* oIndex) override;

  // Two unit vectors orthogonal to iV and to each other; zero vectors for a zero iV.
  static void TwoONVectors(const KORMathVector& iV, KORMathVector& oN1, KORMathVector& oN2);

private:
  void FindControlPointsUsingDeriv(KORMathSetOfPoints& oPoles) const;
  void FindControlPointsUsingTang(KORMathSetOfPoints& oPoles) const;
  const KORMathVector* Vectors() const { return _tangentMode ? _units.data() : _derivatives; }

  const KORMathPoint* _points;
  const KORMathVector* _derivatives = nullptr;
  // Tangent mode: the unit directions and their frames, owned.
  std::vector<KORMathVector> _units, _n1, _n2;
  double _scale = 0.0;
  const double* _params;
  const KORKnotVector* _knots;
  long _count;
  long _poleCount;
  long _tangentMode = 0;
  KORNurbsCurve* _curve;
};

#endif
