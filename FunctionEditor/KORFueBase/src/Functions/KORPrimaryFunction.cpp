#include "KORPrimaryFunction.h"

#include "KORFEUpdateNotification.h"
#include "KORFunction.h"
#include "KORFunctionLinks.h"
#include "KORFunctionTraces.h"
#include "KORRawColldouble.h"

#include <cmath>
#include <cstdio>

std::string KORFENumber(double iValue)
{
  char text[64];
  std::snprintf(text, sizeof(text), "%g", iValue);
  return text;
}

KORPrimaryFunction::KORPrimaryFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients)
  : _intervalStart(iStart), _coefficients(iCoefficients)
{
  if (!iOwner)
    return;
  _continuity = iOwner->GetContinuity();
  iOwner->AddPrimaryFunction(this, 0);
}

KORPrimaryFunction::KORPrimaryFunction(KORFunction* iOwner, double iStart, KORListPtrKORConstraint* iConstraints)
  : _intervalStart(iStart)
{
  TakeConstraints(iConstraints);
  if (!iOwner)
    return;
  _continuity = iOwner->GetContinuity();
  iOwner->AddPrimaryFunction(this, 0);
}

KORPrimaryFunction::~KORPrimaryFunction()
{
  if (_function)
    _function->RemPrimaryFunction(this);
  delete _coefficients;
  _coefficients = nullptr;
  KORFEDeleteConstraints(_constraints);
  _constraints = nullptr;
  KORFEDeleteRep(_rep);
  _rep = nullptr;
  KORFEDeleteStartRep(_startRep);
  _startRep = nullptr;
}

void KORPrimaryFunction::TakeConstraints(KORListPtrKORConstraint* iConstraints)
{
  _constraints = iConstraints;
  KORFEAttachConstraints(_constraints, this);
  ComputeCoefficients();
}

KORRawColldouble* KORPrimaryFunction::CopyCoefficients() const
{
  return _coefficients ? new KORRawColldouble(*_coefficients) : nullptr;
}

KORPrimaryFunction* KORPrimaryFunction::GetCopy(KORFunction* iOwner)
{
  return new KORPrimaryFunction(iOwner, _intervalStart, CopyCoefficients());
}

double KORPrimaryFunction::Evaluate(double, int) { return 0.0; }

double KORPrimaryFunction::EvaluateDerivative(int iOrder, double iX, int iMode)
{
  if (iOrder == 0)
    return Evaluate(iX, iMode);
  // A negative order has no derivative to build: the chain of derivatives would never end.
  KORPrimaryFunction* derivative = iOrder > 0 ? GetDerivative() : nullptr;
  if (!derivative)
  {
    KORFERunWrite("Derivative evaluation failed because a derivative is not defined\n");
    return 0.0;
  }
  const double value = derivative->EvaluateDerivative(iOrder - 1, iX, iMode);
  delete derivative;
  return value;
}

KORPrimaryFunction* KORPrimaryFunction::GetDerivative() { return nullptr; }

KORPrimaryFunction* KORPrimaryFunction::GetIntegrative() { return nullptr; }

void KORPrimaryFunction::DumpInterval(const char* iSeparator)
{
  std::string text = iSeparator;
  if (_function)
    text += "[ " + KORFENumber(_intervalStart) + " ; " + KORFENumber(GetIntervalEnd()) + " [";
  else
    text += "Function undefined, IntarvalStart = " + KORFENumber(_intervalStart);
  if (_continuity >= 0)
    text += "  Order of continuity at the begining : " + std::to_string(_continuity);
  KORFERunWrite(text + "\n");
}

void KORPrimaryFunction::Dump()
{
  if (!KORFERunOn())
    return;
  KORFERunWrite(GetClassId());
  DumpInterval(" : ");
}

int KORPrimaryFunction::ValideIntervalStart(double iX)
{
  // A start that is not a finite number would break the order of the pieces.
  if (!std::isfinite(iX) || iX == _intervalStart)
    return 0;
  if (!_function)
    return 1;
  if (iX > _intervalStart)
  {
    KORPrimaryFunction* next = _function->GetPrimaryFunctionAfter(this);
    return !next || iX < next->GetIntervalStart() ? 1 : 0;
  }
  KORPrimaryFunction* previous = _function->GetPrimaryFunctionBefore(this);
  return !previous || iX > previous->GetIntervalStart() ? 1 : 0;
}

void KORPrimaryFunction::MoveLockedConstraints(double iOldStart, double iNewStart)
{
  KORFEMoveLockedConstraints(_constraints, iOldStart, iNewStart);
}

