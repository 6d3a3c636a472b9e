#ifndef KORParallelCurve_h
#define KORParallelCurve_h

#include "KORCrvLimits.h"

class KORCurve;
class KORFrFCompositeCurveMapping;
class KORGeoFactory;
class KORGeometry;
class KORLaw;
class KORMathVector;
class KORPCurve;
class KORPlane;
class KORSurface;
class KORSurLimits;

// The curve parallel to a p-curve of a plane at a signed offset, or the circle of radius |offset|
// around a point of the plane. Lines and circles give lines and circles; any other p-curve, or any
// p-curve with an offset law, gives a p-spline through a sampling of its exact parallel. The result
// lives in the factory; the operator never removes it.
class KORParallelCurve
{
public:
  // iGeometry: a p-curve of iPlane or a point; iOrientation and iSide are +1 or -1. Null arguments
  // raise 0x20003, a support that is not a plane 0x2000c, a non-finite offset 0x20008.
  KORParallelCurve(KORGeoFactory* iFactory, const KORGeometry* iGeometry, short iOrientation,
                   const KORSurface* iPlane, short iSide, double iOffset, KORSurLimits* iSurLimits);
  KORParallelCurve(const KORParallelCurve&) = delete;
  KORParallelCurve& operator=(const KORParallelCurve&) = delete;
  ~KORParallelCurve() = default;

  void SetLimits(KORCrvLimits iLimits);
  // The offset along the curve becomes orientation x law(mapping(t)); the law is read only.
  void SetLaw(KORLaw* iLaw, KORFrFCompositeCurveMapping* iMapping, int iOption);
  void Run();
  KORCurve* GetResult() const { return _result; }

private:
  void RunOnPCurve(const KORPCurve* iPCurve);
  // The offset direction at the curve's ratio iRatio of its limits, with the point there.
  void OffsetDirection(const KORPCurve* iPCurve, double iRatio, const KORMathVector& iNormal,
                       double* oPoint, KORMathVector& oDirection) const;

  const KORGeometry* _geometry;
  const KORSurface* _plane;
  KORSurLimits* _surLimits;
  KORGeoFactory* _factory;
  short _side;
  short _orientation;
  double _offset;
  KORCrvLimits _limits;
  KORLaw* _law = nullptr;
  KORFrFCompositeCurveMapping* _mapping = nullptr;
  int _option = -1;
  KORCurve* _result = nullptr;
};

#endif
