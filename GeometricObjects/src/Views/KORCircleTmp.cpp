#include "KORCircleTmp.h"

#include "KORCircle.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORMathPlane.h"
#include "TIE_KORCircle.h"

KORImplementClass(KORCircleTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORCircle, KORCircleTmp)

namespace
{
constexpr unsigned int kCircleTypes[] = {1, 0x3000002, 0x3300003, 0x3310004};
} // namespace

KORCircleTmp::KORCircleTmp(const KORCircle* iCircle, const KORMathTransformation& iTransformation)
  : KORCurveTmp(iCircle, iTransformation), _reference(iCircle)
{
}

KORCircleTmp::~KORCircleTmp() = default;

int KORCircleTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kCircleTypes, 4); }

KORMathPoint KORCircleTmp::EvalPoint(const KORCrvParam& iParam) const { return EvalSourcePoint(_reference, iParam); }

KORMathPoint KORCircleTmp::GetOrigin() const
{
  KORMathPoint origin;
  GetOrigin(origin);
  return origin;
}

void KORCircleTmp::GetOrigin(KORMathPoint& oOrigin) const
{
  KORMathPoint origin;
  _reference->GetOrigin(origin);
  oOrigin = _transformation.Apply(origin);
}

KORMathPlane KORCircleTmp::GetAxis() const
{
  KORMathPlane plane;
  GetSupport(plane);
  return plane;
}

void KORCircleTmp::GetSupport(KORMathPlane& oPlane) const
{
  KORMathPlane plane;
  _reference->GetSupport(plane);
  oPlane = _transformation * plane;
}

double KORCircleTmp::GetRadius() const { return _reference->GetRadius(); }
double KORCircleTmp::GetEccentricity() const { return _reference->GetEccentricity(); }
double KORCircleTmp::GetStartAngle() const { return _reference->GetStartAngle(); }
double KORCircleTmp::GetEndAngle() const { return _reference->GetEndAngle(); }
void KORCircleTmp::GetStartLimit(KORCrvParam& oParam) const { _reference->GetStartLimit(oParam); }

// The returning forms give what the output forms give.
KORCrvParam KORCircleTmp::GetStartLimit() const
{
  KORCrvParam start;
  GetStartLimit(start);
  return start;
}

void KORCircleTmp::GetEndLimit(KORCrvParam& oParam) const { _reference->GetEndLimit(oParam); }

KORCrvParam KORCircleTmp::GetEndLimit() const
{
  KORCrvParam end;
  GetEndLimit(end);
  return end;
}

void KORCircleTmp::GetLimits(KORCrvLimits& oLimits) const { _reference->GetLimits(oLimits); }

KORCrvLimits KORCircleTmp::GetLimits() const
{
  KORCrvLimits limits;
  GetLimits(limits);
  return limits;
}
const KORCrvParamReference* KORCircleTmp::GetParamReference() const { return nullptr; }

KORCurve::KORSolutionDiagnostic KORCircleTmp::GetParam(const KORMathPoint&, KORCrvParam&, const KORCrvLimits&) const
{
  return static_cast<KORCurve::KORSolutionDiagnostic>(0);
}

KORCurve::KORSolutionDiagnostic KORCircleTmp::GetParam(const KORMathPoint&, KORCrvParam&) const
{
  return static_cast<KORCurve::KORSolutionDiagnostic>(0);
}

void KORCircleTmp::Set(double, const KORMathPlane&, double, double) {}
void KORCircleTmp::SetRadius(double) {}
void KORCircleTmp::SetOrigin(const KORMathPoint&) {}
