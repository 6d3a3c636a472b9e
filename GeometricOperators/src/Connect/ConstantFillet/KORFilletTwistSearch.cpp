#include "KORFilletTwistSearch.h"

#include "Connect/Pieces/KORConnectPieceMk2.h"
#include "KORConstantFilletTwistFunctionX.h"
#include "KORMathSetOfLongs.h"

#include <algorithm>
#include <memory>

KORFilletTrackRange KORFilletSamplesBetween(KORConnectPieceMk2& ioPiece, const KORCrvParam& iStart,
                                            const KORCrvParam& iEnd, long iSupport)
{
  double a = 0.0;
  double b = 0.0;
  ioPiece.ReportOnTrack(iSupport, iStart, a);
  ioPiece.ReportOnTrack(iSupport, iEnd, b);
  long ia = 0;
  long ib = 0;
  double offset = 0.0;
  ioPiece.LocateTrackParam(a, ia, offset);
  ioPiece.LocateTrackParam(b, ib, offset);
  const long from = std::min(ia, ib);
  const long to = std::min(std::max(ia, ib) + 1, ioPiece.GetNumberOfSamples() - 1);
  const long dimension = ioPiece.GetDimension();
  KORFilletTrackRange range{KORMathSetOfPointsND(1), KORMathSetOfPointsND(dimension), KORMathSetOfPointsND(dimension),
                            KORMathSetOfPointsND(dimension)};
  for (long i = from; i <= to; ++i)
  {
    range.parameters.AddPoint(ioPiece.GetTrackParameters().GetPoint(i));
    range.points.AddPoint(ioPiece.GetTrackPoints().GetPoint(i));
    range.first.AddPoint(ioPiece.GetTrackFirstDerivatives().GetPoint(i));
    range.second.AddPoint(ioPiece.GetTrackSecondDerivatives().GetPoint(i));
  }
  return range;
}

long KORFirstTwistedZoneKind(KORConnectPieceMk2& ioPiece, const KORCrvParam& iStart, const KORCrvParam& iEnd,
                             long iSupport, double iRadius, long iA, long iB, long iC, long iD)
{
  const KORFilletTrackRange range = KORFilletSamplesBetween(ioPiece, iStart, iEnd, iSupport);
  KORMathSetOfPointsND* zones = nullptr;
  KORMathSetOfLongs* kinds = nullptr;
  FindConstantFilletTwistedZones(range.points, range.first, range.second, range.parameters, iRadius, iA, iB, iC, iD,
                                 &zones, &kinds);
  const std::unique_ptr<KORMathSetOfPointsND> zonesOwner(zones);
  const std::unique_ptr<KORMathSetOfLongs> kindsOwner(kinds);
  return kinds && kinds->GetNumberOfLongs() > 0 ? kinds->GetLong(0) : 0;
}
