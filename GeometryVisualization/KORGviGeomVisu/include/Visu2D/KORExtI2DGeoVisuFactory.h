#ifndef KORExtI2DGeoVisuFactory_h
#define KORExtI2DGeoVisuFactory_h

#include "KORExtIGeoVisu.h"

// The 2D representation of a whole root container: a bag of the representations of its geometry
// (each kept by the bag while it is in it), each connected to the container's model events.
class KORExtI2DGeoVisuFactory : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI2DGeoVisuFactory)

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;
  KORExtI2DGeoVisuFactory() = default;

  KORRep* BuildRep() override;
};

#endif
