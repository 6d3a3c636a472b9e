#ifndef KORSurSurResultPoint_h
#define KORSurSurResultPoint_h

#include "KORMathPoint.h"
#include "KOROperatorResult.h"
#include "KORSurParam.h"

class KORCartesianPoint;
class KORGeoFactory;
class KORPointOnSurface;
class KORSurface;

// One isolated point of a surface/surface intersection, a point (u1, v1, u2, v2) of the two
// parameter planes. Its point geometry is made in the factory on first request and stays there
// when the record goes.
class KORSurSurResultPoint : public KOROperatorResult
{
public:
  KORSurSurResultPoint(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, const double iPoint[4],
                       long iPointType);
  KORSurSurResultPoint(const KORSurSurResultPoint&) = delete;
  KORSurSurResultPoint& operator=(const KORSurSurResultPoint&) = delete;
  ~KORSurSurResultPoint() override = default;

  void GetPoint(double oPoint[4]) const;
  void GetTangent(double oTangent[4]) const;
  void SetTangent(const double iTangent[4]);
  // The start of a marching: the point and its tangent.
  void GetImplicitSystemStartPoint(double* oPoint, double* oTangent) const;

  void GetSurParam(KORSurParam& oOnSurface1, KORSurParam& oOnSurface2) const;
  // The middle of the two surfaces' points, computed once.
  void GetMathPoint(KORMathPoint& oPoint);
  KORCartesianPoint* GetCartesianPoint();
  // On the first surface for the first surface, on the second for any other.
  KORPointOnSurface* GetPointOnSurface(KORSurface* iSurface);

  long GetPointType() const { return _pointType; }
  void SetPointType(long iType) { _pointType = iType; }
  unsigned char GetTreatedType() const { return _treatedType; }
  void SetTreatedType(unsigned char iType) { _treatedType = iType; }
  double GetEntropy() const { return _entropy; }
  void SetEntropy(double iEntropy) { _entropy = iEntropy; }

private:
  KORGeoFactory* _factory;
  KORSurface* _surfaces[2];
  double _point[4];
  double _tangent[4] = {0., 0., 0., 0.};
  KORSurParam _params[2];
  long _pointType;
  unsigned char _treatedType = 0;
  double _entropy = 0.;
  KORMathPoint _mathPoint;
  bool _mathPointComputed = false;
  KORPointOnSurface* _pointsOnSurfaces[2] = {nullptr, nullptr};
  KORCartesianPoint* _cartesianPoint = nullptr;
};

#endif
