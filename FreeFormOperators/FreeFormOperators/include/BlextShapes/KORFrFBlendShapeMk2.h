#ifndef KORFrFBlendShapeMk2_h
#define KORFrFBlendShapeMk2_h

#include "KORFrFGeneralBlextShapeMk2.h"

class KORMathNxNFullSymMatrix;

// The generating shape of a blend between two border curves lying on support surfaces: a Bezier polygon
// from border 0 to border 1, tangent to the supports (turned by the theta laws) at G1 borders, matching
// their normal curvature at G2 borders, the legs scaled by the tension laws; the curvature points can be
// faired by a quadratic energy. Expects two constraints.
class KORFrFBlendShapeMk2 : public KORFrFGeneralBlextShapeMk2
{
public:
  KORFrFBlendShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount);
  ~KORFrFBlendShapeMk2() override;

  // Inversions of a constraint's support orientation: kind 1 for w below the parameter, kind 2 above.
  void SetInversions(long iCount, double* iParams, long* iKinds) override;
  long GetNbInversions() const override;
  void GetInversions(double* oParams, long* oKinds) const override;
  void RemoveInversions() override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;

  // Public so that a shape holding a blend (the styling fillet) can build on its evaluation.
  void FastEval(double iW, double* oPoints, double* oTangents, double* oNormals) const override;
  void EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const override;
  void EvalG0Points(KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* oPoints) const override;
  void ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint* iPoints, KORSurface** oSupports,
                   KORSurParam* oUVs, KORMathDirection** oPairs, double& oLength) const override;
  void ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* iPoints,
                   KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                   double& oLength) const override;
  void G2OptimumBiDir(KORMathDirection** iPairs, KORMathPoint* ioPoints) const override;
  void FastG2OptimumBiDir(double* iTangentsAndNormals, double* ioPoints) const override;

  // The fairing displacements of the last evaluation (GetNumberOfFreeParameters() values).
  long GetNumberOfFreeParameters() const { return _nFree; }
  const double* GetFairingCoefficients() const { return _coefficients; }

protected:
  // Q = M1 + M2 + 0.1 M3 of the Bezier basis of degree nPoints - 1 on [0, 1].
  void ComputeOptimMatrix();

private:
  struct Border;

  // Leg length from the chord and the two G1 directions; iWithSide tells the two directions' sides apart.
  double LegLength(const double* iChord, const double* iT0, const double* iT1, bool iWithSide) const;
  void FinishData(double iW, const KORMathPoint* iPoints, const Border* iBorders, KORMathDirection** oPairs,
                  double& oLength) const;
  // The support orientation of constraint j at w, with the inversions applied.
  long SupportOrientationAt(long iIndex, double iW) const;
  // Theta law of constraint j at w (0 without a law).
  double ThetaAt(long iIndex, double iW) const;
  void ComputeFreeParameters();
  void FastCouplingParameters(double iW, long* oIndices, double* oParams) const;

  long _nInversions = 0;
  double* _inversionParams = nullptr;
  long* _inversionKinds = nullptr;
  long _free0 = 0;
  long _free1 = 0;
  long _nFree = 2;
  mutable double* _coefficients = nullptr;
  KORMathNxNFullSymMatrix* _q = nullptr;
};

#endif
