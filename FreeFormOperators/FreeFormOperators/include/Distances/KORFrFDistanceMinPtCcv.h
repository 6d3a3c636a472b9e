#ifndef KORFrFDistanceMinPtCcv_h
#define KORFrFDistanceMinPtCcv_h

#include "KORFrFCCvParam.h"
#include "KORMathPoint.h"
#include "KORSkillValue.h"

#include <vector>

class KORDistanceMinPtCrv;
class KORFrFCompositeCurve;
class KORGeoFactory;

// The minimum distance from a point to a composite curve, curve by curve within the chain's limits.
class KORFrFDistanceMinPtCcv
{
public:
  KORFrFDistanceMinPtCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, const KORMathPoint& iPoint);
  virtual ~KORFrFDistanceMinPtCcv();
  KORFrFDistanceMinPtCcv(const KORFrFDistanceMinPtCcv&) = delete;
  KORFrFDistanceMinPtCcv& operator=(const KORFrFDistanceMinPtCcv&) = delete;

  void Run();
  double GetDistance() const { return _distance; }
  KORFrFCCvParam GetCCvParam() { return _result; }
  void SetPoint(const KORMathPoint& iPoint);

private:
  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _ccv;
  long _n;
  KORMathPoint _point;
  KORFrFCCvParam _result;
  double _distance;
  std::vector<KORDistanceMinPtCrv*> _operators;
};

// Creates the operator, run at once with BASIC; raises 0x20003 for a null chain.
KORFrFDistanceMinPtCcv* CreateDistanceMin(KORGeoFactory* iFactory, const KORMathPoint& iPoint,
                                          KORFrFCompositeCurve* iCcv, KORSkillValue iSkill);
void Remove(KORFrFDistanceMinPtCcv*& ioOperator);
// The nearest point of a chain without an operator object: its curve index and parameter. Raises
// 0x20003 ("ComputeDistanceMin", "No Solution") when no curve gives a distance.
void ComputeDistanceMinPtCcv(KORGeoFactory* iFactory, KORFrFCompositeCurve* iCcv, KORMathPoint& iPoint,
                             long& oIndex, KORCrvParam& oParam);

#endif
