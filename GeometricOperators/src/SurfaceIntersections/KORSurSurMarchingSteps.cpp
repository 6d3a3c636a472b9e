#include "SurfaceIntersections/KORSurSurMarchingSteps.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Distances/KORDistanceJets.h"
#include "Frame/KORSurfaceEvaluation.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystem.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "SurfaceIntersections/KORFunctionIntersectionSurSur.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr long JetValue = 0x1;
constexpr long JetFirst = 0x3;

KORMathVector AsVector(const double* iValues) { return KORMathVector(iValues[0], iValues[1], iValues[2]); }
KORMathPoint AsPoint(const double* iValues) { return KORMathPoint(iValues[0], iValues[1], iValues[2]); }

// The jets of both surfaces at x.
void ReadJets(const KORSurSurMarchingSupport& iSupport, const double* iX, long iMask, KORSurfacePointJet (&oJets)[2])
{
  for (int s = 0; s < 2; ++s)
    oJets[s].Read(iSupport.equations[s], iX[2 * s], iX[2 * s + 1], iMask);
}

double SquareGap(const KORSurSurMarchingSupport& iSupport, const double* iX, KORSurfacePointJet (&oJets)[2],
                 long iMask)
{
  ReadJets(iSupport, iX, iMask, oJets);
  return (AsPoint(oJets[0].p) - AsPoint(oJets[1].p)).SquareNorm();
}

// Within r of the domain's minimum (-1) or maximum (1) on coordinate i, else 0; the minimum first.
int NearFace(const KORMathIntervalND& iDomain, const double* iX, long iI, double iSquareResolution)
{
  const double toMin = iX[iI] - iDomain.GetMin(iI);
  if (toMin * toMin < iSquareResolution)
    return -1;
  const double toMax = iX[iI] - iDomain.GetMax(iI);
  return toMax * toMax < iSquareResolution ? 1 : 0;
}

// The normal curvature of a surface across the parameter direction (tu, tv): 0 where it cannot be
// measured or is negligible.
bool CurvatureAcross(const KORSurface& iSurface, const KORSurParam& iParam, double iTu, double iTv, double& oCurvature)
{
  KORLocalAnalysis2D analysis(&iSurface, iParam);
  double e = 0.0;
  double f = 0.0;
  double g = 0.0;
  double l = 0.0;
  double m = 0.0;
  double n = 0.0;
  analysis.GetFirstFundamentalForm(e, f, g);
  analysis.GetSecondFundamentalForm(l, m, n);
  const double a = -iTv;
  const double b = iTu;
  const double q = e * a * a + 2.0 * f * a * b + g * b * b;
  if (q <= KOREpsg)
    return false;
  oCurvature = (l * a * a + 2.0 * m * a * b + n * b * b) / q;
  if (std::fabs(oCurvature) < KOREpsg)
    oCurvature = 0.0;
  return true;
}

// The (U, V) of surface iSurface in x, as its parameter.
KORSurParam ParamOf(const KORSurSurMarchingSupport& iSupport, long iSurface, const double* iX)
{
  return KORSurParamAt(*iSupport.representations[iSurface], iX[2 * iSurface], iX[2 * iSurface + 1]);
}
} // namespace

void KOREvalSurSurPoint(const KORSurSurMarchingSupport& iSupport, const double* iX, KORMathPoint& oPoint)
{
  KORSurfacePointJet jets[2];
  ReadJets(iSupport, iX, JetValue, jets);
  oPoint = KORMathPoint(0.5 * (jets[0].p[0] + jets[1].p[0]), 0.5 * (jets[0].p[1] + jets[1].p[1]),
                        0.5 * (jets[0].p[2] + jets[1].p[2]));
}

double KORSurSurSquareGap(const KORSurSurMarchingSupport& iSupport, const double* iX)
{
  KORSurfacePointJet jets[2];
  return SquareGap(iSupport, iX, jets, JetValue);
}

bool KORIsSurSurPointValid(const KORSurSurMarchingSupport& iSupport, const double* iX)
{
  return KORSurSurSquareGap(iSupport, iX) <= iSupport.resolution * iSupport.resolution;
}

