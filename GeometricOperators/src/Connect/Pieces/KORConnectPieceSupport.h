#ifndef KORConnectPieceSupport_h
#define KORConnectPieceSupport_h

#include "Connect/Connects/KORConnectSupport.h"
#include "KORCrvParam.h"
#include "KORMathFunctionX.h"

#include <memory>

class KORCurve;
class KORGeometry;

// What a piece keeps per support: the operator's description, the curves the piece built on the
// support (they belong to the factory's container) and how the support curve runs against the track.
struct KORConnectPieceSupport
{
  KORConnectPieceSupport(const KORConnectSupport& iDescription, long iDegenerate)
    : description(iDescription), degenerate(iDegenerate)
  {
  }

  KORConnectSupport description;
  // Surface support: a merged curve on the p-curve; curve support: the curve or a merged curve on
  // it; degenerate support: a macro point.
  KORGeometry* supportCurve = nullptr;
  // Surface support: the track's p-curve; curve support: the curve; degenerate: a point on surface.
  KORGeometry* pcurve = nullptr;
  // The track's ends on the support curve.
  KORCrvParam startParam;
  KORCrvParam endParam;
  // The border the result surface leaves on this support.
  KORCurve* boundaryCurve = nullptr;
  // From the p-curve's parameter to the track parameter, for a p-line or a p-circle.
  std::unique_ptr<KORMathFunctionX> interpolation;
  // +1 when the support curve runs with the track parameter, -1 against it.
  long orientation = 1;
  // Non-zero: the blend touches this support in a single point.
  long degenerate = 0;
};

#endif
