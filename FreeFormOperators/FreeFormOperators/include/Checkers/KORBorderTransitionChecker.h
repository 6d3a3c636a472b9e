#ifndef KORBorderTransitionChecker_h
#define KORBorderTransitionChecker_h

#include "KORFrFCCvParam.h"

class KORCrvLimits;
class KORCurve;
class KORFrFCompositeCurve;
class KORFrFCoupling;
class KORGeoFactory;
struct KORTransitionDeviationResult;
struct KORTransitionPositionResult;

// How two borders join: gap, angle of the support normals, angle of the cross-boundary directions,
// difference of normal curvatures across the borders and its ratio, as maxima and averages over
// samples of a coupling of the borders. Getters give -1 for a transition switched off or before Run.
class KORBorderTransitionChecker
{
public:
  KORBorderTransitionChecker(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2, KORCrvLimits* iLimits1,
                             KORCrvLimits* iLimits2);
  KORBorderTransitionChecker(KORGeoFactory* iFactory, KORFrFCompositeCurve* iBorder1, KORFrFCompositeCurve* iBorder2);
  virtual ~KORBorderTransitionChecker();
  KORBorderTransitionChecker(const KORBorderTransitionChecker&) = delete;
  KORBorderTransitionChecker& operator=(const KORBorderTransitionChecker&) = delete;

  virtual double GetDeviation(long iBit, long& oIndex1, KORCrvParam& oParam1, long& oIndex2, KORCrvParam& oParam2);
  virtual double GetDeviation(long iBit, KORFrFCCvParam& oParam1, KORFrFCCvParam& oParam2);
  virtual int GetDeviation(double& oValue);
  virtual int GetNormalDeviation(double& oValue);
  virtual int GetCrossTangencyDeviation(double& oValue);
  virtual int GetCurvatureDeviation(double& oValue);
  virtual int GetCurvatureDeviationRatio(double& oValue);
  virtual void GetMaxDeviation(long iBits, KORTransitionDeviationResult& oValues, KORTransitionPositionResult& oPoints);
  virtual void GetMaxDeviation(long iBits, KORTransitionDeviationResult& oValues);
  virtual void GetDeviationAverage(long iBits, KORTransitionDeviationResult& oValues);
  virtual int GetDeviationAverage(double& oValue);
  virtual int GetNormalDeviationAverage(double& oValue);
  virtual int GetCrossTangencyDeviationAverage(double& oValue);
  virtual int GetCurvatureDeviationAverage(double& oValue);
  virtual int GetCurvatureDeviationRatioAverage(double& oValue);

  void SetDistanceTolerance(double iTolerance);
  void SetAngleTolerance(double iTolerance);
  // Below 1 is refused (0x20008); 1 takes the single sample at the start of the coupling.
  void SetNumberOfSamplePoints(long iCount);
  void SetSamplingMode(long iMode);
  void SetCouplingMode(long iMode);
  void SetTransitionCheckingOrder(long iBits);
  double GetDistanceTolerance() const { return _distanceTolerance; }
  double GetAngleTolerance() const { return _angleTolerance; }
  long GetNumberOfSamplePoints() const { return _samples; }
  void Run();

private:
  void SetData(KORGeoFactory* iFactory, KORFrFCompositeCurve* iBorder1, KORFrFCompositeCurve* iBorder2);
  void ComputeCoupling();
  void Keep(int iRank, double iValue, const KORFrFCCvParam& iParam1, const KORFrFCCvParam& iParam2);
  int Compare(int iRank, const double* iValues, double iTolerance, double& oValue) const;
  static int RankOf(long iBit);

  KORGeoFactory* _factory = nullptr;
  KORFrFCompositeCurve* _borders[2] = {nullptr, nullptr};
  long _callerOwnsBorders = 1;
  KORFrFCCvParam _extremities[2][2];
  KORFrFCoupling* _coupling = nullptr;
  long _orientation = 1;
  long _checks[5] = {1, 1, 1, 1, 1};
  long _valid = 0;
  long _samples = 20;
  long _samplingMode = 0;
  long _couplingMode = 1;
  double _distanceTolerance = 0.0;
  double _angleTolerance = 0.1;
  double _averages[5] = {0, 0, 0, 0, 0};
  double _maxima[5] = {0, 0, 0, 0, 0};
  KORFrFCCvParam _places[5][2];
};

#endif
