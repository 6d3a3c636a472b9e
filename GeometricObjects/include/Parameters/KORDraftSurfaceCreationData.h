#ifndef KORDraftSurfaceCreationData_h
#define KORDraftSurfaceCreationData_h

#include "KORCrvLimits.h"
#include "KORMathDirection.h"

#include <cstdint>

class KORCurve;
class KORSurface;

// The definition of a draft surface as handed to and read from it: the surface representing it, its
// neutral curve, the draft direction, the angle (degrees), the signed lengths along the rule and the
// range of the neutral curve. Nothing is owned.
class KORDraftSurfaceCreationData
{
public:
  KORSurface* surface = nullptr;
  KORCurve* curve = nullptr;
  KORMathDirection direction{0.0, 0.0, 1.0};
  double angle = 0.0;
  double startLength = 0.0;
  double endLength = 0.0;
  KORCrvLimits limits;
  int32_t reserved = 0;
};

#endif
