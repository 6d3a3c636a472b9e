#include "KORFrFAnalyseCrvCrv.h"

#include "KORCreateDistance.h"
#include "KORCrvEvalCommand.h"
#include "KORCurve.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"

#include <cmath>

namespace
{
// A null vector (the second derivative of a line) makes no angle.
double FrFFoldedDegreesOf(const KORMathVector& iA, const KORMathVector& iB)
{
  if (iA.Norm() <= KOREpsg || iB.Norm() <= KOREpsg)
    return 0.0;
  const double angle = iA.GetAngleTo(iB) * KORRadianToDegree;
  return iA * iB < 0.0 ? std::fabs(angle - 180.0) : angle;
}
} // namespace

KORFrFAnalyseCrvCrv::KORFrFAnalyseCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2)
  : _factory(iFactory), _curves{iCurve1, iCurve2}
{
}

void KORFrFAnalyseCrvCrv::Run()
{
  KORDistanceMinCrvCrv* op = CreateDistanceMin(_factory, _curves[0], _curves[1], BASIC);
  KORMathVector first[2], second[2];
  try
  {
    op->Run();
    _distance = op->GetDistance();
    for (int c = 0; c < 2; ++c)
    {
      op->GetCurveParam(_curves[c], _params[c]);
      _curves[c]->Eval(_params[c], KORCrvEvalCommand::EvalUpToSecondDerivative, &_points[c], &first[c], &second[c],
                       nullptr);
    }
  }
  catch (...)
  {
    Remove(op);
    throw;
  }
  Remove(op);
  _tangentAngle = FrFFoldedDegreesOf(first[0], first[1]);
  _secondAngle = FrFFoldedDegreesOf(second[0], second[1]);
}

void KORFrFAnalyseCrvCrv::GetAnalysis(double& oDistance, double& oTangentAngle, double& oSecondDerivativeAngle) const
{
  oDistance = _distance;
  oTangentAngle = _tangentAngle;
  oSecondDerivativeAngle = _secondAngle;
}

void KORFrFAnalyseCrvCrv::CreatePoints(KORCartesianPoint*, KORCartesianPoint*)
{
  _factory->CreateCartesianPoint(_points[0]);
  _factory->CreateCartesianPoint(_points[1]);
}
