#include "KORLineTmp.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORLine.h"
#include "KORMathDirection.h"
#include "TIE_KORLine.h"

KORImplementClass(KORLineTmp, Implementation, KORBaseUnknown, GeometricObjects)
KORImplementTIE(KORLine, KORLineTmp)

namespace
{
constexpr unsigned int kLineTypes[] = {1, 0x3000002, 0x3500003};
} // namespace

KORLineTmp::KORLineTmp(const KORLine* iLine, const KORMathTransformation& iTransformation)
  : KORCurveTmp(iLine, iTransformation), _reference(iLine)
{
}

KORLineTmp::~KORLineTmp() = default;

int KORLineTmp::IsATypeOf(unsigned int iTypeCode) const { return IsOneOf(iTypeCode, kLineTypes, 3); }

KORMathPoint KORLineTmp::EvalPoint(const KORCrvParam& iParam) const { return EvalSourcePoint(_reference, iParam); }

KORMathPoint KORLineTmp::GetOrigin() const
{
  KORMathPoint origin;
  GetOrigin(origin);
  return origin;
}

void KORLineTmp::GetOrigin(KORMathPoint& oOrigin) const
{
  KORMathPoint origin;
  _reference->GetOrigin(origin);
  oOrigin = _transformation.Apply(origin);
}

KORMathDirection KORLineTmp::GetDirection() const
{
  KORMathDirection direction;
  GetDirection(direction);
  return direction;
}

void KORLineTmp::GetDirection(KORMathDirection& oDirection) const
{
  KORMathDirection direction;
  _reference->GetDirection(direction);
  oDirection = KORMathDirection(_transformation.Apply(static_cast<const KORMathVector&>(direction)));
}

KORCurve::KORSolutionDiagnostic KORLineTmp::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                     const KORCrvLimits& iLimits) const
{
  return _reference->GetParam(ToSource(iPoint), oParam, iLimits);
}

KORCurve::KORSolutionDiagnostic KORLineTmp::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  return _reference->GetParam(ToSource(iPoint), oParam);
}

const KORCrvParamReference* KORLineTmp::GetParamReference() const { return _reference->GetParamReference(); }
KORCrvParam KORLineTmp::GetStartLimit() const
{
  KORCrvParam start;
  _reference->GetStartLimit(start);
  return start;
}

void KORLineTmp::GetStartLimit(KORCrvParam& oParam) const { _reference->GetStartLimit(oParam); }
KORCrvParam KORLineTmp::GetEndLimit() const
{
  KORCrvParam end;
  _reference->GetEndLimit(end);
  return end;
}

void KORLineTmp::GetEndLimit(KORCrvParam& oParam) const { _reference->GetEndLimit(oParam); }
KORCrvLimits KORLineTmp::GetLimits() const
{
  KORCrvLimits limits;
  _reference->GetLimits(limits);
  return limits;
}

void KORLineTmp::GetLimits(KORCrvLimits& oLimits) const { _reference->GetLimits(oLimits); }
void KORLineTmp::Set(const KORMathPoint&, const KORMathDirection&) {}
void KORLineTmp::Set(const KORMathPoint&, const KORMathPoint&) {}
void KORLineTmp::SetOrigin(const KORMathPoint&) {}
void KORLineTmp::SetDirection(const KORMathDirection&) {}
