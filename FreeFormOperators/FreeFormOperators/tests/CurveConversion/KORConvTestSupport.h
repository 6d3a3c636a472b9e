#ifndef KORConvTestSupport_h
#define KORConvTestSupport_h

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORGeoFactory.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>
#include <memory>
#include <vector>

// Owns a conversion for the scope of a test.
struct KORConvDeleter
{
  void operator()(KORConvertCrvToNurbsCrv* iOperator) const { Remove(iOperator); }
};
using KORConvPtr = std::unique_ptr<KORConvertCrvToNurbsCrv, KORConvDeleter>;

inline KORConvPtr KORConvMake(KORGeoFactory* iFactory, const KORCurve& iCurve, long iDimension = 3,
                              bool iQuintic = false, bool iNoPeriodicity = false)
{
  KORConvPtr conversion(CreateConvertCrvToNurbsCrv(iFactory, iCurve, ADVANCED));
  conversion->SetOutputDimension(iDimension);
  if (iQuintic)
    conversion->ImposeQuinticConversion();
  if (iNoPeriodicity)
    conversion->ForbidPeriodicity();
  conversion->Run();
  return conversion;
}

// A plane tilted against every axis, away from the origin, with orthonormal directions.
inline KORMathPlane KORConvTiltedPlane()
{
  const KORMathVector x(2.0 / 3.0, 1.0 / 3.0, 2.0 / 3.0);
  const KORMathVector y(-1.0 / std::sqrt(5.0), 2.0 / std::sqrt(5.0), 0.0);
  return KORMathPlane(KORMathPoint(3.0, -2.0, 5.0), x, y);
}

// The global parameters of iCount points evenly spread over a curve's limits, ends included.
inline std::vector<double> KORConvParameters(const KORCurve& iCurve, int iCount = 240)
{
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  double low = 0, high = 0;
  limits.GetExtremities(low, high);
  std::vector<double> values;
  for (int i = 0; i < iCount; ++i)
    values.push_back(i + 1 == iCount ? high : low + (high - low) * i / (iCount - 1));
  return values;
}

// The largest distance between two curves at the same global parameters (those of the first).
inline double KORConvGapAtSameParameters(const KORCurve& iFirst, const KORCurve& iSecond)
{
  double gap = 0.0;
  for (double t : KORConvParameters(iFirst))
    gap = std::max(gap, KORPointAt(iFirst, t).DistanceTo(KORPointAt(iSecond, t)));
  return gap;
}

#endif
