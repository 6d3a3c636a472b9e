#ifndef KORExtI3DGeoVisuEllipse_h
#define KORExtI3DGeoVisuEllipse_h

#include "KORExtI3DLineic.h"

// The 3D representation of an ellipse: one exact arc of ellipse with its own angles.
class KORExtI3DGeoVisuEllipse : public KORExtI3DLineic
{
  KORGviDeclareExtension(KORExtI3DGeoVisuEllipse)

public:
  using KORExtI3DLineic::KORExtI3DLineic;
  KORExtI3DGeoVisuEllipse() = default;

  KORRep* BuildRep() override;
};

#endif
