#ifndef KOREdgeCurveDebug_h
#define KOREdgeCurveDebug_h

#include "KORGetEnv.h"

// Whether edge curves the operators give out are put through their own check;
// read once.
inline bool KOREdgeCurveDebug()
{
  static const bool debug = KORGetEnv("KOREdgeCurveDebug") != nullptr;
  return debug;
}

#endif
