#include "PointSurface/KORPtSurSwept.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORMathConstants.h"
#include "KORMathCircle.h"
#include "KORMathDirection.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurface.h"

#include <cmath>

namespace KORPtSurSwept
{
KORMathTransformation1D Inverse(const KORMathTransformation1D& iMapping)
{
  const double a = iMapping.GetMatrix1D();
  if (std::fabs(a) <= KOREpsg)
    return iMapping;
  return KORMathTransformation1D(1. / a, -iMapping.GetVector1D() / a);
}

ProfileLock::ProfileLock(KORCurve* iCurve) : _curve(iCurve) { _curve->Lock(); }
ProfileLock::~ProfileLock() { _curve->Unlock(); }

void ProfileInterval(const KORSurface& iSurface, double iUMin, double iUMax, double& oStart, double& oEnd)
{
  KORMathTransformation1D mapU;
  iSurface.GetMappingU(mapU);
  const double t1 = mapU.Apply(iUMin);
  const double t2 = mapU.Apply(iUMax);
  oStart = std::min(t1, t2);
  oEnd = std::max(t1, t2);
}

bool IsBeyondMaximum(const KORSurface& iSurface, const KORSurLimits& iLimits, bool iBoxSet, KORMathBox& ioBox,
                     double iMaximum, const KORMathPoint& iPoint)
{
  if (!iBoxSet)
    iSurface.GetBox(iLimits, ioBox);
  KORMathBox enlarged = ioBox;
  enlarged.Inflate(iMaximum);
  return !enlarged.IsContaining(iPoint);
}

double EndCandidates(const Search& iSearch, KORCurve* iProfile, double iStart, double iEnd,
                     std::vector<double>& oCandidates)
{
  if (iSearch.projection)
    return 0.;
  double bound = iSearch.initialBound;
  const double dStart = KORPointAt(*iProfile, iStart).SquareDistanceTo(iSearch.point);
  const double dEnd = KORPointAt(*iProfile, iEnd).SquareDistanceTo(iSearch.point);
  if (dEnd < bound)
  {
    bound = dEnd;
    oCandidates.push_back(iEnd);
  }
  if (dStart < bound)
  {
    bound = dStart;
    oCandidates.push_back(iStart);
  }
  return bound + KOREpsg;
}

void AppendRoots(const KORMathFunctionX& iFunction, double iStart, double iEnd, bool iMinimaOnly,
                 std::vector<double>& ioCandidates)
{
  KORMathSetOfPointsND roots(1);
  if (iFunction.Solve(KORMathInterval(iStart, iEnd), roots) != 0)
    return;
  for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
  {
    const double t = roots.GetPoint(i)[0];
    if (!iMinimaOnly || iFunction.EvalFirstDeriv(t) >= 0.)
      ioCandidates.push_back(t);
  }
}

int ParallelFootValues(const KORSurface& iSurface, const KORMathPoint& iAxisOrigin, const KORMathVector& iAxis,
                       double iU, double iVMin, double iVMax, const KORMathPoint& iPoint, bool iFarSide,
                       double oValues[3])
{
  KORMathTransformation1D mapV;
  iSurface.GetMappingV(mapV);
  const double slopeV = std::fabs(mapV.GetMatrix1D()) > KOREpsg ? mapV.GetMatrix1D() : 1.;
  KORSurParam meridianParam;
  iSurface.CreateParam(iU, iVMin, meridianParam);
  KORMathPoint meridian;
  iSurface.EvalPoint(meridianParam, meridian);
  const KORMathPoint centre = iAxisOrigin + ((meridian - iAxisOrigin) * iAxis) * iAxis;
  const KORMathVector radial = meridian - centre;
  // Angles from the meridian at vmin.
  double angles[3] = {0., 0., 0.};
  double alpha = 0.;
  const double radius = radial.Norm();
  if (radius > 0. && KORMathCircle(centre, radial, (-1. * radial) ^ iAxis, radius).Project(iPoint, alpha))
  {
    const double base = iFarSide ? alpha + KORPI : alpha;
    angles[0] = base;
    angles[1] = base + 2. * KORPI;
    angles[2] = base - 2. * KORPI;
  }
  int count = 0;
  for (double angle : angles)
  {
    double v = iVMin + angle / slopeV;
    if (Snap(v, iVMin, iVMax))
      oValues[count++] = v;
  }
  return count;
}

long SignatureAt(const KORSurface& iSurface, const KORSurParam& iParam, const KORMathPoint& iPoint,
                 const KORMathPoint& iFoot)
{
  KORMathDirection normal;
  iSurface.EvalNormal(iParam, normal);
  const double w = (iPoint - iFoot) * normal;
  return w >= KOREpsg ? 1 : (w <= -KOREpsg ? -1 : 0);
}

bool IsInterior(double iU, double iV, double iUMin, double iVMin, double iUMax, double iVMax)
{
  const double tolU = std::fabs(iUMax - iUMin) * KOREpsg;
  const double tolV = std::fabs(iVMax - iVMin) * KOREpsg;
  return std::fabs(iU - iUMin) > tolU && std::fabs(iU - iUMax) > tolU && std::fabs(iV - iVMin) > tolV &&
         std::fabs(iV - iVMax) > tolV;
}

bool Snap(double& ioValue, double iLow, double iHigh)
{
  const double tolerance = std::fabs(iHigh - iLow) * KOREpsg;
  if (std::fabs(ioValue - iLow) <= tolerance)
    ioValue = iLow;
  else if (std::fabs(ioValue - iHigh) <= tolerance)
    ioValue = iHigh;
  return iLow <= ioValue && ioValue <= iHigh;
}
} // namespace KORPtSurSwept
