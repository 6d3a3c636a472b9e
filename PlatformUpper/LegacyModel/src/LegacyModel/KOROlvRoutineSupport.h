#ifndef KOROlvRoutineSupport_h
#define KOROlvRoutineSupport_h

#include "KOROlvCodes.h"
#include "KOROlvModel.h"

#include <cmath>

// The start of every routine: records the call; true when it must stop with the code already set
// (an injected failure).
inline bool KOROlvInjected(const char* iRoutine, int& oCode)
{
  oCode = KOROlvModel::Instance().EnterRoutine(iRoutine);
  return oCode != 0;
}

// The element of a model: null with the code set when the model or the element is unknown.
inline KOROlvElement* KOROlvElementOf(int iModel, int iElement, int& oCode)
{
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return nullptr;
  }
  KOROlvElement* element = model.FindElement(iModel, iElement);
  oCode = element ? KOROlvCode::Ok : KOROlvCode::UnknownElement;
  return element;
}

// An element of any model (the routines that take no model).
inline KOROlvElement* KOROlvAnyElement(int iElement, int& oCode)
{
  KOROlvElement* element = KOROlvModel::Instance().FindElement(iElement);
  oCode = element ? KOROlvCode::Ok : KOROlvCode::UnknownElement;
  return element;
}

inline bool KOROlvFinite(const double* iValues, long long iCount)
{
  for (long long i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      return false;
  return true;
}

#endif
