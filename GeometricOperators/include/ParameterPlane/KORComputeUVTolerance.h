#ifndef KORComputeUVTolerance_h
#define KORComputeUVTolerance_h

#include "KORSurParam.h"

class KORGeoFactory;
class KORSurface;

// The tolerance in a surface's parameter plane that matches a tolerance in space at a point: the
// larger of T / |Su| and T / |Sv| (on a plane, T over its scale). Where a first derivative vanishes,
// its share is T itself and the point is reported as a pole.
class KORComputeUVTolerance
{
public:
  KORComputeUVTolerance(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORSurParam& iParam,
                        double iTolerance);

  void Run();
  double GetUVTolerance() const { return _uvTolerance; }
  unsigned char IsAPole() const { return _pole ? 1 : 0; }

private:
  KORGeoFactory* _factory;
  const KORSurface* _surface;
  KORSurParam _param;
  bool _pole = false;
  double _tolerance;
  double _uvTolerance = 0.0;
};

#endif
