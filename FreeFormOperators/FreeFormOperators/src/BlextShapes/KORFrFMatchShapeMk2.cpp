#include "KORFrFMatchShapeMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFExtrapolMatchInput.h"
#include "KORFrFShapeConstraint.h"
#include "KORIsoParameter.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
// Which side of its surface a p-line lies on: 0 low V, 1 low U, 2 high V, 3 high U.
long MatchSideOf(const KORPLine& iLine)
{
  KORSurLimits limits;
  iLine.GetSurface()->GetLimits(limits);
  double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  limits.GetExtremities(u0, v0, u1, v1);
  double u = 0, v = 0;
  iLine.GetStart().GetParams(u, v);
  if (iLine.IsIsoParametric() == KORIsoParameterV)
    return 0.5 * (v0 + v1) > v ? 0 : 2;
  return 0.5 * (u0 + u1) > u ? 1 : 3;
}
} // namespace

KORFrFMatchShapeMk2::KORFrFMatchShapeMk2(KORFrFCoupling* iCoupling, KORFrFShapeConstraint** iConstraints, long iCount)
  : KORFrFGeneralBlextShapeMk2(KORFrFCheckMatchInput(iCoupling, iConstraints, iCount, "CreateMatchShape"),
                               iConstraints, iCount)
{
  const KORPLine& line = *KORFrFCheckMatchConstraints(_constraints, _nConstraints, "CreateMatchShape");
  _side = MatchSideOf(line);
  _reference = line.GetSurface();
  ComputeInternalData();
}

KORFrFMatchShapeMk2::~KORFrFMatchShapeMk2() = default;

void KORFrFMatchShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  const KORPLine* line = KORFrFCheckMatchConstraints(iConstraints, iCount, "KORFrFMatchShapeMk2");
  KORFrFGeneralBlextShapeMk2::SetShapeConstraints(iCount, iConstraints);
  _reference = line->GetSurface();
  ComputeInternalData();
}

void KORFrFMatchShapeMk2::ComputeInternalData()
{
  const bool acrossU = _side == 1 || _side == 3;
  const KORKnotVector* knots = acrossU ? _reference->GetKnotVectorU() : _reference->GetKnotVectorV();
  // A surface without knots (a canonical one) keeps one unit interval of degree 1.
  _h1 = 1.0;
  _h2 = 1.0;
  _p = 1;
  if (!knots || knots->GetNumberOfKnots() < 2)
    return;
  _p = knots->GetDegree() > 0 ? knots->GetDegree() : 1;
  const double* k = nullptr;
  knots->GetKnots(k);
  const long m = knots->GetNumberOfKnots();
  // The next distinct knot inward (rank from 1) and the one after it.
  const bool low = _side < 2;
  const long next = low ? 2 : m - 1;
  const long after = low ? 3 : m - 2;
  const double end = low ? k[0] : k[m - 1];
  _h1 = std::fabs(k[next - 1] - end);
  _h2 = _h1;
  if (m >= 3 && knots->GetKnotMultiplicity(next) == 1)
    _h2 = std::fabs(k[after - 1] - end);
}

void KORFrFMatchShapeMk2::FastEval(double, double*, double*, double*) const {}

void KORFrFMatchShapeMk2::G2OptimumBiDir(KORMathDirection**, KORMathPoint*) const {}

void KORFrFMatchShapeMk2::FastG2OptimumBiDir(double*, double*) const {}

void KORFrFMatchShapeMk2::EvalG0Points(KORFrFCCvParam* iParams, KORMathPoint* oPoints) const
{
  _curves[0]->EvalPoint(iParams[0], &oPoints[0]);
  _curves[1]->EvalPoint(iParams[1], &oPoints[_nPoints - 1]);
}

void KORFrFMatchShapeMk2::EvalG0Points(KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* oPoints) const
{
  KORFrFCCvParam params[2] = {KORFrFCCvParam(iCurveIndices[0], iParams[0], 0.0),
                              KORFrFCCvParam(iCurveIndices[1], iParams[1], 0.0)};
  EvalG0Points(params, oPoints);
}

KORMathVector KORFrFMatchShapeMk2::CrossDerivative(KORSurface* iSurface, const KORSurParam& iUV) const
{
  KORMathVector su, sv;
  iSurface->EvalFirstDeriv(iUV, su, sv);
  switch (_side)
  {
  case 0:
    return sv;
  case 1:
    return su;
  case 2:
    return -sv;
  default:
    return -su;
  }
}

void KORFrFMatchShapeMk2::ComputeData(double iW, KORFrFCCvParam* iParams, KORMathPoint*, KORSurface** oSupports,
                                      KORSurParam* oUVs, KORMathDirection** oPairs, double& oLength) const
{
  KORMathDirection n0, n1;
  _curves[0]->EvalNormalOnSupport(iParams[0], oSupports[0], oUVs[0], n0);
  const double sigma = _curves[0]->GetOneSupportOrientation(iParams[0].GetCrvIndex()) < 0 ? -1.0 : 1.0;
  const double a = _constraints[0]->GetSupportOrientation() < 0 ? -1.0 : 1.0;
  _curves[1]->EvalNormalOnSupport(iParams[1], oSupports[1], oUVs[1], n1);
  const KORMathVector x = CrossDerivative(oSupports[1], oUVs[1]);
  // Across the border in the tangent plane of support 0, square to the reference line's direction.
  const KORMathDirection d0(a * KORMathDirection((x ^ n1) ^ n0));
  const KORLaw* thetaLaw = _constraints[0]->GetAngularLawTheta();
  const double theta = thetaLaw ? thetaLaw->Eval(_workingDomain + 1, iW) : 0.0;
  const KORMathDirection m(n0 ^ d0);
  oPairs[0][0] = KORMathDirection(std::sin(theta) * m + std::cos(theta) * d0);
  oPairs[0][1] = KORMathDirection(sigma * n0);
  // The first control leg of the reference surface across its border.
  oLength = x.Norm() * _h1 / static_cast<double>(_p);
}

void KORFrFMatchShapeMk2::ComputeData(double iW, KORCrvParam* iParams, long* iCurveIndices, KORMathPoint* iPoints,
                                      KORSurface** oSupports, KORSurParam* oUVs, KORMathDirection** oPairs,
                                      double& oLength) const
{
  // The pinned curves give the same section as the chains there: a section near a domain end keeps the
  // direction and the length (a true length, not a knot interval) of its neighbours.
  KORFrFCCvParam params[2] = {KORFrFCCvParam(iCurveIndices[0], iParams[0], 0.0),
                              KORFrFCCvParam(iCurveIndices[1], iParams[1], 0.0)};
  ComputeData(iW, params, iPoints, oSupports, oUVs, oPairs, oLength);
}
