#ifndef KORExtI2DGeoVisuPCurve_h
#define KORExtI2DGeoVisuPCurve_h

#include "KORExtI2DLineic.h"

// The 2D representation of a general parameter-plane curve: its polyline in (u, v), within the 2D
// display sag of its parameter box and turning at most a quarter of pi between chords.
class KORExtI2DGeoVisuPCurve : public KORExtI2DLineic
{
  KORGviDeclareExtension(KORExtI2DGeoVisuPCurve)

public:
  using KORExtI2DLineic::KORExtI2DLineic;
  KORExtI2DGeoVisuPCurve() = default;

  KORRep* BuildRep() override;
};

#endif
