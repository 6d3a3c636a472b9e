#ifndef KORTraceGeometry_h
#define KORTraceGeometry_h

#include "KORTrace.h"

// Ties the geometry-check switch to the trace "KORSubdCheck" (active when the environment variable of
// that name is set). Creating it also makes the trace name "CheckPtDebug" known.
class KORTraceGeometry
{
public:
  KORTraceGeometry();
  virtual ~KORTraceGeometry() = default;

  // Sets the switch to 1 and returns 1 when the trace is active, else sets it to 0 and returns 0.
  short GetCheck();

private:
  KORTrace _trace;
};

#endif
