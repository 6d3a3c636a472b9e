#include "KORMatchEndGeometry.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORKnotVector.h"
#include "KORLocalAnalysis1D.h"
#include "KORMathConstants.h"
#include "KORMathNurbsMultiForm.h"

#include <cmath>

namespace KORMatchEnd
{
long PoleIndex(const KORMathNurbsMultiForm& iForm, bool iAtStart, long iK)
{
  return iAtStart ? 1 + iK : iForm.GetNumberOfCPsByForm() - iK;
}

KORMathPoint Pole(const KORMathNurbsMultiForm& iForm, bool iAtStart, long iK)
{
  return iForm.GetOneControlPoint(PoleIndex(iForm, iAtStart, iK), 1);
}

void SetPole(KORMathNurbsMultiForm& ioForm, bool iAtStart, long iK, const KORMathPoint& iPoint)
{
  ioForm.SetOneControlPoint(PoleIndex(ioForm, iAtStart, iK), 1, iPoint);
}

KORMathVector FirstLeg(const KORMathNurbsMultiForm& iForm, bool iAtStart)
{
  return Pole(iForm, iAtStart, 1) - Pole(iForm, iAtStart, 0);
}

void EndData(const KORMathNurbsMultiForm& iForm, bool iAtStart, double& oS1, double& oS2, double* oWeights)
{
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const double* values = nullptr;
  knots.GetKnots(values);
  const long count = knots.GetNumberOfKnots();
  // Mirrored at the end: knot i from the end.
  const auto knot = [&](long i) { return iAtStart ? values[i] : -values[count - 1 - i]; };
  const auto multiplicity = [&](long i) { return knots.GetKnotMultiplicity(iAtStart ? i + 1 : count - i); };
  oS1 = knot(1) - knot(0);
  oS2 = count >= 3 && multiplicity(1) < 2 ? knot(2) - knot(0) : oS1;
  for (long k = 0; k < 3; ++k)
    oWeights[k] = iForm.IsRational() ? iForm.GetOneWeight(PoleIndex(iForm, iAtStart, k), 1) : 1.0;
}

double CurvatureOffset(long iDegree, const double* iWeights, double iS1, double iS2, double iCurvature, double iLeg)
{
  const double d = static_cast<double>(iDegree);
  return iCurvature * d / (d - 1.0) * (iWeights[1] * iWeights[1] / (iWeights[0] * iWeights[2])) * (iS2 / iS1) *
         iLeg * iLeg;
}

double CurvatureOffset(const KORMathNurbsMultiForm& iForm, bool iAtStart, double iCurvature, double iLeg)
{
  double s1 = 0.0, s2 = 0.0, weights[3];
  EndData(iForm, iAtStart, s1, s2, weights);
  return CurvatureOffset(iForm.GetKnotVector()->GetDegree(), weights, s1, s2, iCurvature, iLeg);
}

bool Finite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

bool Finite(const KORMathVector& iVector)
{
  return std::isfinite(iVector.GetX()) && std::isfinite(iVector.GetY()) && std::isfinite(iVector.GetZ());
}

bool Read(const KORCurve* iCurve, const KORCrvParam& iParam, Local& oLocal)
{
  if (!std::isfinite(iParam.GetParam()))
    return false;
  iCurve->Eval(iParam, KORCrvEvalCommand::EvalUpToFirstDerivative, &oLocal.point, &oLocal.derivative, nullptr,
               nullptr);
  if (!Finite(oLocal.point) || !Finite(oLocal.derivative))
    return false;
  oLocal.tangent = oLocal.derivative;
  if (oLocal.tangent.Norm() > KOREpsg)
    oLocal.tangent.Normalize();
  else
    oLocal.tangent = KORMathVector(0.0, 0.0, 0.0);
  oLocal.curvature = 0.0;
  oLocal.normal = KORMathVector(0.0, 0.0, 1.0);
  if (oLocal.tangent.Norm() == 0.0)
    return true;
  KORLocalAnalysis1D analysis(iCurve, iParam);
  const double curvature = analysis.GetCurvature();
  if (!std::isfinite(curvature))
    return false;
  if (std::fabs(curvature) > KOREpsg)
  {
    oLocal.curvature = curvature;
    oLocal.normal = analysis.GetMainNormal();
  }
  return true;
}
} // namespace KORMatchEnd
