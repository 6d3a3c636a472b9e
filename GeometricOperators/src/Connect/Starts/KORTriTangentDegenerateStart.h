#ifndef KORTriTangentDegenerateStart_h
#define KORTriTangentDegenerateStart_h

#include "Connect/Starts/KORFilletDegenerateStart.h"
#include "KORSurLimits.h"

// The degenerate start of a ball tangent to three surfaces, (u, v) on each support and its radius R:
// where the middle support curves along an iso direction with radius R, the ball rolls along that iso
// line while its centre and its two other contacts stay, and the track is built along the iso line.
// Diagnostic 64 with a track, 8 when the two fixed contacts lie in the plane of the rolling circle (no
// track), 1 when the handling failed.
class KORTriTangentDegenerateStart : public KORFilletDegenerateStart
{
public:
  // The box: each support's maximal limits when its flag allows extrapolation, else its limits,
  // then [0, model size] for the radius.
  KORTriTangentDegenerateStart(KORGeoFactory* iFactory, KORSurface* iSurfaces[3], const KORSurLimits iLimits[3],
                               const long iOrientations[3], const unsigned char iFlags[3],
                               KORMathImplicitSystem* iSystem, const double iStart[7]);
  ~KORTriTangentDegenerateStart() override;

  bool Run() override;
  // 1 or 2 when the surface rolls along u or v with the start's radius, else 0.
  long CurvatureTest(KORSurface* iSurface, const long& iOrientation, const KORSurParam& iParam) const;

private:
  bool Fail();

  KORSurface* _surfaces[3];
  long _orientations[3];
};

#endif
