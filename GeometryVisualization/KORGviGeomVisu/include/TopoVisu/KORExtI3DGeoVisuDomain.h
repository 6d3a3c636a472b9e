#ifndef KORExtI3DGeoVisuDomain_h
#define KORExtI3DGeoVisuDomain_h

#include "KORExtIGeoVisu.h"

// The 3D representation of a domain of the outside topology: a bag of its cells' own representations,
// vertices first, then edges, then faces. A change of point, edge or mesh graphic properties goes on
// to the cells of that dimension.
class KORExtI3DGeoVisuDomain : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI3DGeoVisuDomain)

public:
  explicit KORExtI3DGeoVisuDomain(KORBaseUnknown* iExtended);
  KORExtI3DGeoVisuDomain();
  ~KORExtI3DGeoVisuDomain() override;

  KORRep* BuildRep() override;
  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
