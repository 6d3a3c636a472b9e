#include "KORSphereTmp.h"

#include "KORSphere.h"
#include "KORMathAxis.h"
#include "TIE_KORSphere.h"

KORImplementClass(KORSphereTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORSphere, KORSphereTmp)

namespace
{
constexpr unsigned int kSphereTypes[] = {1, 0x6000002, 0x6050004, 0x6052005};
} // namespace

KORSphereTmp::KORSphereTmp(const KORSphere* iSphere, const KORMathTransformation& iTransformation)
  : KORElementarySurfaceTmp(iSphere, iTransformation), _reference(iSphere)
{
}

KORSphereTmp::~KORSphereTmp() = default;

int KORSphereTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kSphereTypes, 4); }

void KORSphereTmp::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                           KORMathVector& oThirdDirection) const
{
  MoveAxis(_reference, oOrigin, oFirstDirection, oSecondDirection, oThirdDirection);
}

void KORSphereTmp::GetAxis(KORMathAxis& oAxis) const { MoveAxis(_reference, oAxis); }

double KORSphereTmp::GetRadius() const { return _reference->GetRadius(); }
double KORSphereTmp::GetMeridianStartAngle() const { return _reference->GetMeridianStartAngle(); }
double KORSphereTmp::GetMeridianEndAngle() const { return _reference->GetMeridianEndAngle(); }
double KORSphereTmp::GetParallelStartAngle() const { return _reference->GetParallelStartAngle(); }
double KORSphereTmp::GetParallelEndAngle() const { return _reference->GetParallelEndAngle(); }

void KORSphereTmp::Set(const KORMathAxis&, double, double, double, double, double) {}
void KORSphereTmp::SetRadius(double) {}
