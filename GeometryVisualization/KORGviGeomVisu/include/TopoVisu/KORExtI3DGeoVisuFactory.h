#ifndef KORExtI3DGeoVisuFactory_h
#define KORExtI3DGeoVisuFactory_h

#include "KORExtIGeoVisu.h"

// The 3D representation of a root container: a bag of the own representations of its objects, in
// container order, so that the whole container is shown at once.
class KORExtI3DGeoVisuFactory : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI3DGeoVisuFactory)

public:
  explicit KORExtI3DGeoVisuFactory(KORBaseUnknown* iExtended);
  KORExtI3DGeoVisuFactory();
  ~KORExtI3DGeoVisuFactory() override;

  KORRep* BuildRep() override;
};

#endif
