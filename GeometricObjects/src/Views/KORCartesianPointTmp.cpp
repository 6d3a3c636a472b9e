#include "KORCartesianPointTmp.h"

#include "KORCartesianPoint.h"
#include "TIE_KORCartesianPoint.h"

KORImplementClass(KORCartesianPointTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORCartesianPoint, KORCartesianPointTmp)

namespace
{
constexpr unsigned int kPointTypes[] = {1, 0x4000002, 0x4100003};
} // namespace

KORCartesianPointTmp::KORCartesianPointTmp(const KORPoint* iPoint, const KORMathTransformation& iTransformation)
  : KORGeometryTmp(iPoint, iTransformation), _reference(iPoint)
{
}

KORCartesianPointTmp::~KORCartesianPointTmp() = default;

int KORCartesianPointTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kPointTypes, 3); }

void KORCartesianPointTmp::GetCoord(double& oX, double& oY, double& oZ) const { GetMathPoint().GetCoord(oX, oY, oZ); }
double KORCartesianPointTmp::GetX() const { return GetMathPoint().GetX(); }
double KORCartesianPointTmp::GetY() const { return GetMathPoint().GetY(); }
double KORCartesianPointTmp::GetZ() const { return GetMathPoint().GetZ(); }

KORMathPoint KORCartesianPointTmp::GetMathPoint() const
{
  KORMathPoint point;
  GetMathPoint(point);
  return point;
}

void KORCartesianPointTmp::GetMathPoint(KORMathPoint& oPoint) const
{
  KORMathPoint point;
  _reference->GetMathPoint(point);
  oPoint = _transformation.Apply(point);
}

void KORCartesianPointTmp::SetCoord(double, double, double) {}
void KORCartesianPointTmp::SetX(double) {}
void KORCartesianPointTmp::SetY(double) {}
void KORCartesianPointTmp::SetZ(double) {}
