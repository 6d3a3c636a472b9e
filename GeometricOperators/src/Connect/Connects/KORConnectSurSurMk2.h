#ifndef KORConnectSurSurMk2_h
#define KORConnectSurSurMk2_h

#include "Connect/Connects/KORConnectMk2.h"
#include "KORCrvParam.h"

class KORConnectTool;

// A connect between two surfaces: constant and variable fillets, chamfers. Two supports that are
// one surface, or confused surfaces, over overlapping limits give no piece.
class KORConnectSurSurMk2 : public KORConnectMk2
{
public:
  KORConnectSurSurMk2(KORGeoFactory* iFactory, const KORConnectToolKit& iKit, KORSurface* iSurface1,
                      long iOrientation1, KORSurface* iSurface2, long iOrientation2, const KORConnectTool* iTool);
  ~KORConnectSurSurMk2() override;

  void SetSpineLimits(const KORCrvParam& iParam, long iEnd) override;
  // Kept; it changes nothing.
  void SetSpineOrientation(long iOrientation) override { _spineOrientation = iOrientation; }
  // A null parameter takes the middle of the curve's limits; null flags are 0 and 0.
  void SetCommonCurve(KORCurve* iCurve, const KORCrvParam* iParam, const short* iFlags) override;
  // Two entries for fillets and chamfers, three for a variable fillet, none for another tool.
  void SetSupportIndexTable(const long* iTable) override;
  // Only a variable fillet moves a start given on a p-curve of support 2; false otherwise.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oOut) override;

protected:
  const KORConnectTool* GetConnectTool() const override { return _tool; }
  bool CanRun() override;
  KORConnectComputer* BuildComputer() override;
  // The spine limits of a variable fillet; a constant fillet's radius below KOREpsilon raises
  // "GeoOpInSweepInvalidRadius_ERR_3007".
  void PrepareComputer(KORConnectComputer& ioComputer) override;
  KORConnectPieceMk2* BuildPiece(KORMathSetOfPointsNDWithVectors& iTrack) override;

private:
  void SetSpineLimitsOn(KORConnectComputer& ioComputer) const;

  const KORConnectTool* _tool;
  KORCrvParam _spineStart;
  KORCrvParam _spineEnd;
  short _spineStartSet = 0;
  short _spineEndSet = 0;
  long _spineOrientation = 1;
  KORCurve* _commonCurve = nullptr;
  KORCrvParam _commonParam;
  short _commonFlags[2] = {};
};

#endif
