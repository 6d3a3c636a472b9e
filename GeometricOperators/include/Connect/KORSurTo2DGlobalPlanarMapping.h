#ifndef KORSurTo2DGlobalPlanarMapping_h
#define KORSurTo2DGlobalPlanarMapping_h

#include "KORMathAxis.h"
#include "KORSurTo2DGlobalMapping.h"

// The mappings of planar surfaces onto the plane (A, X, Y) of a frame, by projection along its third
// direction Z.
class KORSurTo2DGlobalPlanarMapping : public KORSurTo2DGlobalMapping
{
public:
  KORSurTo2DGlobalPlanarMapping(KORGeoFactory* iFactory, const KORMathAxis& iAxis);
  ~KORSurTo2DGlobalPlanarMapping() override;

  // A KORSurTo2DPlanarMapping of the surface; the value and the limits are not used. A surface that is
  // not a plane raises 0x20005, a plane that Z meets at a grazing angle 0x20001 (see the local mapping).
  KORSurTo2DMapping* CreateLocalMapping(KORSurface* iSurface, const double& iValue,
                                        const KORSurLimits& iLimits) const override;

  const KORMathAxis& GetAxis() const { return _axis; }

private:
  KORMathAxis _axis;
};

// A new planar mapping of the frame, and its removal (a null pointer is left alone; the pointer is
// cleared).
KORSurTo2DGlobalPlanarMapping* CreatePlanarMapping(KORGeoFactory* iFactory, KORMathAxis iAxis);
void RemoveMapping(KORSurTo2DGlobalPlanarMapping*& ioMapping);

#endif
