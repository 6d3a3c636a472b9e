#ifndef KORExtI3DLineic_h
#define KORExtI3DLineic_h

#include "KORExtIGeoVisu.h"

// Base of the 3D curve and plane extensions: a change of lineic graphic properties restyles the
// first primitive of the representation (colour, line type, thickness, pick mode together).
class KORExtI3DLineic : public KORExtIGeoVisu
{
  KORDeclareClass

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;

  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