bool KORIsIdenticalSurSurPoint(const KORSurSurMarchingSupport& iSupport, const double* iX, const KORMathPoint& iP,
                               const double* iY, const KORMathPoint& iQ, long iMode)
{
  const double e1 = (iX[0] * iX[0] + iX[1] * iX[1] + 1.0) * KORSquareEpsg;
  const double e2 = (iX[2] * iX[2] + iX[3] * iX[3] + 1.0) * KORSquareEpsg;
  const double d1 = (iX[0] - iY[0]) * (iX[0] - iY[0]) + (iX[1] - iY[1]) * (iX[1] - iY[1]);
  const double d2 = (iX[2] - iY[2]) * (iX[2] - iY[2]) + (iX[3] - iY[3]) * (iX[3] - iY[3]);
  if (d1 < e1 && d2 < e2)
    return true;
  if ((iP - iQ).SquareNorm() > iSupport.resolution * iSupport.resolution)
    return false;
  for (long s = 0; s < 2; ++s)
  {
    if (iMode >= 0 && iMode != s)
      continue;
    const KORSurface& operand = *iSupport.operands[s];
    KORConfusionPtOnSurPtOnSurMk2 confusion(KORSurParamAt(operand, iX[2 * s], iX[2 * s + 1]),
                                            KORSurParamAt(operand, iY[2 * s], iY[2 * s + 1]), &operand,
                                            iSupport.resolution);
    confusion.Run();
    if (!confusion.GetConfusion())
      return false;
  }
  return true;
}

int KORTangentSenseAtBorder(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent,
                            double iResolution)
{
  const double squareResolution = iResolution * iResolution;
  int sense = 0;
  for (long i = 0; i < 4; ++i)
  {
    if (iTangent[i] * iTangent[i] <= squareResolution)
      continue;
    const int face = NearFace(iDomain, iX, i, squareResolution);
    if (face < 0)
      sense = iTangent[i] > 0.0 ? 1 : -1;
    else if (face > 0)
      sense = iTangent[i] >= 0.0 ? -1 : 1;
  }
  return sense;
}

double KORSurSurNormalsSquareSine(const KORSurSurMarchingSupport& iSupport, const double* iX)
{
  KORSurfacePointJet jets[2];
  ReadJets(iSupport, iX, JetFirst, jets);
  const KORMathVector n1 = AsVector(jets[0].u) ^ AsVector(jets[0].v);
  const KORMathVector n2 = AsVector(jets[1].u) ^ AsVector(jets[1].v);
  const double m = n1.SquareNorm() * n2.SquareNorm();
  return m >= KOREpsilon ? (n1 ^ n2).SquareNorm() / m : KORMathInfinite;
}

void KORFavourTangentAlongBorder(const KORMathIntervalND& iDomain, const double* iX, const double* iTangent,
                                 double iResolution, double& ioEntropy)
{
  const double squareResolution = iResolution * iResolution;
  for (long s = 0; s < 2; ++s)
    for (long k = 0; k < 2; ++k)
    {
      const long i = 2 * s + k;
      const long j = 2 * s + 1 - k;
      if (iTangent[i] * iTangent[i] < squareResolution && NearFace(iDomain, iX, i, squareResolution) != 0 &&
          NearFace(iDomain, iX, j, squareResolution) == 0)
        ioEntropy *= 0.01;
    }
}

double KORSurSurRatioLength(const KORSurSurMarchingSupport& iSupport, const double* iX)
{
  KORSurfacePointJet jets[2];
  ReadJets(iSupport, iX, JetFirst, jets);
  double largest = 0.0;
  for (const KORSurfacePointJet& jet : jets)
    largest = std::max({largest, AsVector(jet.u).SquareNorm(), AsVector(jet.v).SquareNorm()});
  return std::sqrt(largest);
}

