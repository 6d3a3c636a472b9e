#ifndef KORExtI3DGeoVisuCloudOfPoints_h
#define KORExtI3DGeoVisuCloudOfPoints_h

#include "KORExtI3DPoint.h"

// The 3D representation of a cloud of points: one marker of symbol 9 over all its active points.
class KORExtI3DGeoVisuCloudOfPoints : public KORExtI3DPoint
{
  KORGviDeclareExtension(KORExtI3DGeoVisuCloudOfPoints)

public:
  using KORExtI3DPoint::KORExtI3DPoint;
  KORExtI3DGeoVisuCloudOfPoints() = default;

  KORRep* BuildRep() override;
};

#endif
