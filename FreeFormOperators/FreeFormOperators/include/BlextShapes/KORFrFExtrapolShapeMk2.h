#ifndef KORFrFExtrapolShapeMk2_h
#define KORFrFExtrapolShapeMk2_h

#include "KORFrFGeneralBlextShapeMk2.h"
#include "KORMathDirection.h"

// The generating shape that extends a support surface across one border curve: the section starts on
// the border and leaves it in the tangent plane of the support, across the border turned by the theta
// law (G1), and also with the support's normal curvature (G2); its length is the radius law. Expects
// one border curve and one constraint above G0.
class KORFrFExtrapolShapeMk2 : public KORFrFGeneralBlextShapeMk2
{
public:
  KORFrFExtrapolShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount);
  ~KORFrFExtrapolShapeMk2() override;

  // A position-only constraint is refused (0x20008, "Continuity") before anything changes: such a
  // section would have no second point.
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;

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
  // The section's length at w: the radius law, halved at G2 where it spans two legs.
  double LengthAt(double iW) const;
  // The G1 direction from the border tangent T and the oriented support normal N.
  KORMathDirection LeavingDirection(double iW, const KORMathVector& iTangent, const KORMathDirection& iNormal) const;
};

#endif
