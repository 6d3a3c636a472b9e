#ifndef KORExtI3DGeoVisuCircle_h
#define KORExtI3DGeoVisuCircle_h

#include "KORExtI3DLineic.h"

// The 3D representation of a circle: one exact arc with the circle's own angles.
class KORExtI3DGeoVisuCircle : public KORExtI3DLineic
{
  KORGviDeclareExtension(KORExtI3DGeoVisuCircle)

public:
  using KORExtI3DLineic::KORExtI3DLineic;
  KORExtI3DGeoVisuCircle() = default;

  KORRep* BuildRep() override;
};

#endif
