#ifndef KORExtI2DGeoVisuPointOnSurface_h
#define KORExtI2DGeoVisuPointOnSurface_h

#include "KORExtI2DPoint.h"

// A point on a surface: one marker at its (u, v), of symbol 1 or the one its point graphic properties
// give.
class KORExtI2DGeoVisuPointOnSurface : public KORExtI2DPoint
{
  KORGviDeclareExtension(KORExtI2DGeoVisuPointOnSurface)

public:
  using KORExtI2DPoint::KORExtI2DPoint;
  KORExtI2DGeoVisuPointOnSurface() = default;

  KORRep* BuildRep() override;
};

#endif
