#ifndef KORExtI3DGeoVisuPEllipse_h
#define KORExtI3DGeoVisuPEllipse_h

#include "KORExtI3DGeoVisuCurve.h"

// An ellipse in a surface's parameter plane: an exact arc of ellipse on a plane, its major axis turned
// by the offset angle from the plane's first direction; else the curve's polyline.
class KORExtI3DGeoVisuPEllipse : public KORExtI3DGeoVisuCurve
{
  KORGviDeclareExtension(KORExtI3DGeoVisuPEllipse)

public:
  using KORExtI3DGeoVisuCurve::KORExtI3DGeoVisuCurve;
  KORExtI3DGeoVisuPEllipse() = default;

  KORRep* BuildRep() override;
};

#endif
