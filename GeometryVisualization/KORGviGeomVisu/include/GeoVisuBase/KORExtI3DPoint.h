#ifndef KORExtI3DPoint_h
#define KORExtI3DPoint_h

#include "KORExtIGeoVisu.h"

// Base of the 3D point, cloud and vertex extensions: a change of point graphic properties recolours
// the marker and replaces it when its symbol changes (kind 0), or sets its pick mode (kind 1).
class KORExtI3DPoint : public KORExtIGeoVisu
{
  KORDeclareClass

public:
  using KORExtIGeoVisu::KORExtIGeoVisu;

  int ModifyRep(const KORNotification& iNotification) override;
};

#endif
