#ifndef KORBlendSurfaceResult_h
#define KORBlendSurfaceResult_h

#include "KORFrFOperatorResult.h"

class KORNurbsSurface;

// One blend's surfaces, a link of the blend operators' result list. The surfaces belong to their
// factory's container, never to the result.
class KORBlendSurfaceResult : public KORFrFOperatorResult
{
public:
  explicit KORBlendSurfaceResult(KORNurbsSurface* iSurface);
  KORBlendSurfaceResult(KORNurbsSurface* iSurface, KORNurbsSurface* iSecondTrimmed);
  KORBlendSurfaceResult(KORNurbsSurface* iSurface, KORNurbsSurface* iFirstTrimmed, KORNurbsSurface* iSecondTrimmed);
  // Copies the three surfaces, not the link to the next result.
  KORBlendSurfaceResult(const KORBlendSurfaceResult& iOther);
  KORBlendSurfaceResult& operator=(const KORBlendSurfaceResult&) = delete;
  virtual ~KORBlendSurfaceResult();

  KORNurbsSurface* GetSurface() const { return _surface; }
  KORNurbsSurface* GetFirstTrimmedSurface() const { return _firstTrimmed; }
  KORNurbsSurface* GetSecondTrimmedSurface() const { return _secondTrimmed; }
  void SetFirstTrimmedSurface(KORNurbsSurface* iSurface) { _firstTrimmed = iSurface; }
  void SetSecondTrimmedSurface(KORNurbsSurface* iSurface) { _secondTrimmed = iSurface; }

  // Makes this result the successor of ioLast and returns ioLast.
  KORBlendSurfaceResult* Add(KORBlendSurfaceResult*& ioLast);
  KORBlendSurfaceResult* Next() const;

private:
  KORNurbsSurface* _surface = nullptr;
  KORNurbsSurface* _firstTrimmed = nullptr;
  KORNurbsSurface* _secondTrimmed = nullptr;
};

// Deletes the result and every result after it (those first); null does nothing. The surfaces stay.
void Destroy(KORBlendSurfaceResult* iResult);

#endif
