#ifndef KORFrFDistanceMinCcvCcv_h
#define KORFrFDistanceMinCcvCcv_h

class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORGeoFactory;

// The minimum distance between two composite curves, over their curves longer than the resolution.
class KORFrFDistanceMinCcvCcv
{
public:
  KORFrFDistanceMinCcvCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst, KORFrFCompositeCurve* iSecond);
  virtual ~KORFrFDistanceMinCcvCcv();
  KORFrFDistanceMinCcvCcv(const KORFrFDistanceMinCcvCcv&) = delete;
  KORFrFDistanceMinCcvCcv& operator=(const KORFrFDistanceMinCcvCcv&) = delete;

  // Raises "GeoOpIntSweepInvalidError_ERR_3500" when either chain has no curve longer than the resolution.
  void Run();
  double GetMinDist() const { return _distance; }
  // 1 the first chain, 2 the second; owned by the operator.
  KORFrFCCvParam* GetResultingCCVParam(long iWhich) const { return iWhich == 2 ? _result2 : _result1; }
  long Min1IsTheStart() const { return _flags[0]; }
  long Min1IsTheEnd() const { return _flags[1]; }
  long Min2IsTheStart() const { return _flags[2]; }
  long Min2IsTheEnd() const { return _flags[3]; }
  void SetArcLengthTolerance(double iTolerance)
  {
    _tolerance = iTolerance;
    _testEnds = 1;
  }

private:
  bool IsEnd(const KORFrFCompositeCurve* iCcv, const KORFrFCCvParam& iResult, bool iStart) const;

  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _first;
  KORFrFCompositeCurve* _second;
  double _distance = 0.0;
  KORFrFCCvParam* _result1 = nullptr;
  KORFrFCCvParam* _result2 = nullptr;
  long _flags[4] = {0, 0, 0, 0};
  double _tolerance = 0.0;
  long _testEnds = 0;
};

#endif
