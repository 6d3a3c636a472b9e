#ifndef KORExtI3DGeoVisuVertex_h
#define KORExtI3DGeoVisuVertex_h

#include "KORExtI3DPoint.h"

// The 3D representation of a vertex of the outside topology: one marker at its point (vertex kind),
// of symbol 8 unless the object's point graphic properties give another.
class KORExtI3DGeoVisuVertex : public KORExtI3DPoint
{
  KORGviDeclareExtension(KORExtI3DGeoVisuVertex)

public:
  using KORExtI3DPoint::KORExtI3DPoint;
  KORExtI3DGeoVisuVertex() = default;

  KORRep* BuildRep() override;
};

#endif
