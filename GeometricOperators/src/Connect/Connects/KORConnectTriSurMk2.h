#ifndef KORConnectTriSurMk2_h
#define KORConnectTriSurMk2_h

#include "Connect/Connects/KORConnectMk2.h"
#include "KORCrvParam.h"

// A connect between three surfaces, with no tool: the tri-tangent fillet. Two lists of up to ten
// curves common to supports (0, 1) and (1, 2) seed its computer.
class KORConnectTriSurMk2 : public KORConnectMk2
{
public:
  static constexpr long MaxCommonCurves = 10;

  KORConnectTriSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORSurface* iSurface1,
                      long iOrientation1, KORSurface* iSurface2, long iOrientation2, KORSurface* iSurface3,
                      long iOrientation3);
  ~KORConnectTriSurMk2() override;

  // Each curve with the parameter at the middle of its limits. A count outside 0 to 10 raises
  // 0x20003, null curves or limits for a positive count 0x2000b; nothing is written then.
  void SetCommonCurves(long iCount1, long iCount2, KORCurve** iCurves1, KORCurve** iCurves2,
                       const KORCrvLimits* iLimits1, const KORCrvLimits* iLimits2) override;
  void SetSupportIndexTable(const long* iTable) override { KeepSupportIndexTable(iTable, 3); }
  // ioPoint holds (u, v) of supports 0, 1, 2 and a seventh value, ioParam the parameter on the
  // p-curve of support iSupport (0, 1, any other value 2). Re-solves the start on the p-curve: false
  // and nothing changed when it fails or the curve is no p-curve; else the values are moved, oOut
  // tells whether every contact moved less than the resolution, and then the start becomes the
  // connect's only start point.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oOut) override;

  KORCurve* GetCommonCurve(long iList, long i) const { return (iList == 1 ? _curves1 : _curves2)[i]; }
  const KORCrvParam& GetCommonParam(long iList, long i) const { return (iList == 1 ? _params1 : _params2)[i]; }

protected:
  bool CanRun() override;
  KORConnectComputer* BuildComputer() override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  KORCurve* _curves1[MaxCommonCurves] = {};
  KORCurve* _curves2[MaxCommonCurves] = {};
  KORCrvParam _params1[MaxCommonCurves];
  KORCrvParam _params2[MaxCommonCurves];
  double _squareResolution;
};

#endif
