#ifndef KORExtI3DGeoVisuPlane_h
#define KORExtI3DGeoVisuPlane_h

#include "KORExtI3DLineic.h"

// The 3D representation of a plane: a symbol of fixed size at its origin, whatever its extent.
class KORExtI3DGeoVisuPlane : public KORExtI3DLineic
{
  KORGviDeclareExtension(KORExtI3DGeoVisuPlane)

public:
  using KORExtI3DLineic::KORExtI3DLineic;
  KORExtI3DGeoVisuPlane() = default;

  KORRep* BuildRep() override;
};

#endif
