#include "KORFrFExtrapolShapeMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFExtrapolMatchInput.h"
#include "KORFrFShapeConstraint.h"
#include "KORLaw.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>

KORFrFExtrapolShapeMk2::KORFrFExtrapolShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints,
                                               long iCount)
  : KORFrFGeneralBlextShapeMk2(KORFrFCheckExtrapolInput(iCoupling, iConstraints, iCount, "CreateExtrapolShape"),
                               iConstraints, iCount)
{
}

KORFrFExtrapolShapeMk2::~KORFrFExtrapolShapeMk2() = default;

void KORFrFExtrapolShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  KORFrFCheckExtrapolConstraints(iConstraints, iCount, "KORFrFExtrapolShapeMk2");
  KORFrFGeneralBlextShapeMk2::SetShapeConstraints(iCount, iConstraints);
}

// One constraint always takes the general path.
void KORFrFExtrapolShapeMk2::FastEval(double, double*, double*, double*) const {}

void KORFrFExtrapolShapeMk2::G2OptimumBiDir(KORMathDirection**, KORMathPoint*) const {}

void KORFrFExtrapolShapeMk2::FastG2OptimumBiDir(double*, double*) const {}

void KORFrFExtrapolShapeMk2::EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const
{
  _curves[0]->EvalPoint(iParams[0], &oPoints[0]);
}

void KORFrFExtrapolShapeMk2::EvalG0Points(KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* oPoints) const
{
  KORFrFCCvParam param(iCurveIndices[0], iParams[0], 0.0);
  EvalG0Points(&param, oPoints);
}

double KORFrFExtrapolShapeMk2::LengthAt(double iW) const
{
  const KORLaw* radius = _constraints[0]->GetRadiusLaw();
  double length = radius->GetNumberOfConstraintParameters() < 3 ? radius->Eval(iW)
                                                                 : radius->Eval(_workingDomain + 1, iW);
  // At G2 the length spans the two legs of the section.
  if (_continuity[0] > 3)
    length *= 0.5;
  return length;
}

KORMathDirection KORFrFExtrapolShapeMk2::LeavingDirection(double iW, const KORMathVector& iTangent,
                                                          const KORMathDirection& iNormal) const
{
  const KORLaw* thetaLaw = _constraints[0]->GetAngularLawTheta();
  const double theta = thetaLaw ? thetaLaw->Eval(_workingDomain + 1, iW) : 0.0;
  const KORMathDirection tangent(iTangent);
  const KORMathDirection across(iNormal ^ tangent);
  const KORMathDirection turned(std::cos(theta) * across - std::sin(theta) * tangent);
  const double orientation = _constraints[0]->GetSupportOrientation() < 0 ? -1.0 : 1.0;
  return KORMathDirection(-orientation * turned);
}

void KORFrFExtrapolShapeMk2::ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint*, KORSurface** oSupports,
                                         KORSurParam* oUVs, KORMathDirection** oPairs, double& oLength) const
{
  const KORFrFCompositeCurve& border = *_curves[0];
  KORMathDirection oriented;
  border.EvalNormalOnSupport(iParams[0], oSupports[0], oUVs[0], oriented);
  KORMathDirection normal;
  border.EvalNormalOnSupport(iParams[0], normal);
  KORMathVector tangent;
  border.EvalFirstDeriv(iParams[0], &tangent);
  oPairs[0][0] = LeavingDirection(iW, tangent, normal);
  // The curvature point is placed along the normal the support's curvature is measured against, not the
  // one the chain orients: a border whose support is reversed would otherwise bend the section away.
  const double sign = border.GetOneSupportOrientation(iParams[0].GetCrvIndex()) < 0 ? -1.0 : 1.0;
  oPairs[0][1] = KORMathDirection(sign * normal);
  oLength = LengthAt(iW);
}

void KORFrFExtrapolShapeMk2::ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* iPoints,
                                         KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                                         double& oLength) const
{
  // The curve of the chain with its orientations: the same as the composite parameter on it.
  KORFrFCCvParam param(iCurveIndices[0], iParams[0], 0.0);
  ComputeData(iW, &param, iPoints, oSupports, oUVs, oPairs, oLength);
}
