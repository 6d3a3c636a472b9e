#ifndef KORSurTo2DGlobalDevProjMapping_h
#define KORSurTo2DGlobalDevProjMapping_h

#include "KORMathAxis.h"
#include "KORMathLine.h"
#include "KORMathPoint.h"
#include "KORSurTo2DGlobalMapping.h"

class KORVertex;

// Develops surfaces of revolution about one axis, and planes orthogonal to it, onto one plane: Y unrolls the
// parallels at the vertex's radius, X is the meridian point's height along the axis (radius 0) or the radius
// times the angle under which it is seen from a circle centre of that radius.
class KORSurTo2DGlobalDevProjMapping : public KORSurTo2DGlobalMapping
{
public:
  // Raises 0x20002 for a radius below -KOREpsg, 0x20003 without a vertex point, 0x20002 for a vertex on the axis.
  KORSurTo2DGlobalDevProjMapping(KORGeoFactory* iFactory, unsigned char iReverse, KORVertex* iVertex,
                                 const KORMathLine& iAxis, double iRadius);
  ~KORSurTo2DGlobalDevProjMapping() override;

  KORSurTo2DMapping* CreateLocalMapping(KORSurface* iSurface, const double& iFactor,
                                        const KORSurLimits& iLimits) const override;

  const KORMathPoint& GetVertexPoint() const { return _vertexPoint; }
  // Directions e1 (axis to vertex), e2 (the axis, reversed on demand), e1 x e2; origin P0 - r e1.
  const KORMathAxis& GetFrame() const { return _frame; }
  double GetRadius() const { return _radius; }
  const KORMathLine& GetAxis() const { return _axis; }

private:
  KORMathPoint _vertexPoint;
  KORMathAxis _frame;
  double _radius = 0.0;
  KORMathLine _axis;
};

#endif
