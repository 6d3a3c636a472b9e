#ifndef KORExtI3DGeoVisuCurve_h
#define KORExtI3DGeoVisuCurve_h

#include "KORExtI3DLineic.h"

class KORPCurve;
class KORPlane;

// The 3D representation of a general curve: its polyline within the display sag, turning at most a
// quarter of pi between chords.
class KORExtI3DGeoVisuCurve : public KORExtI3DLineic
{
  KORGviDeclareExtension(KORExtI3DGeoVisuCurve)

public:
  using KORExtI3DLineic::KORExtI3DLineic;
  KORExtI3DGeoVisuCurve() = default;

  KORRep* BuildRep() override;

protected:
  // The support of a parameter-plane curve as a plane (a new reference); null for another surface.
  static KORPlane* PlaneSupport(const KORPCurve& iCurve);
};

#endif
