#ifndef KORSweepSurfaceResult_h
#define KORSweepSurfaceResult_h

#include "KORFrFOperatorResult.h"

class KORSweepSurface;

// The sweep surfaces made for one generating shape, one link of the generalized sweep's result list.
// It owns neither the array nor the surfaces (the surfaces belong to the factory's container).
class KORSweepSurfaceResult : public KORFrFOperatorResult
{
public:
  KORSweepSurfaceResult(KORSweepSurface** iSurfaces, long iCount);
  // Not linked to the next result of the copied one.
  KORSweepSurfaceResult(const KORSweepSurfaceResult& iOther);
  // Copies the next pointer too.
  KORSweepSurfaceResult& operator=(const KORSweepSurfaceResult& iOther);
  virtual ~KORSweepSurfaceResult();

  KORSweepSurface** GetSurfaces() const { return _surfaces; }
  long GetNumberOfCrossSurfaces() const { return _count; }
  // Used by the owner of the list when it takes the surfaces away.
  void SetSurfaces(KORSweepSurface** iSurfaces, long iCount);

  // Links this result behind ioNewer and returns ioNewer, the new head.
  KORSweepSurfaceResult* Add(KORSweepSurfaceResult*& ioNewer);
  KORSweepSurfaceResult* Next() const;

private:
  long _count;
  KORSweepSurface** _surfaces;
};

// Deletes the result and every result after it; null does nothing. Arrays and surfaces stay.
void Destroy(KORSweepSurfaceResult* iResult);

#endif
