#ifndef KORExtI3DGeoVisuFace_h
#define KORExtI3DGeoVisuFace_h

#include "KORExtIGeoVisu.h"

// The 3D representation of a B-rep face: its mesh within the display sag as the one primitive of a
// custom representation (bounded by that mesh). A change of its mesh properties recolours it and sets
// its transparency for a change of kind 0, and its pick mode for every kind.
class KORExtI3DGeoVisuFace : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI3DGeoVisuFace)

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;
  KORExtI3DGeoVisuFace() = default;

  KORRep* BuildRep() override;
  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
