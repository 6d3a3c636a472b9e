#include "SurfaceIntersections/KORFunctionIntersectionSurImpSur.h"

#include "Distances/KORDistanceJets.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORMathConstants.h"
#include "KORMathMxNFullMatrix.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

KORFunctionIntersectionSurImpSur::KORFunctionIntersectionSurImpSur(const KORMathFunctionXY* iF,
                                                                   const KORMathFunctionXY* const iSurface[3],
                                                                   double iStepTolerance, const double iNormal[3],
                                                                   long iConstraint, const double* iBox,
                                                                   const KORSurface* iPlane)
  : KORMathImplicitSystem(2)
  , _f(iF)
  , _surface{iSurface[0], iSurface[1], iSurface[2]}
  , _constraint(iConstraint)
  , _stepTolerance(iStepTolerance)
  , _normal{iNormal[0], iNormal[1], iNormal[2]}
  , _plane(iPlane)
{
  SetBox(iBox);
}

void KORFunctionIntersectionSurImpSur::SetBox(const double* iBox)
{
  if (iBox)
    std::copy(iBox, iBox + 4, _box);
}

void KORFunctionIntersectionSurImpSur::Eval(const double* iX, double* oF) const
{
  oF[0] = _f->Eval(iX[0], iX[1]);
}

void KORFunctionIntersectionSurImpSur::Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const
{
  if (!oJacobian)
  {
    Eval(iX, oF);
    return;
  }
  double fu = 0.0;
  double fv = 0.0;
  _f->Eval(iX[0], iX[1], KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv, oF, &fu, &fv,
           nullptr, nullptr, nullptr);
  if (oJacobian->GetNumberOfRows() != 1 || oJacobian->GetNumberOfColumns() != 2)
    oJacobian->Resize(1, 2);
  oJacobian->SetCoef(0, 0, fu);
  oJacobian->SetCoef(0, 1, fv);
}

void KORFunctionIntersectionSurImpSur::EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const
{
  double value = 0.0;
  Eval(iX, &value, oJacobian);
}

bool KORFunctionIntersectionSurImpSur::IsNull(const double*, const double* iF, double& oNorm,
                                              const KORMathMxNFullMatrix*) const
{
  const KORGeoFactory* factory = _plane ? _plane->GetContainer() : nullptr;
  if (!factory)
    KORGeoOpeThrowInternalError(0x20005, "KORFunctionIntersectionSurImpSur::IsNull");
  oNorm = iF[0] * iF[0];
  if (oNorm <= KORSquareEpsg)
  {
    oNorm = 0.0;
    return true;
  }
  const double resolution = factory->GetResolution(KORResolutionC0);
  return oNorm <= resolution * resolution;
}

void KORFunctionIntersectionSurImpSur::LocateOnPlane(const double* iX, double& oU, double& oV) const
{
  KORSurfacePointJet jet;
  jet.Read(_surface, iX[0], iX[1], KORMathFunctionXY::OptionValue);
  KORSurParam param;
  _plane->GetStartLimit(param);
  _plane->GetParam(KORMathPoint(jet.p[0], jet.p[1], jet.p[2]), param);
  param.GetParams(oU, oV);
}

void KORFunctionIntersectionSurImpSur::EvalConstraint(const double* iX, double& oValue) const
{
  if (!_constraint)
  {
    oValue = 1.0;
    return;
  }
  double u = 0.0;
  double v = 0.0;
  LocateOnPlane(iX, u, v);
  const double uMin = _box[0];
  const double uMax = _box[1];
  const double vMin = _box[2];
  const double vMax = _box[3];
  // The diagonals split the box into four triangles, each facing one side.
  const double d1 = vMin + (vMax - vMin) * (u - uMax) / (uMin - uMax);
  const double d2 = vMin + (vMax - vMin) * (u - uMin) / (uMax - uMin);
  if (v >= d2)
    oValue = v >= d1 ? vMax - v : u - uMin;
  else
    oValue = v >= d1 ? uMax - u : v - vMin;
}

double KORFunctionIntersectionSurImpSur::EvalStep(const double* iX, const double* iTangent)
{
  // The marching halves its own step after a refused one: the answer must follow it.
  const auto bounded = [this](double iStep) { return _step > 0.0 ? std::min(iStep, _step) : iStep; };
  KORSurfacePointJet jet;
  jet.Read(_surface, iX[0], iX[1], KORMathFunctionXY::OptionSecondDeriv);
  double normal[3];
  KORCross3(jet.u, jet.v, normal);
  const double rho = KORDot3(normal, normal);
  if (rho <= 0.0)
    return _step;
  double across[3];
  KORCross3(normal, _normal, across);
  const double w = KORDot3(across, across) / rho;
  const double du = iTangent[0];
  const double dv = iTangent[1];
  const double first = KORDot3(jet.u, jet.u) * du * du + 2.0 * KORDot3(jet.u, jet.v) * du * dv +
                       KORDot3(jet.v, jet.v) * dv * dv;
  const double denominator = rho * first * first * w;
  if (denominator == 0.0)
    return _step;
  double bend[3];
  for (int c = 0; c < 3; ++c)
    bend[c] = du * du * jet.uu[c] + 2.0 * du * dv * jet.uv[c] + dv * dv * jet.vv[c];
  const double second = KORDot3(normal, bend);
  const double squareCurvature = second * second / denominator;
  if (!(squareCurvature > 0.0))
    return _step;
  const double tau = _stepTolerance;
  const double chord =
    2.0 * tau * std::sqrt(2.0 * (1.0 + std::sqrt(1.0 + 1.0 / (tau * tau * squareCurvature))) / first);
  return bounded(chord);
}

bool KORFunctionIntersectionSurImpSur::IsSingularPoint(const double* iX) const
{
  KORSurfacePointJet jet;
  jet.Read(_surface, iX[0], iX[1], KORMathFunctionXY::OptionFirstDeriv);
  double normal[3];
  KORCross3(jet.u, jet.v, normal);
  const double square = KORDot3(normal, normal);
  if (square < 1e-20)
    return true;
  double across[3];
  KORCross3(normal, _normal, across);
  return KORDot3(across, across) <= 1e-6 * square;
}

void KORFunctionIntersectionSurImpSur::EvalHessian(const double* iX, double* oHessian) const
{
  KORSurfacePointJet jet;
  jet.Read(_surface, iX[0], iX[1], KORMathFunctionXY::OptionSecondDeriv);
  oHessian[0] = KORDot3(_normal, jet.uu);
  oHessian[1] = KORDot3(_normal, jet.uv);
  oHessian[2] = oHessian[1];
  oHessian[3] = KORDot3(_normal, jet.vv);
}
