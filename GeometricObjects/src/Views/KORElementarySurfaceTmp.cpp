#include "KORElementarySurfaceTmp.h"

#include "KORElementarySurface.h"
#include "KORMathAxis.h"

KORImplementClass(KORElementarySurfaceTmp, Implementation, KORBaseUnknown, GeometricObjects)

KORElementarySurfaceTmp::KORElementarySurfaceTmp(const KORElementarySurface* iSource,
                                                 const KORMathTransformation& iTransformation)
  : KORSurfaceTmp(iSource, iTransformation)
{
}

KORElementarySurfaceTmp::~KORElementarySurfaceTmp() = default;

KORMathAxis KORElementarySurfaceTmp::GetAxis() const
{
  KORMathAxis axis;
  GetAxis(axis);
  return axis;
}

void KORElementarySurfaceTmp::SetOrigin(const KORMathPoint&) {}

void KORElementarySurfaceTmp::MoveAxis(const KORElementarySurface* iSource, KORMathAxis& oAxis) const
{
  KORMathAxis axis;
  iSource->GetAxis(axis);
  oAxis = _transformation * axis;
}

void KORElementarySurfaceTmp::MoveAxis(const KORElementarySurface* iSource, KORMathPoint& oOrigin,
                                       KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                                       KORMathVector& oThirdDirection) const
{
  KORMathAxis axis;
  MoveAxis(iSource, axis);
  oOrigin = axis.GetOrigin();
  oFirstDirection = axis.GetFirstDirection();
  oSecondDirection = axis.GetSecondDirection();
  oThirdDirection = axis.GetThirdDirection();
}