bool KORTangentSolve(const KORSurSurMarchingSupport& iSupport, const double* iX0, double* ioTangent,
                     unsigned char iMode, bool iKeepDirection, KORMathSetOfPointsNDWithVectors& oSegment)
{
  const KORMathIntervalND& domain = *iSupport.domain;
  bool leaves = false;
  for (long i = 0; i < 4; ++i)
  {
    double& t = ioTangent[i];
    if (iX0[i] == domain.GetMin(i) && t < 0.0)
    {
      if (t >= -KOREpsg)
        t = 0.0;
      else
        leaves = true;
    }
    else if (iX0[i] == domain.GetMax(i) && t > 0.0)
    {
      if (t > KOREpsg)
        leaves = true;
      else
        t = 0.0;
    }
  }
  if (leaves && !iKeepDirection)
    for (long i = 0; i < 4; ++i)
      ioTangent[i] = -ioTangent[i];

  double step = 4.0 * domain.Width();
  for (long i = 0; i < 4; ++i)
  {
    if (std::fabs(ioTangent[i]) <= KOREpsg)
      continue;
    for (const double bound : {domain.GetMin(i), domain.GetMax(i)})
    {
      if (std::fabs(bound - iX0[i]) <= KOREpsg)
        continue;
      const double length = (bound - iX0[i]) / ioTangent[i];
      if (length > 0.0 && length < step)
        step = length;
    }
  }
  if (step < KOREpsg)
    return false;
  double x1[4];
  for (long i = 0; i < 4; ++i)
    x1[i] = iX0[i] + step * ioTangent[i];
  domain.GetNearestPoint(x1, x1);

  const KORFunctionIntersectionSurSur& system = *iSupport.system;
  const bool singular0 = system.IsSingularPoint(iX0);
  const bool singular1 = system.IsSingularPoint(x1);
  if (!singular0 && !singular1)
    return false;
  double tangent[4];
  if (iMode == 0 && (system.EvalTangent(iX0, tangent) == 0 || system.EvalTangent(x1, tangent) == 0))
    return false;

  const double squareResolution = iSupport.resolution * iSupport.resolution;
  const bool oneRegularEnd = singular0 != singular1;
  double chord[4];
  for (long i = 0; i < 4; ++i)
    chord[i] = x1[i] - iX0[i];
  for (int k = 0; k <= 9; ++k)
  {
    double z[4];
    for (long i = 0; i < 4; ++i)
      z[i] = iX0[i] + (k / 9.0) * chord[i];
    KORSurfacePointJet jets[2];
    if (SquareGap(iSupport, z, jets, JetFirst) > squareResolution)
      return false;
    const KORMathVector n1 = AsVector(jets[0].u) ^ AsVector(jets[0].v);
    const KORMathVector n2 = AsVector(jets[1].u) ^ AsVector(jets[1].v);
    const double dot = n1 * n2;
    if (dot * dot < 0.9 * n1.SquareNorm() * n2.SquareNorm())
      return false;
    if (iMode == 2 && oneRegularEnd && k < 9 && system.EvalTangent(z, tangent) == 0)
    {
      double along = 0.0;
      for (long i = 0; i < 4; ++i)
        along += tangent[i] * chord[i];
      if (along < 0.0)
        return false;
    }
  }
  oSegment.Reset();
  oSegment.AddPointWithVector(iX0, ioTangent);
  oSegment.AddPointWithVector(x1, ioTangent);
  return true;
}

bool KORSameNormalCurvature(const KORSurSurMarchingSupport& iSupport, const double* iX, const double* iTangent)
{
  double curvatures[2] = {0.0, 0.0};
  KORSurParam params[2];
  for (long s = 0; s < 2; ++s)
  {
    params[s] = ParamOf(iSupport, s, iX);
    if (!CurvatureAcross(*iSupport.representations[s], params[s], iTangent[2 * s], iTangent[2 * s + 1],
                         curvatures[s]))
      return false;
  }
  const KORMathDirection n1 = KORSurfaceNormalAt(*iSupport.representations[0], params[0]);
  const KORMathDirection n2 = KORSurfaceNormalAt(*iSupport.representations[1], params[1]);
  if (n1 * n2 < 0.0)
    curvatures[1] = -curvatures[1];
  return (std::fabs(curvatures[0]) + std::fabs(curvatures[1])) * 0.001 >= std::fabs(curvatures[0] - curvatures[1]);
}

