#ifndef KORFrFGeomRefElementMk2_h
#define KORFrFGeomRefElementMk2_h

#include "KORFrFRefElement.h"
#include "KORSurParam.h"

class KORDistanceMinPtSur;
class KORCartesianPoint;

// A reference element on a surface. A plane answers its constant normal; any other surface runs a
// point/surface minimum distance, started from the last foot so that nearby queries stay cheap.
class KORFrFGeomRefElementMk2 : public KORFrFRefElement
{
public:
  KORFrFGeomRefElementMk2(KORGeoFactory* iFactory, const KORGeometry* iSurface);
  ~KORFrFGeomRefElementMk2() override;
  KORFrFGeomRefElementMk2(const KORFrFGeomRefElementMk2&) = delete;
  KORFrFGeomRefElementMk2& operator=(const KORFrFGeomRefElementMk2&) = delete;

  void EvalNormal(const KORMathPoint& iPoint, KORMathVector& oNormal) override;
  const KORGeometry* GetGeometry() const override { return _Surface; }

private:
  void StartSearch(const KORMathPoint& iPoint);

  KORGeoFactory* _Factory = nullptr;
  const KORGeometry* _Surface = nullptr;
  KORDistanceMinPtSur* _DistanceOperator = nullptr;
  KORCartesianPoint* _WorkPoint = nullptr;
  KORSurParam _LastParam;
  KORMathVector* _ConstantNormal = nullptr;
};

#endif
