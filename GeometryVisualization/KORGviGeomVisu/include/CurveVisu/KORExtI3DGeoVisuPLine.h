#ifndef KORExtI3DGeoVisuPLine_h
#define KORExtI3DGeoVisuPLine_h

#include "KORExtI3DGeoVisuCurve.h"

// A line in a surface's parameter plane: the segment between its limits on a plane, else the
// curve's polyline.
class KORExtI3DGeoVisuPLine : public KORExtI3DGeoVisuCurve
{
  KORGviDeclareExtension(KORExtI3DGeoVisuPLine)

public:
  using KORExtI3DGeoVisuCurve::KORExtI3DGeoVisuCurve;
  KORExtI3DGeoVisuPLine() = default;

  KORRep* BuildRep() override;
};

#endif
