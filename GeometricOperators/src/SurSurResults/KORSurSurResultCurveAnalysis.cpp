// Signatures, crossings, linearity and containment of a result curve.
#include "KORSurSurResultCurve.h"

#include "Confusions/KORConfusionPtOnSurPtOnSurMk2.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORGeoFactory.h"
#include "KORLocalAnalysis2D.h"
#include "KORMathCleverInterpol.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathImplicitSystem.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurSurResultPoint.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>

namespace
{
double Dot4(const double* iA, const double* iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2] + iA[3] * iB[3];
}

// The first derivatives of a surface's global equations at (u, v).
void GlobalFirstDerivatives(const KORSurface* iSurface, double iU, double iV, KORMathVector& oDu, KORMathVector& oDv)
{
  const KORMathFunctionXY* f[3];
  iSurface->GetGlobalEquation(f[0], f[1], f[2]);
  oDu = KORMathVector(f[0]->EvalFirstDerivX(iU, iV), f[1]->EvalFirstDerivX(iU, iV), f[2]->EvalFirstDerivX(iU, iV));
  oDv = KORMathVector(f[0]->EvalFirstDerivY(iU, iV), f[1]->EvalFirstDerivY(iU, iV), f[2]->EvalFirstDerivY(iU, iV));
}

double SquareDistance4(const double* iA, const double* iB)
{
  double square = 0.;
  for (int c = 0; c < 4; ++c)
    square += (iB[c] - iA[c]) * (iB[c] - iA[c]);
  return square;
}

// Ratio of the projection of iPoint on the segment [iStart, iEnd] of iDimension coordinates, clamped
// to [0, 1] (0 for a degenerate segment), and the squared distance to it.
double ProjectOnSegment(const double* iPoint, const double* iStart, const double* iEnd, int iDimension,
                        double& oSquareDistance)
{
  double chord2 = 0.;
  double along = 0.;
  for (int c = 0; c < iDimension; ++c)
  {
    const double d = iEnd[c] - iStart[c];
    chord2 += d * d;
    along += (iPoint[c] - iStart[c]) * d;
  }
  const double ratio = chord2 > KORSquareEpsg ? std::clamp(along / chord2, 0., 1.) : 0.;
  oSquareDistance = 0.;
  for (int c = 0; c < iDimension; ++c)
  {
    const double d = iStart[c] + ratio * (iEnd[c] - iStart[c]) - iPoint[c];
    oSquareDistance += d * d;
  }
  return ratio;
}

// (u, v) moved by whole periods of the surface next to (u, v) of iReference: on a closed surface the
// two sides of a seam are one place.
void MoveNextToByPeriods(const KORSurface* iSurface, const double* iReference, double* ioUV)
{
  const bool closed[2] = {iSurface->IsClosedU() != 0, iSurface->IsClosedV() != 0};
  if (!closed[0] && !closed[1])
    return;
  KORSurLimits maxLimits;
  iSurface->GetMaxLimits(maxLimits);
  double low[2];
  double high[2];
  maxLimits.GetExtremities(low[0], low[1], high[0], high[1]);
  for (int c = 0; c < 2; ++c)
  {
    const double period = high[c] - low[c];
    if (closed[c] && period > 0.)
      ioUV[c] += period * std::round((iReference[c] - ioUV[c]) / period);
  }
}
} // namespace

