#include "KORCylinderTmp.h"

#include "KORCylinder.h"
#include "KORMathAxis.h"
#include "TIE_KORCylinder.h"

KORImplementClass(KORCylinderTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORCylinder, KORCylinderTmp)

namespace
{
constexpr unsigned int kCylinderTypes[] = {1, 0x6000002, 0x6050004, 0x6051005};
} // namespace

KORCylinderTmp::KORCylinderTmp(const KORCylinder* iCylinder, const KORMathTransformation& iTransformation)
  : KORElementarySurfaceTmp(iCylinder, iTransformation), _reference(iCylinder)
{
}

KORCylinderTmp::~KORCylinderTmp() = default;

int KORCylinderTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kCylinderTypes, 4); }

void KORCylinderTmp::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                             KORMathVector& oThirdDirection) const
{
  MoveAxis(_reference, oOrigin, oFirstDirection, oSecondDirection, oThirdDirection);
}

void KORCylinderTmp::GetAxis(KORMathAxis& oAxis) const { MoveAxis(_reference, oAxis); }

double KORCylinderTmp::GetRadius() const { return _reference->GetRadius(); }
double KORCylinderTmp::GetStartLength() const { return _reference->GetStartLength(); }
double KORCylinderTmp::GetEndLength() const { return _reference->GetEndLength(); }
double KORCylinderTmp::GetStartAngle() const { return _reference->GetStartAngle(); }
double KORCylinderTmp::GetEndAngle() const { return _reference->GetEndAngle(); }

void KORCylinderTmp::SetRadius(double) {}
void KORCylinderTmp::SetLength(double, double) {}
void KORCylinderTmp::SetAngle(double, double) {}
