#ifndef KOROperatorCreation_h
#define KOROperatorCreation_h

#include "KORGeoOpeThrow.h"
#include "KORMathPoint.h"
#include "KORSkillValue.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <new>
#include <utility>

// The steps that every operator creation function shares: input checks, construction, the run in
// BASIC mode and the hand-over to the caller.

// Raises 0x2000b (operator, missing argument type) when iInput is null.
inline void KORCheckInput(const void* iInput, const char* iOperator, const char* iArgumentType)
{
  if (!iInput)
    KORGeoOpeThrowInputError(0x2000b, iOperator, iArgumentType);
}

// Raises 0x20001: the operator iName cannot be obtained (its implementation is not in this library).
[[noreturn]] inline void KORFailingCreation(const char* iName) { KORGeoOpeThrowInputError(0x20001, iName); }

// Raises 0x2000a (iName) unless iValue is greater than 0 (a NaN is not).
inline void KORCheckPositive(double iValue, const char* iName)
{
  if (!(iValue > 0.0))
    KORGeoOpeThrowInputError(0x2000a, iName);
}

// Raises 0x20003 (iArgument, iMethod, iOperator) unless every value is finite: a NaN fails every
// comparison an operator makes, so it would pass the tests meant to exclude it and come back as an answer.
inline void KORCheckFinite(const double* iValues, long iCount, const char* iArgument, const char* iMethod,
                           const char* iOperator)
{
  for (long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      KORGeoOpeThrowInputError(0x20003, iArgument, iMethod, iOperator);
}

inline void KORCheckFinite(std::initializer_list<double> iValues, const char* iArgument, const char* iMethod,
                           const char* iOperator)
{
  KORCheckFinite(iValues.begin(), static_cast<long>(iValues.size()), iArgument, iMethod, iOperator);
}

inline void KORCheckFinite(const KORMathPoint& iPoint, const char* iMethod, const char* iOperator)
{
  KORCheckFinite({iPoint.GetX(), iPoint.GetY(), iPoint.GetZ()}, "KORMathPoint", iMethod, iOperator);
}

// Builds an implementation: classes with a pool of their own answer null when it has no memory, the
// others are asked without exceptions. Null when no storage was obtained; a constructor's error goes on
// after its storage is released.
template <class Impl, class... Args>
Impl* KORNewOperator(Args&&... iArgs)
{
  if constexpr (requires { Impl::operator new(sizeof(Impl)); })
    return new Impl(std::forward<Args>(iArgs)...);
  else
    return new (std::nothrow) Impl(std::forward<Args>(iArgs)...);
}

// Runs a new operator when iSkill is BASIC and hands it to the caller: an operator whose Run raises is
// deleted before the error goes on, so the caller never owns an operator it did not receive. A null
// operator raises 0x20001 with iName.
template <class Public, class Impl>
Public* KORRunAndReturn(Impl* iOperator, KORSkillValue iSkill, const char* iName)
{
  if (!iOperator)
    KORFailingCreation(iName);
  std::unique_ptr<Impl> owner(iOperator);
  if (iSkill == BASIC)
    owner->Run();
  return owner.release();
}

// Deletes an operator through its virtual destructor (null does nothing), and nulls the caller's pointer.
template <class Operator>
void KORRemoveOperator(Operator*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

#endif