double KORSurSurResultCurve::EvalLocalSignature(const double iPoint[4], const double iTangent[4],
                                                double iAngularTolerance, double& oRatio, long& oOrientation) const
{
  KORMathVector du[2];
  KORMathVector dv[2];
  for (int s = 0; s < 2; ++s)
    GlobalFirstDerivatives(_surfaces[s], iPoint[2 * s], iPoint[2 * s + 1], du[s], dv[s]);
  const KORMathVector n1 = du[0] ^ dv[0];
  const KORMathVector n2 = du[1] ^ dv[1];
  const double n1Square = n1.SquareNorm();
  const double n2Square = n2.SquareNorm();
  oOrientation = 0;
  if (n1Square <= KOREpsg || n2Square <= KOREpsg)
  {
    oRatio = -1.;
    return 0.;
  }
  const KORMathVector w = n1 ^ n2;
  const double normals = n1 * n2;
  oOrientation = normals > 0. ? 1 : normals < 0. ? -1 : 0;
  const double wSquare = w.SquareNorm();
  oRatio = wSquare / (n1Square * n2Square);
  const double tolerance2 = iAngularTolerance * iAngularTolerance;
  if (wSquare <= n1Square * n2Square * tolerance2)
    return 0.;
  const KORMathVector v =
    0.5 * (iTangent[0] * du[0] + iTangent[1] * dv[0] + iTangent[2] * du[1] + iTangent[3] * dv[1]);
  const double vw = v * w;
  const double vSquare = v.SquareNorm();
  if (vw * vw <= tolerance2 * wSquare * vSquare)
    return 0.;
  return vw / std::sqrt(wSquare * vSquare);
}

void KORSurSurResultCurve::GetEnds(double oPoints[2][4], const double* oTangents[2]) const
{
  GetExtremities(oPoints[0], oPoints[1]);
  GetTangentsAtExtremities(oTangents[0], oTangents[1]);
}

KORIntersectionSign KORSurSurResultCurve::GetSignatureOn(KORSurface* iSurface)
{
  const long index = GetSurfaceIndex(iSurface);
  if (_signatures[index] == 0)
    ComputeSignaturesFrom(GetAngularTolerance(), false);
  return _signatures[index];
}

void KORSurSurResultCurve::ComputeSignaturesFrom(double iAngularTolerance, bool iOneSideMayBeTangent)
{
  // Nothing to judge from: the signatures stay not computed.
  const long count = _points ? _points->GetNumberOfPoints() : 0;
  if (count == 0)
    return;
  double x[2][4];
  const double* t[2];
  GetEnds(x, t);
  double ratio[2];
  long orientation[2];
  double s[2];
  for (int e = 0; e < 2; ++e)
    s[e] = EvalLocalSignature(x[e], t[e], iAngularTolerance, ratio[e], orientation[e]);
  // A tangency at an end may be a crossing reached through a singular point: ask the middle.
  if ((s[0] == 0. || s[1] == 0.) && _points->IsAKindOf("KORMathSetOfPointsNDWithVectors"))
  {
    const auto& withVectors = static_cast<const KORMathSetOfPointsNDWithVectors&>(*_points);
    const long middle = count / 2;
    double unusedRatio;
    long unusedOrientation;
    for (int e = 0; e < 2; ++e)
      if (s[e] == 0.)
        s[e] = EvalLocalSignature(withVectors.GetPoint(middle), withVectors.GetVector(middle), iAngularTolerance,
                                  unusedRatio, unusedOrientation);
  }
  const bool crossing = iOneSideMayBeTangent ? s[0] * s[1] >= 0. && (s[0] != 0. || s[1] != 0.)
                                             : s[0] != 0. && s[1] != 0. && s[0] * s[1] >= 0.;
  if (crossing)
  {
    const long sign = s[0] + s[1] > 0. ? 1 : -1;
    _signatures[0] = sign;
    _signatures[1] = -sign;
    return;
  }
  long value = 5;
  const bool tangentAtBothEnds = ratio[0] >= 0. && ratio[0] < KOREpsilon && ratio[1] >= 0. && ratio[1] < KOREpsilon;
  if (tangentAtBothEnds && orientation[0] * orientation[1] != 0 && _curveType == 0)
    value = orientation[0] == 1 ? 3 : 4;
  _signatures[0] = _signatures[1] = value;
}

long KORSurSurResultCurve::EvalCurvatures(const double iPoint[4], const double iTangent[4],
                                          double oCurvatures[2]) const
{
  oCurvatures[0] = oCurvatures[1] = 0.;
  double curvatures[2];
  for (int s = 0; s < 2; ++s)
  {
    KORLocalAnalysis2D analysis(_surfaces[s], ParamOn(s, iPoint));
    double e, f, g, l, m, n;
    analysis.GetFirstFundamentalForm(e, f, g);
    analysis.GetSecondFundamentalForm(l, m, n);
    const double a = iTangent[2 * s];
    const double b = -iTangent[2 * s + 1];
    const double denominator = g * a * a + 2. * f * a * b + e * b * b;
    if (denominator <= KOREpsg)
      return 0;
    curvatures[s] = (n * a * a + 2. * m * a * b + l * b * b) / denominator;
  }
  oCurvatures[0] = curvatures[0];
  oCurvatures[1] = curvatures[1];
  return 1;
}

