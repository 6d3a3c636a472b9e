#ifndef KORGSDSurProjectionsMk2_h
#define KORGSDSurProjectionsMk2_h

#include "KORGSDSurProjections.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurParam.h"

class KORCurve;
class KORDistanceMinPtSur;
class KORIntersectionCrvSur;
class KORLine;
class KORSurParamReference;
class KORSurface;

// The repeated projection onto one NURBS surface. The auxiliary line and the two operators are made
// on first use and kept until the surface changes.
class KORGSDSurProjectionsMk2 : public KORGSDSurProjections
{
public:
  KORGSDSurProjectionsMk2(KORGeoFactory* iFactory, const KORNurbsSurface* iSurface);
  ~KORGSDSurProjectionsMk2() override;
  KORGSDSurProjectionsMk2(const KORGSDSurProjectionsMk2&) = delete;
  KORGSDSurProjectionsMk2& operator=(const KORGSDSurProjectionsMk2&) = delete;

  void SetOtherSurface(const KORNurbsSurface* iSurface) override;
  void SetPoint(KORMathPoint* iPoint) override;
  void SetPointAndDirection(KORMathPoint* iPoint, KORMathDirection* iDirection) override;
  void VeryCloseToPrevious(long iFlag) override;
  void Run() override;
  long ResultIsOK() override;
  KORSurParam GetSurParam() override;
  void GetLocalSurData(KORMathVector* oSss, KORMathVector* oSst, KORMathVector* oStt) override;
  void GetLocalSurData(KORMathVector* oSs, KORMathVector* oSt) override;
  void GetLocalSurData(KORMathPoint* oPoint) override;

  // 1 when the surface was recognised as a flat rectangle with orthogonal parameter directions.
  long IsRectangular() const { return _rectangular; }

private:
  void InitializeProjection();
  long RectangleTest(const KORMathVector& iSs, const KORMathVector& iSt);
  long NormalProjection();
  long ProjectionInDirection();
  long ProjectionIfRectangular();
  long ProjectCloseToPrevious();
  void EvalAllAt(const KORSurParam& iParam);
  void PolishFoot();
  void RemoveOperators();
  void EvalFirstIfStale();
  void EvalSecondIfStale();
  double Dot(const KORMathVector& iA, const KORMathVector& iB) const;

  KORGeoFactory* _factory;
  KORIntersectionCrvSur* _intersection = nullptr;
  KORDistanceMinPtSur* _distance = nullptr;
  KORLine* _line = nullptr;
  KORSurface* _surface;
  double _smin = 0, _tmin = 0, _smax = 0, _tmax = 0;
  double _stepS = 0, _stepT = 0;
  double _deltaS = 0, _deltaT = 0;
  long _resultOK = 0;
  long _rectangular = 0;
  long _previousSolution = 0;
  long _veryClose = 0;
  long _firstStale = 0, _secondStale = 0;
  KORMathPoint _inputPoint;
  KORMathPoint _corner;
  KORMathPoint _resultPoint;
  KORMathVector _ss, _st;
  KORMathVector _sss, _sst, _stt;
  KORMathVector _dualS, _dualT;
  KORMathDirection _rectangleNormal;
  KORMathDirection* _direction = nullptr;
  KORSurParam _parameter;
  const KORSurParamReference* _reference = nullptr;
};

#endif
