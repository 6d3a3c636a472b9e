#ifndef KORExtI3DGeoVisuPCircle_h
#define KORExtI3DGeoVisuPCircle_h

#include "KORExtI3DGeoVisuCurve.h"

// A circle in a surface's parameter plane: an exact arc on a plane (whose parameter plane is
// isometric to it), else the curve's polyline.
class KORExtI3DGeoVisuPCircle : public KORExtI3DGeoVisuCurve
{
  KORGviDeclareExtension(KORExtI3DGeoVisuPCircle)

public:
  using KORExtI3DGeoVisuCurve::KORExtI3DGeoVisuCurve;
  KORExtI3DGeoVisuPCircle() = default;

  KORRep* BuildRep() override;
};

#endif
