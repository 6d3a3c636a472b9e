#ifndef KORFrFStylingFilletShapeMk2_h
#define KORFrFStylingFilletShapeMk2_h

#include "KORFrFBlendShapeMk2.h"
#include "KORMathNxNFullSymMatrix.h"

// The generating shape of a styling fillet: the section of a blend on the same coupling and
// constraints, and with curvature continuity at both borders a degree-6 section of 7 points reshaped
// to reach the radius law of constraint 0 at its middle. Expects two constraints. Domains, working
// domain, coupling and inversions are kept the same in the inner blend.
class KORFrFStylingFilletShapeMk2 : public KORFrFGeneralBlextShapeMk2
{
public:
  KORFrFStylingFilletShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount);
  ~KORFrFStylingFilletShapeMk2() override = default;

  // The section alone: no fairing and no tension laws afterwards.
  void Eval(double iW, double* oValues) const override;
  using KORFrFGeneralBlextShapeMk2::Eval;
  void SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds) override;
  using KORFrFGeneralBlextShapeMk2::SetDomains;
  void SetWorkingDomain(long iIndex) override;
  void SetInversions(long iCount, double* iParams, long* iKinds) override;
  long GetNbInversions() const override;
  void GetInversions(double* oParams, long* oKinds) const override;
  void RemoveInversions() override;
  void SetCoupling(KORFrFCoupling* iCoupling) override;
  void SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints) override;

protected:
  // The base computation; 6 points (curvature at both borders) become 7.
  void ComputeDataDependingOnConstraints() override;
  // The blend's section; with 7 points the middle point is inserted and the solver reshapes points 1 to 5.
  // Raises KORFrFOpeInputError 0x20003 without a radius law on constraint 0, and 0x20008 when the
  // section has no plane (its legs and chord are aligned) or its end points coincide.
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
  // The solve on the 7-point start polygon, with the laws of the constraints at w.
  void ReshapeSection(double iW, double* ioPoints, double* iTangents, double* iNormals) const;

  KORFrFBlendShapeMk2 _blend;
  // Gram matrices of the 0th to 3rd derivatives of the degree-6 Bernstein basis on [0, 1].
  KORMathNxNFullSymMatrix _m0{7};
  KORMathNxNFullSymMatrix _m1{7};
  KORMathNxNFullSymMatrix _m2{7};
  KORMathNxNFullSymMatrix _m3{7};
};

// The 7-point starting polygon from the 6 points of a blend section with curvature at both ends
// (18 doubles in, 21 out, point by point): the middle point halfway between the two curvature points,
// and the curvature points brought closer to their tangent lines by 24/25 so that the degree-6 section
// keeps the end curvatures of the degree-5 one.
void StylingFilletStartPolygon(const double* iBlend18, double* oPoints21);

#endif
