#ifndef KORConnectCrvCrvMk2_h
#define KORConnectCrvCrvMk2_h

#include "Connect/Connects/KORConnectMk2.h"

class KORConnectTool;

// A connect between two curves. Its two supports are records of its own, each curve used between
// its own limits: the base's setters of limits, orientation and extrapolation do not reach them.
class KORConnectCrvCrvMk2 : public KORConnectMk2
{
public:
  KORConnectCrvCrvMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORCurve* iCurve1, KORCurve* iCurve2,
                      const KORConnectTool* iTool);
  ~KORConnectCrvCrvMk2() override;

  void SetSupportIndexTable(const long* iTable) override { KeepSupportIndexTable(iTable, 2); }
  // Nothing to move: answers true.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oOut) override;

protected:
  const KORConnectTool* GetConnectTool() const override { return _tool; }
  KORConnectComputer* BuildComputer() override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  KORConnectSupport _curves[2];
  const KORConnectTool* _tool;
};

#endif
