#include "KORSurTo2DGlobalDevProjMapping.h"

#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPoint.h"
#include "KORSurTo2DDevProjMapping.h"
#include "KORVertex.h"

#include <cmath>

namespace
{
KORMathPoint KORDevProjVertexPoint(KORVertex* iVertex)
{
  KORPoint* point = iVertex ? iVertex->GetPoint() : nullptr;
  if (!point)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSurTo2DGlobalDevProjMapping", "KORVertex");
  KORMathPoint result;
  point->GetMathPoint(result);
  return result;
}
} // namespace

KORSurTo2DGlobalDevProjMapping::KORSurTo2DGlobalDevProjMapping(KORGeoFactory* iFactory, unsigned char iReverse,
                                                               KORVertex* iVertex, const KORMathLine& iAxis,
                                                               double iRadius)
  : KORSurTo2DGlobalMapping(iFactory), _vertexPoint(KORDevProjVertexPoint(iVertex)), _axis(iAxis)
{
  if (!(iRadius >= -KOREpsg))
    KORFrFRaise(0x20002, __FILE__, __LINE__, "Due to Negative Radius KORSurTo2DGlobalDevProjMapping");
  _radius = iRadius < KOREpsg ? 0.0 : iRadius;
  const KORMathVector a = iAxis.GetDirection();
  const KORMathPoint foot = iAxis.GetOrigin() + ((_vertexPoint - iAxis.GetOrigin()) * a) * a;
  const KORMathVector away = _vertexPoint - foot;
  const double distance = std::sqrt(away * away);
  // A vertex on the axis gives no direction to the meridian plane.
  if (!(distance >= KOREpsg) || !std::isfinite(distance))
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurTo2DGlobalDevProjMapping");
  const KORMathVector e1 = (1.0 / distance) * away;
  const KORMathVector e2 = iReverse ? -1.0 * a : a;
  const KORMathPoint origin = _radius == 0.0 ? foot : _vertexPoint - _radius * e1;
  _frame = KORMathAxis(origin, e1, e2, e1 ^ e2);
}

KORSurTo2DGlobalDevProjMapping::~KORSurTo2DGlobalDevProjMapping() = default;

KORSurTo2DMapping* KORSurTo2DGlobalDevProjMapping::CreateLocalMapping(KORSurface* iSurface, const double&,
                                                                      const KORSurLimits& iLimits) const
{
  if (!iSurface)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORSurTo2DDevProjMapping");
  return new KORSurTo2DDevProjMapping(_factory, iSurface, iLimits, _vertexPoint, _axis, _frame, _radius);
}
