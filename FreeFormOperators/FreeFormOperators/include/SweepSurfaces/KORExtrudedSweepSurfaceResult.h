#ifndef KORExtrudedSweepSurfaceResult_h
#define KORExtrudedSweepSurfaceResult_h

#include "KORFrFOperatorResult.h"

class KORExtrudedSweepSurface;

// The extruded sweep pieces of one master-guide curve, one link of the generalized sweep's list. It owns
// neither the array nor the pieces (the generalized sweep deletes both).
class KORExtrudedSweepSurfaceResult : public KORFrFOperatorResult
{
public:
  KORExtrudedSweepSurfaceResult(KORExtrudedSweepSurface** iSurfaces, long iCount);
  // Not linked to the next result of the copied one.
  KORExtrudedSweepSurfaceResult(const KORExtrudedSweepSurfaceResult& iOther);
  // Copies the next pointer too.
  KORExtrudedSweepSurfaceResult& operator=(const KORExtrudedSweepSurfaceResult& iOther);
  virtual ~KORExtrudedSweepSurfaceResult();

  KORExtrudedSweepSurface** GetSurfaces() const { return _surfaces; }
  long GetNumberOfCrossSurfaces() const { return _count; }

  // Links this result behind ioNewer and returns ioNewer, the new head.
  KORExtrudedSweepSurfaceResult* Add(KORExtrudedSweepSurfaceResult*& ioNewer);
  KORExtrudedSweepSurfaceResult* Next() const;

private:
  long _count;
  KORExtrudedSweepSurface** _surfaces;
};

// Deletes the result and every result after it; null does nothing. Arrays and pieces stay.
void Destroy(KORExtrudedSweepSurfaceResult* iResult);

#endif
