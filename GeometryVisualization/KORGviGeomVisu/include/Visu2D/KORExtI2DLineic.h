#ifndef KORExtI2DLineic_h
#define KORExtI2DLineic_h

#include "KORExtIGeoVisu.h"

// Base of the 2D curve extensions (drawn in a surface's parameters): a change of lineic graphic
// properties restyles the first primitive of the representation (colour, line type, thickness, pick
// mode together).
class KORExtI2DLineic : public KORExtIGeoVisu
{
  KORDeclareClass

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;

  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
