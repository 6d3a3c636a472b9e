#ifndef KORExtI2DGeoVisuPLine_h
#define KORExtI2DGeoVisuPLine_h

#include "KORExtI2DLineic.h"

// A line of a parameter plane: the segment between its ends, bounded by a box of its ends as they come.
class KORExtI2DGeoVisuPLine : public KORExtI2DLineic
{
  KORGviDeclareExtension(KORExtI2DGeoVisuPLine)

public:
  using KORExtI2DLineic::KORExtI2DLineic;
  KORExtI2DGeoVisuPLine() = default;

  KORRep* BuildRep() override;
};

#endif
