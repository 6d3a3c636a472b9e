#ifndef KORExtI3DGeoVisuPoint_h
#define KORExtI3DGeoVisuPoint_h

#include "KORExtI3DPoint.h"

// The 3D representation of a point of the modeler: one marker at the point, of symbol 1 unless the
// object's point graphic properties give another.
class KORExtI3DGeoVisuPoint : public KORExtI3DPoint
{
  KORGviDeclareExtension(KORExtI3DGeoVisuPoint)

public:
  using KORExtI3DPoint::KORExtI3DPoint;
  KORExtI3DGeoVisuPoint() = default;

  KORRep* BuildRep() override;
};

#endif
