#ifndef KORExtI3DGeoVisuEdge_h
#define KORExtI3DGeoVisuEdge_h

#include "KORExtIGeoVisu.h"

// The 3D representation of an edge of the outside topology: its tessellated polyline, restyled by
// changes of the edge graphic properties.
class KORExtI3DGeoVisuEdge : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI3DGeoVisuEdge)

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;
  KORExtI3DGeoVisuEdge() = default;

  KORRep* BuildRep() override;
  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
