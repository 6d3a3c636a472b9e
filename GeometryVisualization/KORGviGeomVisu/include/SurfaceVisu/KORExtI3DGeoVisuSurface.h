#ifndef KORExtI3DGeoVisuSurface_h
#define KORExtI3DGeoVisuSurface_h

#include "KORExtIGeoVisu.h"

// The 3D representation of a surface between its current limits: one shaded mesh within the display
// sag, in a surfacic representation bounded by the surface's sphere. A change of its mesh properties
// writes the opacity into the colour's alpha of every mesh it holds.
class KORExtI3DGeoVisuSurface : public KORExtIGeoVisu
{
  KORGviDeclareExtension(KORExtI3DGeoVisuSurface)

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;
  KORExtI3DGeoVisuSurface() = default;

  KORRep* BuildRep() override;
  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
