#include "KORConeTmp.h"

#include "KORCone.h"
#include "KORMathAxis.h"
#include "TIE_KORCone.h"

KORImplementClass(KORConeTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORCone, KORConeTmp)

namespace
{
constexpr unsigned int kConeTypes[] = {1, 0x6000002, 0x6050004, 0x6053005};
} // namespace

KORConeTmp::KORConeTmp(const KORCone* iCone, const KORMathTransformation& iTransformation)
  : KORElementarySurfaceTmp(iCone, iTransformation), _reference(iCone)
{
}

KORConeTmp::~KORConeTmp() = default;

int KORConeTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kConeTypes, 4); }

void KORConeTmp::GetAxis(KORMathPoint& oOrigin, KORMathVector& oFirstDirection, KORMathVector& oSecondDirection,
                         KORMathVector& oThirdDirection) const
{
  MoveAxis(_reference, oOrigin, oFirstDirection, oSecondDirection, oThirdDirection);
}

void KORConeTmp::GetAxis(KORMathAxis& oAxis) const { MoveAxis(_reference, oAxis); }

double KORConeTmp::GetConeAngle() const { return _reference->GetConeAngle(); }
double KORConeTmp::GetStartRadius() const { return _reference->GetStartRadius(); }
double KORConeTmp::GetStartAngle() const { return _reference->GetStartAngle(); }
double KORConeTmp::GetEndAngle() const { return _reference->GetEndAngle(); }
double KORConeTmp::GetStartRuleLength() const { return _reference->GetStartRuleLength(); }
double KORConeTmp::GetEndRuleLength() const { return _reference->GetEndRuleLength(); }
double KORConeTmp::GetUScale() const { return _reference->GetUScale(); }
double KORConeTmp::GetVScale() const { return _reference->GetVScale(); }
double KORConeTmp::GetSemiAngle() const { return _reference->GetSemiAngle(); }

KORMathPoint KORConeTmp::GetApex() const
{
  KORMathPoint apex;
  GetApex(apex);
  return apex;
}

void KORConeTmp::GetApex(KORMathPoint& oApex) const
{
  KORMathPoint apex;
  _reference->GetApex(apex);
  oApex = _transformation.Apply(apex);
}

double KORConeTmp::GetVShift() const { return 0.0; }
double KORConeTmp::GetRadiusAtV(double) const { return 0.0; }
double KORConeTmp::GetDilation() const { return 0.0; }

void KORConeTmp::SetUScale(double) {}
void KORConeTmp::SetVScale(double) {}
void KORConeTmp::SetVShift(double) {}
void KORConeTmp::SetSemiAngle(double) {}
void KORConeTmp::SetDilation(double) {}
