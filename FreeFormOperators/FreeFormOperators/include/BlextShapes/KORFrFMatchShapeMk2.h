#ifndef KORFrFMatchShapeMk2_h
#define KORFrFMatchShapeMk2_h

#include "KORFrFGeneralBlextShapeMk2.h"
#include "KORMathVector.h"

// The generating shape of a match: the section runs from border curve 0 (G1 or G2 on its support) to
// curve 1 (position only), its tangency leg as long as the first control leg of a reference surface
// across its border and its curvature leg shaped by the knots there. The reference surface is the
// support of the p-line that is constraint 0's geometry. Expects two curves and one constraint.
class KORFrFMatchShapeMk2 : public KORFrFGeneralBlextShapeMk2
{
public:
  KORFrFMatchShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount);
  ~KORFrFMatchShapeMk2() override;

  // The base operation, then the reference surface and its knot data are taken again from constraint 0
  // (the side stays).
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;

  // Where the reference p-line lies on its surface: 0 low V, 1 low U, 2 high V, 3 high U.
  long GetSide() const { return _side; }
  KORSurface* GetReferenceSurface() const { return _reference; }
  // The knot intervals next to the border and the degree across it.
  double GetFirstInterval() const { return _h1; }
  double GetSecondInterval() const { return _h2; }
  long GetReferenceDegree() const { return _p; }

protected:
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

private:
  // h1, h2 and p from the knot vector across the border.
  void ComputeInternalData();
  // The derivative of the reference surface across its border, pointing into it.
  KORMathVector CrossDerivative(KORSurface* iSurface, const KORSurParam& iUV) const;

  long _side = 0;
  KORSurface* _reference = nullptr;
};

#endif
