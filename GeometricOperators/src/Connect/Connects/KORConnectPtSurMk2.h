#ifndef KORConnectPtSurMk2_h
#define KORConnectPtSurMk2_h

#include "Connect/Connects/KORConnectMk2.h"
#include "KORListPtrKORSurParam.h"
#include "KORListPtrKORSurface.h"

class KORConnectTool;

// A connect between a point (support 0) and a surface (support 1): the constant fillet at a point,
// the corner.
class KORConnectPtSurMk2 : public KORConnectMk2
{
public:
  KORConnectPtSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORPoint* iPoint, KORSurface* iSurface,
                     long iSurfaceOrientation, const KORConnectTool* iTool);
  // With copies of a list of surfaces and of their parameters.
  KORConnectPtSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORPoint* iPoint, KORSurface* iSurface,
                     long iSurfaceOrientation, const KORConnectTool* iTool, const KORListPtrKORSurface& iSurfaces,
                     const KORListPtrKORSurParam& iParams);
  ~KORConnectPtSurMk2() override;

  // The integer only the corner computer receives.
  virtual void SetCornerOption(long iOption) { _cornerOption = iOption; }
  virtual KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam);

protected:
  const KORConnectTool* GetConnectTool() const override { return _tool; }
  KORConnectComputer* BuildComputer() override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  const KORConnectTool* _tool;
  long _cornerOption = 0;
  KORListPtrKORSurface _surfaces;
  KORListPtrKORSurParam _params;
};

#endif