KORIntersectionCrossing KORSurSurResultCurve::GetCrossingOn(KORSurface* iSurface)
{
  const long index = GetSurfaceIndex(iSurface);
  const long signature = _signatures[index];
  if (signature == 1 || signature == -1)
    return 1;
  if ((signature != 3 && signature != 4) || !_points)
    return 5;
  double x[2][4];
  const double* t[2];
  GetEnds(x, t);
  double k0[2];
  double k1[2];
  if (!t[0] || !t[1] || !EvalCurvatures(x[0], t[0], k0) || !EvalCurvatures(x[1], t[1], k1))
    return 5;
  if (signature == 3)
  {
    if (std::fabs(k0[1] - k0[0]) < 0.001 || std::fabs(k1[1] - k1[0]) < 0.001)
      return 5;
    if (k0[0] > k0[1] && k1[0] > k1[1])
      return index == 0 ? 3 : 2;
    if (k0[0] < k0[1] && k1[0] < k1[1])
      return index == 0 ? 2 : 3;
    return 5;
  }
  const double sum0 = k0[0] + k0[1];
  const double sum1 = k1[0] + k1[1];
  if (std::fabs(sum0) < 0.001 || std::fabs(sum1) < 0.001)
    return 5;
  if (sum0 < 0. && sum1 < 0.)
    return 2;
  if (sum0 > 0. && sum1 > 0.)
    return 3;
  return 5;
}

long KORSurSurResultCurve::IsLinear()
{
  if (!_points || _points->GetNumberOfPoints() == 0)
    return 0;
  double length = 0.;
  const long count = _points->GetNumberOfPoints();
  for (long k = 1; k < count; ++k)
  {
    const double* a = _points->GetPoint(k - 1);
    const double* b = _points->GetPoint(k);
    const double d[4] = {b[0] - a[0], b[1] - a[1], b[2] - a[2], b[3] - a[3]};
    length += std::sqrt(Dot4(d, d));
  }
  const double epsilon = 0.1 * _factory->GetResolution();
  const double e2 = (epsilon / (length + 1.)) * (epsilon / (length + 1.));
  static constexpr long kAllCoordinates[4] = {0, 1, 2, 3};
  if (count != 2 && !_points->IsLinear(kAllCoordinates, 4, epsilon))
    return 0;
  double first[4];
  double last[4];
  GetExtremities(first, last);
  const double d[4] = {last[0] - first[0], last[1] - first[1], last[2] - first[2], last[3] - first[3]};
  const double* t[2];
  GetTangentsAtExtremities(t[0], t[1]);
  const double d2 = Dot4(d, d);
  for (const double* tangent : t)
  {
    if (!tangent)
      return 0;
    const double t2 = Dot4(tangent, tangent);
    const double dt = Dot4(d, tangent);
    if (e2 * (d2 * t2 + 1.) < std::fabs(dt * dt - d2 * t2))
      return 0;
  }
  return 1;
}

bool KORSurSurResultCurve::KeepsNodesAsTheyAre() const
{
  if (_keepsNodes < 0)
    _keepsNodes = KORMathCleverInterpol::KeepsEveryPoint(*_points, 4) && !HasDegenerateEnd() ? 1 : 0;
  return _keepsNodes != 0;
}