void KORPrimaryFunction::SetIntervalStart(double iX, int iSilent)
{
  if (!ValideIntervalStart(iX))
    return;
  const double oldStart = _intervalStart;
  KORPrimaryFunction* previous = _function ? _function->GetPrimaryFunctionBefore(this) : nullptr;
  MoveLockedConstraints(oldStart, iX);
  if (previous)
    previous->MoveLockedConstraints(oldStart, iX);
  _intervalStart = iX;
  if (_function)
    _function->StartMoved(this, oldStart, iX);
  if (_constraints)
    ComputeCoefficients();
  if (previous && previous->_constraints)
    previous->ComputeCoefficients();
  Update(1);
  if (iSilent)
    return;
  const int number = GetNotificationCount();
  SendUpdate(number);
  if (previous)
    previous->SendUpdate(number);
}

void KORPrimaryFunction::ReplaceCoefficients(KORRawColldouble* iCoefficients)
{
  if (iCoefficients != _coefficients)
  {
    delete _coefficients;
    _coefficients = iCoefficients;
    _coefficientsLent = false;
  }
  CoefficientsChanged();
}

void KORPrimaryFunction::CoefficientsChanged()
{
  if (_function)
    _function->PieceChanged(this);
}

void KORPrimaryFunction::SetCoefficients(KORRawColldouble* iCoefficients, int iSilent)
{
  ReplaceCoefficients(iCoefficients);
  Update(1);
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORPrimaryFunction::SetContinuity(int iContinuity, int iSilent)
{
  _continuity = iContinuity;
  if (_function && _continuity < _function->GetContinuity())
    _continuity = _function->GetContinuity();
  Update(1);
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORPrimaryFunction::SetConstraints(KORListPtrKORConstraint* iConstraints, int iSilent)
{
  if (iConstraints != _constraints)
  {
    // The constraints of the list replaced stay with their caller.
    KORFEDeleteConstraintList(_constraints);
    _constraints = iConstraints;
  }
  Update(1);
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORPrimaryFunction::SetRep(KORPrimaryFunctionRep* iRep)
{
  if (!_rep)
    _rep = iRep;
}

void KORPrimaryFunction::SetStartRep(KORPrimaryFunctionStartRep* iRep)
{
  if (!_startRep)
    _startRep = iRep;
}

KORFunction* KORPrimaryFunction::GetFunction() { return _function; }

KORPrimaryFunctionRep* KORPrimaryFunction::GetRep() { return nullptr; }

KORPrimaryFunctionStartRep* KORPrimaryFunction::GetStartRep()
{
  if (!_startRep)
    KORFEMakeStartRep(this);
  return _startRep;
}

double KORPrimaryFunction::GetIntervalStart() { return _intervalStart; }

double KORPrimaryFunction::GetIntervalEnd()
{
  if (!_function)
    return _intervalStart;
  KORPrimaryFunction* next = _function->GetPrimaryFunctionAfter(this);
  if (next)
    return next->GetIntervalStart();
  KORFEDebugWrite("Erreur in PrimaryFunction::GetIntervalEnd(), No defined PrimaryFunction after !");
  return _intervalStart;
}

double KORPrimaryFunction::GetYMin() { return Evaluate(_intervalStart, 0); }

double KORPrimaryFunction::GetYMax() { return Evaluate(_intervalStart, 0); }

KORRawColldouble* KORPrimaryFunction::GetCoefficients()
{
  // The caller may edit the collection without a word: the owner stops reading it on its own.
  if (_coefficients && !_coefficientsLent)
  {
    _coefficientsLent = true;
    CoefficientsChanged();
  }
  return _coefficients;
}

int KORPrimaryFunction::GetContinuity() { return _continuity; }

KORListPtrKORConstraint* KORPrimaryFunction::GetConstraints() { return _constraints; }

KORUnicodeString KORPrimaryFunction::GetName() { return "Undefined PrimaryFunction"; }

KORUnicodeString KORPrimaryFunction::GetDataName(int) { return "No Data"; }

KORUnicodeString KORPrimaryFunction::GetExpression() { return "No Expression"; }

void KORPrimaryFunction::ResetRep() { _rep = nullptr; }

void KORPrimaryFunction::ResetStartRep() { _startRep = nullptr; }

void KORPrimaryFunction::SetFunction(KORFunction* iOwner, int iSilent)
{
  if (_function)
    return;
  _function = iOwner;
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

void KORPrimaryFunction::ResetFunction() { _function = nullptr; }

void KORPrimaryFunction::Update(int iSilent)
{
  // A caller that edited the coefficients in place announces it here.
  CoefficientsChanged();
  KORFEUpdateReps(_rep, _startRep);
  if (!iSilent)
    SendUpdate(GetNotificationCount());
}

const char* KORPrimaryFunction::GetClassId() { return "KORPrimaryFunction"; }

void KORPrimaryFunction::ComputeCoefficients() {}
