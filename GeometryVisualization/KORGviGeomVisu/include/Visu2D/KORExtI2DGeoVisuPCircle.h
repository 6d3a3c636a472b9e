#ifndef KORExtI2DGeoVisuPCircle_h
#define KORExtI2DGeoVisuPCircle_h

#include "KORExtI2DLineic.h"

// A circle of a parameter plane: one exact arc with its centre, radius and angles.
class KORExtI2DGeoVisuPCircle : public KORExtI2DLineic
{
  KORGviDeclareExtension(KORExtI2DGeoVisuPCircle)

public:
  using KORExtI2DLineic::KORExtI2DLineic;
  KORExtI2DGeoVisuPCircle() = default;

  KORRep* BuildRep() override;
};

#endif