bool KORSurSurResultCurve::IsOnKeptNode(const double iPoint[4]) const
{
  if (_construction[0] || (_lineFlags[0] && _lineFlags[1]) || !KeepsMarchingNodes() || !_system || !_domain ||
      !_points)
    return false;
  const long count = _points->GetNumberOfPoints();
  if (count < 3 || _points->GetDimension() != 4 || _system->GetDimension() != 4)
    return false;
  // A node within a hundredth of the Newton tolerance below: the nearest span of the interpolation
  // ends there, and its quintic passes through it. Looked for first: most points are on no node, and
  // the track checks below walk it whole.
  const double onNode = 0.01 * KORSquareEpsg;
  const auto atNode = [&](long iNode) { return SquareDistance4(_points->GetPoint(iNode), iPoint) <= onNode; };
  bool found = false;
  for (long k = 0; k < count && !found; ++k)
    found = atNode(k);
  if (!found || !KeepsNodesAsTheyAre())
    return false;
  // Any other span, with the nodes the interpolation may insert on its arc (within a small part of its
  // chord, the marching bounding the turn of each step), stays farther than a quarter of its chord: it
  // cannot be the nearest.
  for (long k = 0; k + 1 < count; ++k)
  {
    if (atNode(k) || atNode(k + 1))
      continue;
    const double* start = _points->GetPoint(k);
    const double* end = _points->GetPoint(k + 1);
    double square = 0.;
    ProjectOnSegment(iPoint, start, end, 4, square);
    if (16. * square <= SquareDistance4(start, end))
      return false;
  }
  return true;
}

long KORSurSurResultCurve::IsContaining(const double iPoint[4])
{
  if (_points && !_points->IsContaining(iPoint, 0.1))
    return 0;
  if (IsOnKeptNode(iPoint))
    return 1;
  ComputeConstructionData();
  double projection[4];
  bool between = false;
  if (_lineFlags[0] && _lineFlags[1])
  {
    double start[4];
    double end[4];
    for (int s = 0; s < 2; ++s)
    {
      start[2 * s] = _segmentEnds[s][0].GetParamU();
      start[2 * s + 1] = _segmentEnds[s][0].GetParamV();
      end[2 * s] = _segmentEnds[s][1].GetParamU();
      end[2 * s + 1] = _segmentEnds[s][1].GetParamV();
    }
    double d2 = 0.;
    const double ratio = ProjectOnSegment(iPoint, start, end, 4, d2);
    if (d2 > 0.01)
      return 0;
    between = 0.001 < ratio && ratio < 0.999;
    if (d2 < KORSquareEpsg)
      return between ? 2 : 1;
    for (int c = 0; c < 4; ++c)
      projection[c] = start[c] + ratio * (end[c] - start[c]);
  }
  else
  {
    if (!_construction[1] || !_construction[1]->IsContaining(iPoint, 100.))
      return 0;
    // The nearest span: the containment test answers the first one within its loose tolerance.
    long k = -1;
    long next = -1;
    _construction[1]->GetClosestPoints(iPoint, k, next);
    if (k < 0)
      return 0;
    const double h = _construction[0]->GetPoint(k + 1)[0] - _construction[0]->GetPoint(k)[0];
    KORMathQuinticX quintics[4];
    const double* p0 = _construction[1]->GetPoint(k);
    const double* p1 = _construction[1]->GetPoint(k + 1);
    for (int c = 0; c < 4; ++c)
      quintics[c] = KORMathHermiteQuintic(p0[c], _construction[2]->GetPoint(k)[c], _construction[3]->GetPoint(k)[c],
                                          p1[c], _construction[2]->GetPoint(k + 1)[c],
                                          _construction[3]->GetPoint(k + 1)[c], h);
    double chordDistance = 0.;
    const double chordRatio = ProjectOnSegment(iPoint, p0, p1, 4, chordDistance);
    double s = h * chordRatio;
    double gradient = 0.;
    for (int step = 0; step < 4; ++step)
    {
      double sum = 0.;
      double hessian = 0.;
      gradient = 0.;
      for (int c = 0; c < 4; ++c)
      {
        double value, first, second;
        quintics[c].Eval(s, 7, &value, &first, &second);
        const double gap = value - iPoint[c];
        sum += gap * gap;
        gradient += 2. * gap * first;
        hessian += 2. * (first * first + gap * second);
      }
      if (sum < KORSquareEpsg)
        return 1;
      if (gradient * gradient < KORSquareEpsg || hessian * hessian < KORSquareEpsg)
        break;
      s = std::clamp(s - gradient / hessian, 0., h);
    }
    for (int c = 0; c < 4; ++c)
      projection[c] = gradient * gradient < KOREpsg ? quintics[c].Eval(s) : p0[c] + chordRatio * (p1[c] - p0[c]);
    if (gradient * gradient >= KOREpsg)
      s = h * chordRatio;
    between = 0.001 < s && s < h - 0.001;
  }
  const double resolution = _factory->GetResolution();
  for (int surface = 0; surface < 2; ++surface)
  {
    KORMathPoint atPoint;
    KORMathPoint atProjection;
    _surfaces[surface]->EvalPoint(ParamOn(surface, iPoint), atPoint);
    _surfaces[surface]->EvalPoint(ParamOn(surface, projection), atProjection);
    if (atPoint.DistanceTo(atProjection) > resolution)
      return 0;
  }
  return between ? 2 : 1;
}

