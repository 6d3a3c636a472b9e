#ifndef KORConnectCrvCrvSurMk2_h
#define KORConnectCrvCrvSurMk2_h

#include "Connect/Connects/KORConnectMk2.h"

class KORConnectTool;

// A connect on a surface (support 0) between two curves (supports 1 and 2): the sweep segment.
class KORConnectCrvCrvSurMk2 : public KORConnectMk2
{
public:
  KORConnectCrvCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORSurface* iSurface,
                         KORCurve* iCurve1, KORCurve* iCurve2, const KORConnectTool* iTool);
  ~KORConnectCrvCrvSurMk2() override;

  void SetSupportIndexTable(const long* iTable) override { KeepSupportIndexTable(iTable, 3); }
  // A new computer, not run, asked where the blend touches the p-curve.
  virtual KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam);

protected:
  const KORConnectTool* GetConnectTool() const override { return _tool; }
  KORConnectComputer* BuildComputer() override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  const KORConnectTool* _tool;
};

#endif
