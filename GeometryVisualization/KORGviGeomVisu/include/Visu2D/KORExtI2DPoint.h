#ifndef KORExtI2DPoint_h
#define KORExtI2DPoint_h

#include "KORExtIGeoVisu.h"

// Base of the 2D point extensions: any change of point graphic properties recolours the marker, sets
// its pick mode and replaces it when its symbol changes.
class KORExtI2DPoint : public KORExtIGeoVisu
{
  KORDeclareClass

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;

  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
