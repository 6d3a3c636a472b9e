#ifndef KORConnectSeams_h
#define KORConnectSeams_h

#include "Connect/Marching/KORConnectMarchingUtilities.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <cstddef>
#include <vector>

class KORCurve;
class KORSurface;

// An axis of a march's domain along which the domain closes on itself: its two sides are one place.
struct KORConnectSeam
{
  long axis;
  double low;
  double period;
};

// The longest march point the seam services read.
inline constexpr long kKORConnectSeamMaxDimension = 8;

// The seams of the closed surface supports over the domain (axes 2i and 2i + 1 for support i): a
// closed direction whose two sides of the domain are one curve of the surface within iResolution.
std::vector<KORConnectSeam> KORSurfaceSeams(KORSurface* const* iSurfaces, int iCount, const KORMathIntervalND& iDomain,
                                            double iResolution);

// The seam of a closed curve along axis iAxis of the domain, when the domain runs over one period of
// it and both ends are one point within iResolution; false otherwise.
bool KORCurveSeam(const KORCurve& iCurve, long iAxis, const KORMathIntervalND& iDomain, double iResolution,
                  KORConnectSeam& oSeam);

// The shift of the seam axes (whole periods) that brings iTo onto iFrom when they are one point across
// the seams; false when they are not.
bool KORShiftAcrossSeams(const std::vector<KORConnectSeam>& iSeams, long iDimension, const double* iFrom,
                         const double* iTo, double* oShift);

// Whether the point lies on a seam, whatever the turns it made.
bool KORIsOnSeam(const std::vector<KORConnectSeam>& iSeams, const double* iPoint);

bool KORIsSeamShift(const double* iShift, long iDimension);

// Tracks stopped on a seam go on from where they come back: they are joined, their parameters running
// on past the period, and a track that comes back to its start is closed (both end codes 2). Track
// holds points (a unique pointer to the samples with their tangents), configuration (1: ordinary),
// startCode, endCode and joined. The domain widens to the joined tracks.
template <class Track>
void KORJoinTracksAcrossSeams(std::vector<Track>& ioTracks, const std::vector<KORConnectSeam>& iSeams,
                              KORMathIntervalND& ioDomain)
{
  if (iSeams.empty())
    return;
  bool joinedAny = true;
  while (joinedAny)
  {
    joinedAny = false;
    for (std::size_t a = 0; a < ioTracks.size() && !joinedAny; ++a)
    {
      KORMathSetOfPointsNDWithVectors& first = *ioTracks[a].points;
      const long dimension = first.GetDimension();
      if (ioTracks[a].configuration != 1 || ioTracks[a].endCode == 2 || dimension > kKORConnectSeamMaxDimension)
        continue;
      const double* end = first.GetPoint(first.GetNumberOfPoints() - 1);
      double shift[kKORConnectSeamMaxDimension];
      if (first.GetNumberOfPoints() > 2 && KORShiftAcrossSeams(iSeams, dimension, end, first.GetPoint(0), shift) &&
          KORIsSeamShift(shift, dimension))
      {
        ioTracks[a].startCode = ioTracks[a].endCode = 2;
        ioTracks[a].joined = true;
        continue;
      }
      for (std::size_t b = 0; b < ioTracks.size() && !joinedAny; ++b)
      {
        if (b == a || ioTracks[b].configuration != 1 || ioTracks[b].points->GetDimension() != dimension)
          continue;
        // Only ends on a seam, going on the same way.
        KORMathSetOfPointsNDWithVectors next = *ioTracks[b].points;
        auto goesOn = [&]() {
          const double* along = first.GetVector(first.GetNumberOfPoints() - 1);
          const double* then = next.GetVector(0);
          double dot = 0.0;
          for (long j = 0; j < dimension; ++j)
            dot += along[j] * then[j];
          return KORShiftAcrossSeams(iSeams, dimension, end, next.GetPoint(0), shift) && KORIsOnSeam(iSeams, end) &&
                 dot > 0.0;
        };
        if (!goesOn())
        {
          next.AutoInvert();
          if (!goesOn())
            continue;
        }
        double point[kKORConnectSeamMaxDimension];
        for (long k = 1; k < next.GetNumberOfPoints(); ++k)
        {
          next.GetPoint(k, point);
          for (long j = 0; j < dimension; ++j)
            point[j] += shift[j];
          first.AddPointWithVector(point, next.GetVector(k));
        }
        // The interpolation of the joined track stays in the domain.
        for (long k = 0; k < first.GetNumberOfPoints(); ++k)
          KORExtendIntervalToPoint(ioDomain, first.GetPoint(k));
        ioTracks[a].endCode = ioTracks[b].endCode == ioTracks[b].startCode ? ioTracks[b].endCode : 1;
        ioTracks[a].joined = true;
        ioTracks.erase(ioTracks.begin() + static_cast<std::ptrdiff_t>(b));
        joinedAny = true;
      }
    }
  }
}

#endif
