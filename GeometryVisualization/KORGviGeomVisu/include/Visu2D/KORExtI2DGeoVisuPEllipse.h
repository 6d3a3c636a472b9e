#ifndef KORExtI2DGeoVisuPEllipse_h
#define KORExtI2DGeoVisuPEllipse_h

#include "KORExtI2DLineic.h"

// An ellipse of a parameter plane: one exact arc with its centre, semi-axes, angles and the angle of
// its major axis.
class KORExtI2DGeoVisuPEllipse : public KORExtI2DLineic
{
  KORGviDeclareExtension(KORExtI2DGeoVisuPEllipse)

public:
  using KORExtI2DLineic::KORExtI2DLineic;
  KORExtI2DGeoVisuPEllipse() = default;

  KORRep* BuildRep() override;
};

#endif
