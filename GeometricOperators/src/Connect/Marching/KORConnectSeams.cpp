#include "Connect/Marching/KORConnectSeams.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORMathConstants.h"
#include "KORSurface.h"

#include <cmath>

std::vector<KORConnectSeam> KORSurfaceSeams(KORSurface* const* iSurfaces, int iCount, const KORMathIntervalND& iDomain,
                                            double iResolution)
{
  std::vector<KORConnectSeam> seams;
  for (int i = 0; i < iCount; ++i)
  {
    const KORSurface* surface = iSurfaces[i];
    const bool closed[2] = {surface->IsClosedU() != 0, surface->IsClosedV() != 0};
    for (int c = 0; c < 2; ++c)
    {
      const long axis = 2 * i + c;
      const double low = iDomain.GetMin(axis);
      const double high = iDomain.GetMax(axis);
      if (!closed[c] || !(high > low))
        continue;
      // The two sides of the domain must be one curve of the surface.
      const long other = 2 * i + 1 - c;
      bool same = true;
      for (double ratio : {0.1, 0.5, 0.9})
      {
        const double w = iDomain.GetMin(other) + ratio * (iDomain.GetMax(other) - iDomain.GetMin(other));
        const KORMathPoint a =
          KORPointAt(*surface, c == 0 ? KORSurParamAt(*surface, low, w) : KORSurParamAt(*surface, w, low));
        const KORMathPoint b =
          KORPointAt(*surface, c == 0 ? KORSurParamAt(*surface, high, w) : KORSurParamAt(*surface, w, high));
        same = same && a.DistanceTo(b) <= iResolution;
      }
      if (same)
        seams.push_back({axis, low, high - low});
    }
  }
  return seams;
}

bool KORCurveSeam(const KORCurve& iCurve, long iAxis, const KORMathIntervalND& iDomain, double iResolution,
                  KORConnectSeam& oSeam)
{
  if (!iCurve.IsClosed())
    return false;
  KORCrvLimits limits;
  iCurve.GetLimits(limits);
  KORCrvParam low;
  KORCrvParam high;
  limits.GetExtremities(low, high);
  const double period = high.GetParam() - low.GetParam();
  // The domain must hold a whole turn for its ends to be one place.
  if (!(period > 0.0) || iDomain.GetMax(iAxis) - iDomain.GetMin(iAxis) < period * (1.0 - KORSqrtEpsg))
    return false;
  if (KORPointAt(iCurve, low).DistanceTo(KORPointAt(iCurve, high)) > iResolution)
    return false;
  oSeam = {iAxis, low.GetParam(), period};
  return true;
}

bool KORShiftAcrossSeams(const std::vector<KORConnectSeam>& iSeams, long iDimension, const double* iFrom,
                         const double* iTo, double* oShift)
{
  for (long j = 0; j < iDimension; ++j)
  {
    oShift[j] = 0.0;
    const double tolerance = KORSqrtEpsg * (1.0 + std::abs(iFrom[j]));
    double gap = iFrom[j] - iTo[j];
    for (const KORConnectSeam& seam : iSeams)
      if (seam.axis == j)
      {
        const double turns = std::round(gap / seam.period);
        oShift[j] = turns * seam.period;
        gap -= oShift[j];
      }
    if (std::abs(gap) > tolerance)
      return false;
  }
  return true;
}

bool KORIsOnSeam(const std::vector<KORConnectSeam>& iSeams, const double* iPoint)
{
  for (const KORConnectSeam& seam : iSeams)
  {
    const double turns = (iPoint[seam.axis] - seam.low) / seam.period;
    if (std::abs(turns - std::round(turns)) * seam.period <= KORSqrtEpsg * (1.0 + std::abs(iPoint[seam.axis])))
      return true;
  }
  return false;
}

bool KORIsSeamShift(const double* iShift, long iDimension)
{
  for (long j = 0; j < iDimension; ++j)
    if (iShift[j] != 0.0)
      return true;
  return false;
}
