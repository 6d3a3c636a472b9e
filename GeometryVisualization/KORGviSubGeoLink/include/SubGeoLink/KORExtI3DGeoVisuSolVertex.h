#ifndef KORExtI3DGeoVisuSolVertex_h
#define KORExtI3DGeoVisuSolVertex_h

#include "KORExtIVisu.h"

// The 3D representation of a solid vertex: a marker (symbol 6) at its shown point.
class KORExtI3DGeoVisuSolVertex : public KORExtIVisu
{
  KORDeclareClass

public:
  explicit KORExtI3DGeoVisuSolVertex(KORBaseUnknown* iVertex) : KORExtIVisu(iVertex) {}
  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iVertex) { return new KORExtI3DGeoVisuSolVertex(iVertex); }

  // A new point representation at the shown point rounded to single precision; null without one (or
  // for a point that cannot be read or is not finite).
  KORRep* BuildRep() override;
};

#endif
