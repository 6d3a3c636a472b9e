#ifndef KORSiFiShuttle_3DGeoVisu_h
#define KORSiFiShuttle_3DGeoVisu_h

#include "KORExtIVisu.h"

class KORFeature;

// How a shuttle is drawn (KORI3DGeoVisu on "SHUTTLE"): a bag placed at anchor 0 holding the three
// labelled arrows of anchor 0 and, while the axes are visible, the axis systems of the other anchors
// relative to it. Kept per feature, so that the representation it built lasts (a move redraws it by
// its matrix); it counts with its feature and holds no reference of its own on it.
class KORSiFiShuttle_3DGeoVisu : public KORExtIVisu
{
  KORDeclareClass

public:
  explicit KORSiFiShuttle_3DGeoVisu(KORFeature* iFeature);
  ~KORSiFiShuttle_3DGeoVisu() override;

  ULONG AddRef() override;
  ULONG Release() override;

  // A new bag (the caller owns it); an empty one for a shuttle without anchors.
  KORRep* BuildRep() override;

private:
  KORFeature* _feature;
};

#endif
