#ifndef KORSurTo2DGlobalDevDevMapping_h
#define KORSurTo2DGlobalDevDevMapping_h

#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORSurTo2DGlobalMapping.h"

class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORVertex;

// Develops surfaces of revolution about one axis onto one plane: Y unrolls the parallels at the vertex's
// radius, X is the arc length along each meridian placed on a global spine from the vertex's position.
class KORSurTo2DGlobalDevDevMapping : public KORSurTo2DGlobalMapping
{
public:
  // Takes the spine (and its curves).
  KORSurTo2DGlobalDevDevMapping(KORGeoFactory* iFactory, KORFrFCompositeCurve* iSpine, unsigned char iReverse,
                                double iScale, KORVertex* iVertex, const KORMathLine& iAxis);
  ~KORSurTo2DGlobalDevDevMapping() override;

  KORSurTo2DMapping* CreateLocalMapping(KORSurface* iSurface, const double& iFactor,
                                        const KORSurLimits& iLimits) const override;

  // Arc length of the vertex's nearest spine point from the spine's start.
  double GetVertexPosition() const { return _vertexPosition; }
  // +1 when the spine runs along the axis at the vertex (before the reversal asked at creation), else -1.
  double GetOrientation() const { return _orientation; }

private:
  KORFrFCompositeCurve* _spine = nullptr;
  KORFrFCompositeCurveMapping* _spineMapping = nullptr;
  double _orientation = 1.0;
  double _scale = 1.0;
  KORMathPoint _vertexPoint;
  double _vertexPosition = 0.0;
  KORMathLine _axis;
};

#endif
