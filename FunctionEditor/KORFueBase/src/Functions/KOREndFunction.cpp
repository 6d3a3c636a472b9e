#include "KOREndFunction.h"

#include "KORFunction.h"
#include "KORFunctionLinks.h"
#include "KORRawColldouble.h"

#include <cmath>

KOREndFunction::KOREndFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients)
  : KORPrimaryFunction(nullptr, iStart, iCoefficients)
{
  if (iOwner)
    iOwner->AddPrimaryFunction(this, 0);
}

KOREndFunction::~KOREndFunction() = default;

KORPrimaryFunction* KOREndFunction::PieceBefore() { return _function ? _function->GetPrimaryFunctionBefore(this) : nullptr; }

KORPrimaryFunction* KOREndFunction::GetCopy(KORFunction* iOwner)
{
  return new KOREndFunction(iOwner, _intervalStart, CopyCoefficients());
}

double KOREndFunction::Evaluate(double iX, int iMode)
{
  if (KORPrimaryFunction* before = PieceBefore())
    return before->Evaluate(iX, iMode);
  return _coefficients && _coefficients->Size() > 0 ? (*_coefficients)[_coefficients->Size()] : 0.0;
}

double KOREndFunction::EvaluateDerivative(int iOrder, double iX, int iMode)
{
  if (KORPrimaryFunction* before = PieceBefore())
    return before->EvaluateDerivative(iOrder, iX, iMode);
  return 0.0;
}

KORPrimaryFunction* KOREndFunction::GetDerivative() { return new KOREndFunction(nullptr, _intervalStart, CopyCoefficients()); }

KORPrimaryFunction* KOREndFunction::GetIntegrative() { return GetDerivative(); }

int KOREndFunction::ValideIntervalStart(double iX)
{
  if (!std::isfinite(iX))
    return 0;
  KORPrimaryFunction* before = PieceBefore();
  return !before || iX > before->GetIntervalStart() ? 1 : 0;
}

KORPrimaryFunctionRep* KOREndFunction::GetRep()
{
  if (!_rep)
    KORFEMakeEndRep(this);
  return _rep;
}

KORPrimaryFunctionStartRep* KOREndFunction::GetStartRep() { return KORPrimaryFunction::GetStartRep(); }

double KOREndFunction::GetIntervalEnd() { return _intervalStart; }

KORUnicodeString KOREndFunction::GetName() { return "End Function"; }

const char* KOREndFunction::GetClassId() { return "KOREndFunction"; }