bool KORSurSurResultCurve::MatchesExtremity(KORSurSurResultPoint* iPoint, int iEnd, double iTolerance)
{
  double x[4];
  iPoint->GetPoint(x);
  double ends[2][4];
  GetExtremities(ends[0], ends[1]);
  const double* end = ends[iEnd];
  for (int s = 0; s < 2; ++s)
    MoveNextToByPeriods(_surfaces[s], end + 2 * s, x + 2 * s);
  bool same = true;
  for (int s = 0; s < 2 && same; ++s)
  {
    const double du = x[2 * s] - end[2 * s];
    const double dv = x[2 * s + 1] - end[2 * s + 1];
    same = du * du + dv * dv < KORSquareEpsg * (x[2 * s] * x[2 * s] + x[2 * s + 1] * x[2 * s + 1] + 1.);
  }
  if (same)
    return true;
  KORMathPoint position;
  iPoint->GetMathPoint(position);
  KORMathPoint end3D[2];
  GetExtremities(end3D[0], end3D[1]);
  if (position.DistanceTo(end3D[iEnd]) >= iTolerance)
    return false;
  for (int s = 0; s < 2; ++s)
  {
    KORConfusionPtOnSurPtOnSurMk2 confusion(ParamOn(s, x), ParamOn(s, end), _surfaces[s], iTolerance);
    confusion.Run();
    if (!confusion.GetConfusion())
      return false;
  }
  return true;
}

bool KORSurSurResultCurve::FollowsTangentAt(const KORSurSurResultPoint* iPoint, int iEnd) const
{
  double tangent[4];
  iPoint->GetTangent(tangent);
  const double* ends[2];
  GetTangentsAtExtremities(ends[0], ends[1]);
  const double* own = ends[iEnd];
  if (!own)
    return false;
  const double t2 = Dot4(tangent, tangent);
  const double k2 = Dot4(own, own);
  const double dot = Dot4(tangent, own);
  const double sign = iEnd == 0 ? 1. : -1.;
  return t2 * k2 - dot * dot < 0.0001 * t2 * k2 && sign * dot > 0.;
}

long KORSurSurResultCurve::EliminateAsOnTheCurve(KORSurSurResultPoint* iPoint)
{
  double x[4];
  iPoint->GetPoint(x);
  if (!_system || !_domain || !_points || !_system->IsContaining(*_domain, *_points, x))
    return 0;
  iPoint->SetTreatedType(1);
  return 1;
}

long KORSurSurResultCurve::EliminateInit(KORSurSurResultPoint* iPoint, double iTolerance,
                                         unsigned char iCheckTangent)
{
  for (int end = 0; end < 2; ++end)
  {
    if (!MatchesExtremity(iPoint, end, iTolerance))
      continue;
    if (!iCheckTangent || FollowsTangentAt(iPoint, end))
    {
      iPoint->SetTreatedType(1);
      return 1;
    }
    // Two cylinders cross in branches whose ends meet: another end proves nothing.
    if (_surfaces[0]->IsATypeOf(KORSurfaceTypeCode::Cylinder) && _surfaces[1]->IsATypeOf(KORSurfaceTypeCode::Cylinder))
      return 0;
  }
  return EliminateAsOnTheCurve(iPoint);
}
