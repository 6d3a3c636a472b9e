#ifndef KORConnectCrvSurMk2_h
#define KORConnectCrvSurMk2_h

#include "Connect/Connects/KORConnectMk2.h"

class KORConnectTool;
class KOREdgeCurve;

// A connect between a curve (support 0) or an edge curve with its two p-curves, and a surface
// (support 1): rolling edge, parallel, curve mapping. Its supports are records of its own, which
// the setters of limits, orientation and extrapolation reach (support 1 for any non-zero index).
class KORConnectCrvSurMk2 : public KORConnectMk2
{
public:
  KORConnectCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORCurve* iCurve, long iCurveOrientation,
                      KORSurface* iSurface, long iSurfaceOrientation, const KORConnectTool* iTool);
  // The edge form: the edge curve (orientation 0) with its two p-curves and their integers.
  KORConnectCrvSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KOREdgeCurve* iEdge, KORPCurve* iPCurve1,
                      long iA1, long iB1, KORPCurve* iPCurve2, long iA2, long iB2, KORSurface* iSurface,
                      long iSurfaceOrientation, const KORConnectTool* iTool);
  ~KORConnectCrvSurMk2() override;

  void SetSupportLimits(long iSupport, const KORCrvLimits& iLimits) override;
  void SetSupportLimits(long iSupport, const KORSurLimits& iLimits) override;
  void SetSupportOrientation(long iSupport, long iOrientation) override;
  void SetSupportExtrapolation(long iSupport) override;
  void SetSupportIndexTable(const long* iTable) override { KeepSupportIndexTable(iTable, 2); }
  // A new computer, not run, asked to move the start.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oOut) override;
  virtual KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam);

  const KORConnectSupport& GetOwnSupport(long iSupport) const { return _records[iSupport != 0 ? 1 : 0]; }

protected:
  const KORConnectTool* GetConnectTool() const override { return _tool; }
  KORConnectComputer* BuildComputer() override;
  void PrepareComputer(KORConnectComputer& ioComputer) override;
  // A rolling edge also asks its computer.
  bool AcceptsTrack(KORMathSetOfPointsNDWithVectors& iTrack) const override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  KORConnectSupport& OwnSupport(long iSupport) { return _records[iSupport != 0 ? 1 : 0]; }

  KORConnectSupport _records[2];
  const KORConnectTool* _tool;
  KORPCurve* _edgePCurves[2] = {};
  long _edgeValues[4] = {};
};

#endif
