#ifndef KORGeodesicTestSupport_h
#define KORGeodesicTestSupport_h

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "Support/KORFrFTestContainer.h"

#include <cmath>
#include <vector>

// The angle between two vectors, resolved near 0 and pi.
inline double KORGeoTestAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  return std::atan2((iA ^ iB).Norm(), iA * iB);
}

// iCount + 1 points of a curve in space, evenly in its parameter, ends included.
inline std::vector<KORMathPoint> KORGeoTestSamples(const KORCurve& iCurve, int iCount = 200)
{
  const KORCrvLimits limits = KORFrFLimitsOf(&iCurve);
  std::vector<KORMathPoint> points;
  for (int i = 0; i <= iCount; ++i)
  {
    KORCrvParam param;
    iCurve.CreateParam(limits.GetLowParam() + (limits.GetHighParam() - limits.GetLowParam()) * i / iCount, param);
    KORMathPoint point;
    iCurve.Eval(param, KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    points.push_back(point);
  }
  return points;
}

#endif
