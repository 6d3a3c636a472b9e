#ifndef KORFillSurfaceResult_h
#define KORFillSurfaceResult_h

#include "KORFrFOperatorResult.h"

class KORNurbsSurface;

// One fill in a chain of results: the surfaces that close the hole. The surfaces live in the caller's
// container; the result owns only its array of pointers.
class KORFillSurfaceResult : public KORFrFOperatorResult
{
public:
  // Takes over iSurfaces (an array of iCount pointers made with new[]).
  KORFillSurfaceResult(KORNurbsSurface** iSurfaces, long iCount);
  KORFillSurfaceResult(const KORFillSurfaceResult&) = delete;
  KORFillSurfaceResult& operator=(const KORFillSurfaceResult&) = delete;
  virtual ~KORFillSurfaceResult();

  KORNurbsSurface** GetSurfaces() const { return _surfaces; }
  long GetNumberOfSurfaces() const { return _count; }

private:
  KORNurbsSurface** _surfaces = nullptr;
  long _count = 0;
};

// Deletes a result and, first, every result chained after it; null is accepted.
void Destroy(KORFillSurfaceResult* ioResult);

#endif
