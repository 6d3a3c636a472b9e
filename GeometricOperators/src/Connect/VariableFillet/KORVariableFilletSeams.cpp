#include "KORVariableFillet.h"

#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "Connect/Marching/KORConnectSeams.h"
#include "KORCurve.h"
#include "KORMathAttrList.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsNDWithVectors.h"
#include "KORVariableFilletEquation.h"
#include "KORVariableFilletTool.h"

#include <cmath>

namespace
{
// A closed fillet crosses each seam once a turn; a track that still has not come back after this many
// crossings runs round something that does not close.
constexpr int kVariableFilletMaxCrossings = 16;
} // namespace

std::vector<KORConnectSeam> KORVariableFillet::Seams() const
{
  std::vector<KORConnectSeam> seams = KORSurfaceSeams(_surfaces, 2, _domain, _resolution);
  KORConnectSeam spine{};
  if (KORCurveSeam(*_tool->GetSpine(), 4, _domain, _resolution, spine))
    seams.push_back(spine);
  return seams;
}

void KORVariableFillet::ContinueAcrossSeams(const KORMathAttrList& iOptions)
{
  const std::vector<KORConnectSeam> seams = Seams();
  if (seams.empty())
    return;
  for (Track& track : _tracks)
    for (bool atStart : {false, true})
      for (int crossing = 0; crossing < kVariableFilletMaxCrossings; ++crossing)
        if (!CrossSeam(track, atStart, seams, iOptions))
          break;
  // The tracks run on past the periods: their interpolation stays in the domain.
  for (const Track& track : _tracks)
    for (long k = 0; k < track.points->GetNumberOfPoints(); ++k)
      KORExtendIntervalToPoint(_domain, track.points->GetPoint(k));
  KORJoinTracksAcrossSeams(_tracks, seams, _domain);
}

bool KORVariableFillet::CrossSeam(Track& ioTrack, bool iAtStart, const std::vector<KORConnectSeam>& iSeams,
                                  const KORMathAttrList& iOptions)
{
  KORMathSetOfPointsNDWithVectors& points = *ioTrack.points;
  const long n = points.GetNumberOfPoints();
  if (n < 2)
    return false;
  double x[5];
  double direction[5];
  KORTrackEndAndOutward(points, iAtStart, x, direction);
  // Closed: the other end is the same place across the seams.
  double shift[5];
  if (n > 2 && KORShiftAcrossSeams(iSeams, 5, x, points.GetPoint(iAtStart ? n - 1 : 0), shift) &&
      KORIsSeamShift(shift, 5))
    return false;
  // The end brought into the domain by whole periods, then across the seam it leaves by.
  double across[5] = {x[0], x[1], x[2], x[3], x[4]};
  bool crossed = false;
  for (const KORConnectSeam& seam : iSeams)
  {
    const long j = seam.axis;
    const double low = _domain.GetMin(j);
    const double high = _domain.GetMax(j);
    const double tolerance = KORSqrtEpsg * (1.0 + std::abs(high) + std::abs(low));
    while (across[j] > high + tolerance)
      across[j] -= seam.period;
    while (across[j] < low - tolerance)
      across[j] += seam.period;
    if (std::abs(across[j] - high) <= tolerance && direction[j] > 0.0 && across[j] - seam.period >= low - tolerance)
    {
      across[j] -= seam.period;
      crossed = true;
    }
    else if (std::abs(across[j] - low) <= tolerance && direction[j] < 0.0 &&
             across[j] + seam.period <= high + tolerance)
    {
      across[j] += seam.period;
      crossed = true;
    }
  }
  if (!crossed || !_domain.ContainsPoint(across, KORSqrtEpsg))
    return false;
  KORMathSetOfPointsNDWithVectors more(5);
  if (_equation->Solve(_domain, across, direction, more, &iOptions) == 128 || more.GetNumberOfPoints() < 2)
    return false;
  // Back to the turns the track has made.
  double point[5];
  for (long k = 0; k < more.GetNumberOfPoints(); ++k)
  {
    more.GetPoint(k, point);
    for (int j = 0; j < 5; ++j)
      point[j] += x[j] - across[j];
    more.ReplacePoint(k, point);
  }
  KORAddMarchedPart(points, more, iAtStart);
  ioTrack.joined = true;
  return true;
}
