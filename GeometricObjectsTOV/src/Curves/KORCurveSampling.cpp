#include "KORCurveSampling.h"

#include <utility>

void KORCurveSampling::AppendXYZ(const KORCrvEvalCommand& iCommand, const KORMathPoint& iPoint,
                                 const KORMathVector* iDerivs, double*& ioValues)
{
  if (iCommand.IsSetToEvalPoint())
  {
    iPoint.GetCoord(ioValues);
    ioValues += 3;
  }
  for (int order = 0; order < 3; ++order)
  {
    if (!iCommand.IsSetToEval(static_cast<KORCrvEvalCommand::Evaluations>(order + 1)))
      continue;
    iDerivs[order].GetCoord(ioValues);
    ioValues += 3;
  }
}

KORCrvParam KORCurveSampling::SampleAt(const KORCrvLimits& iLimits, long i, long iCount)
{
  const double ratio = iCount > 1 ? static_cast<double>(i) / static_cast<double>(iCount - 1) : 0.0;
  return KORCrvParam(ratio, iLimits);
}

void KORCurveSampling::Store(KORMathSetOfPoints& ioSet, long i, const double*& ioValue)
{
  if (i < ioSet.GetNumberOfPoints())
    ioSet.SetPoint(KORMathPoint(ioValue), i);
  ioValue += 3;
}

void KORCurveSampling::Store(KORMathSetOfVectors& ioSet, long i, const double*& ioValue)
{
  if (i < ioSet.GetNumberOfVectors())
    ioSet.SetVector(KORMathVector(ioValue), i);
  ioValue += 3;
}

bool KORCurveSampling::ArcPiece(const KORCrvLimits& iLimits, long iArc, const KORCrvLimits& iArcLimits, double& oLow,
                                double& oHigh)
{
  const long firstArc = iLimits.GetLowArcNumber();
  const long lastArc = iLimits.GetHighArcNumber();
  const double arcLow = iArcLimits.GetLowLocalParam();
  const double arcHigh = iArcLimits.GetHighLocalParam();
  oLow = iArc == firstArc ? iLimits.GetLowLocalParam() : arcLow;
  oHigh = iArc == lastArc ? iLimits.GetHighLocalParam() : arcHigh;
  if (firstArc == lastArc && oLow > oHigh)
    std::swap(oLow, oHigh);
  return oLow == arcLow && oHigh == arcHigh;
}
