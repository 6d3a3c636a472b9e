#include "KORPathElementAgent.h"

#include "KORBaseUnknown.h"
#include "KORMove.h"

KORPathElementAgent::KORPathElementAgent(const char* iName, const char* iElementType, int iBehavior)
  : KORDialogAgent(iName, iBehavior), _elementType(iElementType ? iElementType : "")
{
}

bool KORPathElementAgent::Accepts(const KORPathElement& iPath) const
{
  if (_elementType.empty())
    return true;
  KORBaseUnknown* leaf = iPath[iPath.GetSize() - 1];
  void* asType = nullptr;
  if (!leaf || FAILED(leaf->QueryInterface(_elementType.c_str(), &asType)) || !asType)
    return false;
  static_cast<KORBaseUnknown*>(asType)->Release();
  return true;
}

int KORPathElementAgent::OfferPick(const KORPathElement& iPath, KORNotification* iNotification)
{
  // The mouse passing over an element picks nothing.
  if (dynamic_cast<const KORMove*>(iNotification) || !Accepts(iPath))
    return 0;
  if (!IsOutputSet())
    _values.clear();
  _values.push_back(iPath);
  Accept(iNotification);
  return 1;
}

KORPathElement* KORPathElementAgent::GetValue()
{
  return IsOutputSet() && !_values.empty() ? &_values.back() : nullptr;
}
