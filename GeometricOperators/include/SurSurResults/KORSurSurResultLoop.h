#ifndef KORSurSurResultLoop_h
#define KORSurSurResultLoop_h

#include "KORListPtrKOREdgeCurve.h"
#include "KORListPtrKORPCurve.h"
#include "KOROperatorResult.h"

#include <vector>

class KORGeoFactory;
class KORSurface;
class KORSurSurResultCurve;

// A closed loop of result curves bounding a confused face, with an orientation per curve and per loop on
// each surface. It owns its curves.
class KORSurSurResultLoop : public KOROperatorResult
{
public:
  KORSurSurResultLoop(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                      KORSurSurResultCurve** iCurves, long iCount);
  KORSurSurResultLoop(const KORSurSurResultLoop&) = delete;
  KORSurSurResultLoop& operator=(const KORSurSurResultLoop&) = delete;
  ~KORSurSurResultLoop() override;

  long GetNumberOfCurves() const { return static_cast<long>(_curves.size()); }
  KORSurSurResultCurve* GetCurve(long iIndex) const { return _curves[static_cast<size_t>(iIndex)]; }
  void GetOrientation(long iIndex, short oOrientations[2]) const;
  void SetLoopOrientation(KORSurface* iSurface, short iOrientation);
  void SetPCurveOrientation(KORSurface* iSurface, long iIndex, short iOrientation);
  // The p-curves on iSurface in loop order, kept by the caller; the optional outputs get the
  // orientations on that surface.
  KORListPtrKORPCurve GetLoopOnSurface(KORSurface* iSurface, short** oPCurveOrientations,
                                       short* oLoopOrientation);
  // The edge curves in loop order, kept by the caller; the orientations are those on the first surface.
  KORListPtrKOREdgeCurve GetLoop(short** oOrientations, short* oLoopOrientation1, short* oLoopOrientation2);
  void ComputeOrientations() {}

private:
  long SideOf(const KORSurface* iSurface) const { return iSurface == _surfaces[0] ? 0 : 1; }

  KORGeoFactory* _factory;
  KORSurface* _surfaces[2];
  std::vector<KORSurSurResultCurve*> _curves;
  // The orientations on surface 1, then on surface 2, in one block.
  std::vector<short> _orientations;
  short _loopOrientations[2] = {0, 0};
  short* OrientationsOn(long iSide) { return _orientations.data() + iSide * GetNumberOfCurves(); }
};

#endif