bool KORIsSurSurPCurveValid(const KORSurSurMarchingSupport& iSupport, const KORMathSetOfPointsND& iSet,
                            long iSurface, bool& oClosed)
{
  const long count = iSet.GetNumberOfPoints();
  const double* first = iSet.GetPoint(0);
  const double* last = iSet.GetPoint(count - 1);
  const KORSurface& surface = *iSupport.representations[iSurface];
  const auto pointOn = [&](const double* iX)
  { return KORSurfacePointAt(surface, ParamOf(iSupport, iSurface, iX)); };
  const KORMathPoint p = pointOn(first);
  oClosed = KORIsIdenticalSurSurPoint(iSupport, first, p, last, pointOn(last), iSurface);
  if (!oClosed)
    return true;
  if (count < 3)
  {
    double middle[4];
    for (long i = 0; i < 4; ++i)
      middle[i] = 0.5 * (first[i] + last[i]);
    return !KORIsIdenticalSurSurPoint(iSupport, first, p, middle, pointOn(middle), iSurface);
  }
  for (long k = 1; k < count; ++k)
    if (!KORIsIdenticalSurSurPoint(iSupport, first, p, iSet.GetPoint(k), pointOn(iSet.GetPoint(k)), iSurface))
      return true;
  return false;
}

bool KORIsSurSurCurveValid(const KORSurSurMarchingSupport& iSupport, const KORMathSetOfPointsNDWithVectors& iSet,
                           bool iSeveral, bool iMarching)
{
  const long count = iSet.GetNumberOfPoints();
  if (count < 2)
    return false;
  const KORFunctionIntersectionSurSur& system = *iSupport.system;
  if (count == 2 && iMarching && system.IsSingularPoint(iSet.GetPoint(0)) && system.IsSingularPoint(iSet.GetPoint(1)))
    return false;
  bool closed[2] = {false, false};
  for (long s = 0; s < 2; ++s)
    if (!KORIsSurSurPCurveValid(iSupport, iSet, s, closed[s]))
      return false;
  if (closed[0] || closed[1])
  {
    const double* t0 = iSet.GetVector(0);
    const double* t1 = iSet.GetVector(count - 1);
    double dot = 0.0;
    for (long i = 0; i < 4; ++i)
      dot += t0[i] * t1[i];
    if (std::fabs(dot + 1.0) < KOREpsg)
      return false;
  }
  if (!iSeveral)
    return true;
  for (long k = 0; k < count; ++k)
    if (!system.IsSingularPoint(iSet.GetPoint(k)))
      return true;
  return false;
}

namespace
{
// A track leaving x0 without closing on it.
bool TrackLeavesStart(const KORMathImplicitSystem& iSystem, const double* iX0,
                      const KORMathSetOfPointsNDWithVectors& iTrack)
{
  const long count = iTrack.GetNumberOfPoints();
  return count >= 2 && iSystem.EqualPoints(iTrack.GetPoint(0), iX0) &&
         !iSystem.EqualPoints(iTrack.GetPoint(count - 1), iX0);
}

// The first vectors of two tracks point opposite ways along one line.
bool TracksLeaveOppositeWays(const KORMathSetOfPointsNDWithVectors& iA, const KORMathSetOfPointsNDWithVectors& iB)
{
  const double* a = iA.GetVector(0);
  const double* b = iB.GetVector(0);
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (long j = 0; j < iA.GetDimension(); ++j)
  {
    ab += a[j] * b[j];
    aa += a[j] * a[j];
    bb += b[j] * b[j];
  }
  return ab < 0.0 && ab * ab > 0.9999 * aa * bb;
}
} // namespace

void KORJoinTracksThroughStart(const KORMathImplicitSystem& iSystem, const double* iX0,
                               std::vector<KORMathSetOfPointsNDWithVectors>& ioTracks)
{
  const size_t count = ioTracks.size();
  for (size_t forward = 0; forward < count; ++forward)
  {
    if (!TrackLeavesStart(iSystem, iX0, ioTracks[forward]))
      continue;
    for (size_t backward = forward + 1; backward < count; ++backward)
    {
      KORMathSetOfPointsNDWithVectors& back = ioTracks[backward];
      if (!TrackLeavesStart(iSystem, iX0, back) || !TracksLeaveOppositeWays(ioTracks[forward], back))
        continue;
      back.AutoInvert();
      back.AddSet(ioTracks[forward], 1);
      ioTracks[forward] = std::move(back);
      ioTracks.erase(ioTracks.begin() + static_cast<std::ptrdiff_t>(backward));
      return;
    }
    return;
  }
}
