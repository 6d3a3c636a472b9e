#ifndef KORDraftCrvMk2_h
#define KORDraftCrvMk2_h

#include "KORCrvLimits.h"
#include "KORDraftCrv.h"
#include "KORMathDirection.h"
#include "KORMathSetOfPointsND.h"

class KORCurve;
class KORDraftCrvMk2Data;
class KORGeoFactory;
class KORListPtrKORCrvParam;
class KORMathAttrList;

// The draft curve operator: domains of the curve where F1 < 0, cut where F2 changes sign and where the
// edge of regression comes closest, each with the lengths that stay clear of that edge.
class KORDraftCrvMk2 : public KORDraftCrv
{
public:
  // iAngle in degrees.
  KORDraftCrvMk2(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection, double iAngle,
                 double iRequestedMin, double iRequestedMax, const KORCrvLimits* iLimits,
                 const KORListPtrKORCrvParam* iBreakParameters);

  void Run() override;
  int GetLengthRange(double* oMin, double* oMax) override;
  int GetNumberOfDomains() override;
  void GetDomain(int iIndex, KORCrvParam& oStart, KORCrvParam& oEnd, unsigned char* oJoinedBefore,
                 unsigned char* oJoinedAfter, double* oLengthMin, double* oLengthMax) override;
  void SetLimits(const KORCrvLimits& iLimits) override;
  void SetRequestedLengths(double iMin, double iMax) override;
  void GetRequestedLengths(double* oMin, double* oMax) override;
  int GetCurveType() override;
  void SetFastMode(int iFast) override;
  void SetCheckLimits(const KORCrvLimits& iLimits) override;
  void ConvertRequestedLengths() override;

private:
  // Step 2 of Run: true when the curve is a line or a circle about D (the result is then set).
  bool AnalyseCurve();
  void AddDomain(double iStart, double iEnd, double iMin, double iMax);
  void GeneralComputation();
  void FastDomains(const KORMathSetOfPointsND& iBreaks, KORDraftCrvMk2Data& ioData);
  void PreciseDomains(const KORMathSetOfPointsND& iBreaks, KORDraftCrvMk2Data& ioData, const KORMathAttrList& iOptions,
                      double& ioLow, double& ioHigh);
  void PostProcess(KORDraftCrvMk2Data& ioData, const KORMathAttrList& iOptions, double iLow, double iHigh);
  void MergeDomains();

  double _rangeMin = 0.0;
  double _rangeMax = 0.0;
  int _status = 1;
  KORMathSetOfPointsND _domains{4};
  KORGeoFactory* _factory;
  int _curveType = -1;
  int _fastMode = 1;
  KORCurve* _curve;
  KORMathDirection _direction;
  double _angle;
  double _requestedMin;
  double _requestedMax;
  KORCrvLimits _limits;
  const KORListPtrKORCrvParam* _breakParameters;
  double _checkStart = 0.0;
  double _checkEnd = 0.0;
};

#endif
