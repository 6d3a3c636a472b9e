#include "Connect/Marching/KORConnectEvaluation.h"
#include "Connect/Starts/KORTriTangentDegenerateStart.h"

#include "Connect/Marching/KORConnectMarchingUtilities.h"

#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathImplicitSystem.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>

namespace
{
KORMathPoint TriTangentContact(KORSurface* iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface->CreateParam(iU, iV, param);
  return KORPointAt(*iSurface, param);
}
} // namespace

KORTriTangentDegenerateStart::KORTriTangentDegenerateStart(KORGeoFactory* iFactory, KORSurface* iSurfaces[3],
                                                           const KORSurLimits iLimits[3], const long iOrientations[3],
                                                           const unsigned char iFlags[3],
                                                           KORMathImplicitSystem* iSystem, const double iStart[7])
  : KORFilletDegenerateStart(iFactory, iSystem, 7)
{
  for (long k = 0; k < 3; ++k)
  {
    _surfaces[k] = iSurfaces[k];
    _orientations[k] = iOrientations[k];
    KORSurLimits limits = iLimits[k];
    if (iFlags[k])
      iSurfaces[k]->GetMaxLimits(limits);
    KORSetIntervalFromLimits(limits, 2 * k, _box);
  }
  _box.SetMin(6, 0.0);
  _box.SetMax(6, iFactory->GetModelSize());
  SetStartPoint(iStart);
}

KORTriTangentDegenerateStart::~KORTriTangentDegenerateStart() = default;

long KORTriTangentDegenerateStart::CurvatureTest(KORSurface* iSurface, const long& iOrientation,
                                                 const KORSurParam& iParam) const
{
  return IsoCurvatureMatch(iSurface, iOrientation, iParam, _start[6]);
}

bool KORTriTangentDegenerateStart::Fail()
{
  _track.reset();
  _diagnostic = 1;
  return false;
}

bool KORTriTangentDegenerateStart::Run()
{
  _failure = 0;
  const double radius = _start[6];
  long tests[3];
  for (long k = 0; k < 3; ++k)
  {
    KORSurParam param;
    _surfaces[k]->CreateParam(_start[2 * k], _start[2 * k + 1], param);
    tests[k] = CurvatureTest(_surfaces[k], _orientations[k], param);
  }
  if (tests[0] == 0 && tests[1] == 0 && tests[2] == 0)
    return false;
  // The rolling coordinate j and its partner i, from the last support that rolls.
  long i = 0;
  long j = 1;
  for (long k = 0; k < 3; ++k)
  {
    if (tests[k] == 1)
    {
      j = 2 * k;
      i = 2 * k + 1;
    }
    else if (tests[k] == 2)
    {
      j = 2 * k + 1;
      i = 2 * k;
    }
  }
  // Only a rolling middle support is handled here.
  if (i != 2 && i != 3)
    return Fail();

  const long n = RollingSampleCount(_resolution, radius, 2);
  _track = std::make_unique<KORMathSetOfPointsNDWithVectors>(7, n);
  _diagnostic = 64;
  double tangent[7] = {};
  tangent[j] = 1.0;
  const double low = _box.GetMin(j);
  const double step = (_box.GetMax(j) - low) / static_cast<double>(n - 1);
  double x[7];
  for (long k = 0; k < 7; ++k)
    x[k] = _start[static_cast<std::size_t>(k)];
  double value = low;
  double sums[4] = {};
  KORMathPoint previous0;
  KORMathPoint previous2;
  std::vector<KORMathPoint> contacts0;
  std::vector<KORMathPoint> contacts2;
  for (long s = 0; s < n; ++s)
  {
    if (_system->SolveOnHyperPlane(_box, tangent, -value, x) != 0)
      return Fail();
    x[j] = value;
    _track->AddPointWithVector(x, tangent);
    const KORMathPoint p0 = TriTangentContact(_surfaces[0], x[0], x[1]);
    const KORMathPoint p2 = TriTangentContact(_surfaces[2], x[4], x[5]);
    sums[0] += x[0];
    sums[1] += x[1];
    sums[2] += x[4];
    sums[3] += x[5];
    // The two other contacts must stay where they are.
    if (s > 0 && p0.SquareDistanceTo(previous0) + p2.SquareDistanceTo(previous2) >= 200.0 * _resolution * _resolution)
      return Fail();
    previous0 = p0;
    previous2 = p2;
    contacts0.push_back(p0);
    contacts2.push_back(p2);
    value += step;
  }
  const double mean[4] = {sums[0] / n, sums[1] / n, sums[2] / n, sums[3] / n};
  const KORMathPoint q0 = TriTangentContact(_surfaces[0], mean[0], mean[1]);
  const KORMathPoint q2 = TriTangentContact(_surfaces[2], mean[2], mean[3]);
  const double* last = _track->GetPoint(n - 1);
  const double* beforeLast = _track->GetPoint(n - 2);
  KORSurParam lastParam;
  _surfaces[1]->CreateParam(last[2], last[3], lastParam);
  const KORMathPoint q1 = KORPointAt(*_surfaces[1], lastParam);
  const KORMathVector n1 = KORSurfaceNormalAt(*_surfaces[1], lastParam);
  const KORMathPoint centre = q1 + radius * n1;
  const KORMathPoint q1Before = TriTangentContact(_surfaces[1], beforeLast[2], beforeLast[3]);
  const KORMathDirection d((q1 - centre) ^ (q1Before - centre));
  // The fixed contacts in the plane of the rolling circle: the ball pivots, no fillet from here.
  if (std::abs(d * (q0 - centre)) < radius * _resolution || std::abs(d * (q2 - centre)) < radius * _resolution)
  {
    _track.reset();
    _diagnostic = 8;
    return true;
  }
  for (long s = 0; s < n; ++s)
  {
    if (contacts0[static_cast<std::size_t>(s)].DistanceTo(q0) > 0.5 * _resolution ||
        contacts2[static_cast<std::size_t>(s)].DistanceTo(q2) > 0.5 * _resolution)
      return Fail();
  }
  for (long s = 0; s < n; ++s)
  {
    double point[7];
    double vector[7];
    _track->GetPoint(s, point);
    _track->GetVector(s, vector);
    point[0] = mean[0];
    point[1] = mean[1];
    point[4] = mean[2];
    point[5] = mean[3];
    vector[0] = vector[1] = vector[4] = vector[5] = 0.0;
    _track->ReplacePoint(s, point);
    _track->ReplaceVector(s, vector);
  }
  _track->Beginning();
  return true;
}
