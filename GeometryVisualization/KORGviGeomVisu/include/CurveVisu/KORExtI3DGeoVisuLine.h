#ifndef KORExtI3DGeoVisuLine_h
#define KORExtI3DGeoVisuLine_h

#include "KORExtI3DLineic.h"

// The 3D representation of a line: the segment between its limits; a segment reaching beyond the
// model size is bounded by an infinite element.
class KORExtI3DGeoVisuLine : public KORExtI3DLineic
{
  KORGviDeclareExtension(KORExtI3DGeoVisuLine)

public:
  using KORExtI3DLineic::KORExtI3DLineic;
  KORExtI3DGeoVisuLine() = default;

  KORRep* BuildRep() override;
};

#endif
