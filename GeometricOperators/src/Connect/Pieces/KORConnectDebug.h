#ifndef KORConnectDebug_h
#define KORConnectDebug_h

#include "KORGetEnv.h"

// Debug switches of the connect pieces, read once: when set, the pieces draw their marched
// ("KORConnectMarchingDebug") or interpolated ("KORConnectInterpolDebug") tracks in a container of
// their own (KORConnectDebugDrawing.h), so that nothing reaches a saved container.
inline bool KORConnectMarchingDebug()
{
  static const bool on = KORGetEnv("KORConnectMarchingDebug") != nullptr;
  return on;
}

inline bool KORConnectInterpolDebug()
{
  static const bool on = KORGetEnv("KORConnectInterpolDebug") != nullptr;
  return on;
}

#endif
