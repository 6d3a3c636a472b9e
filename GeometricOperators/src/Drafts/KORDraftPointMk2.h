#ifndef KORDraftPointMk2_h
#define KORDraftPointMk2_h

#include "KORCrvParam.h"
#include "KORDraftCrvMk2Data.h"
#include "KORDraftPoint.h"
#include "KORMathVector.h"

class KORGeoFactory;
class KORMathDirection;

// The draft point operator: from the two drafts' frames at the vertex, the direction U of the line where
// they cross, and the arc lengths along each curve that reach it over the drafts' length ranges.
class KORDraftPointMk2 : public KORDraftPoint
{
public:
  // The angles in radians.
  KORDraftPointMk2(KORGeoFactory* iFactory, const KORMathDirection& iDirection, double iAngle1, double iAngle2,
                   KORCurve* iCurve1, KORCurve* iCurve2, const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                   const double iLengths1[2], const double iLengths2[2], int iSide);

  void Run() override;
  int GetDiagnostic() override { return _status; }
  void SetOptions(int, int) override {}
  void GetResult(KORCrvParam& oParam1, KORCrvParam& oParam2, double* oShift1, double* oShift2) override;
  KORCurve* CreateEdgeCurve(KORSurface* iSurface1, KORSurface* iSurface2, KORCurve** oOnSurface1,
                            KORCurve** oOnSurface2) override;

  const KORMathVector& GetCrossing() const { return _crossing; }

private:
  // The tangent length per unit rule length that keeps a point of a draft's plane on the crossing line;
  // false where the matrix of the draft is singular.
  bool Ratio(const KORMathVector& iRule, const KORMathVector& iTangent, const KORMathVector& iNormal,
             double& oRatio) const;

  KORDraftCrvMk2Data _data1;
  KORDraftCrvMk2Data _data2;
  KORGeoFactory* _factory;
  KORMathVector _direction;
  KORCrvParam _param1;
  KORCrvParam _resultParam1;
  KORCrvParam _param2;
  KORCrvParam _resultParam2;
  int _side1;
  int _side2;
  KORMathVector _crossing;
  KORMathVector _point;
  int _status = 0;
  double _lengths1[2];
  double _shift1 = 0.0;
  double _lengths2[2];
  double _shift2 = 0.0;
};

#endif
