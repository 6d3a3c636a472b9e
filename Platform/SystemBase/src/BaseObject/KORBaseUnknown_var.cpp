#include "KORBaseUnknown_var.h"

KORBaseUnknown_var::KORBaseUnknown_var(KORBaseUnknown* iObject) : _pointer(iObject)
{
  if (_pointer)
    _pointer->AddRef();
}

KORBaseUnknown_var::KORBaseUnknown_var(KORNoQuery, KORBaseUnknown* iObject) : _pointer(iObject)
{
  if (_pointer)
    _pointer->AddRef();
}

KORBaseUnknown_var::KORBaseUnknown_var(const KORBaseUnknown_var& iOther) : _pointer(iOther._pointer)
{
  if (_pointer)
    _pointer->AddRef();
}

KORBaseUnknown_var::~KORBaseUnknown_var()
{
  if (_pointer)
    _pointer->Release();
}

KORBaseUnknown_var& KORBaseUnknown_var::operator=(const KORBaseUnknown_var& iOther)
{
  Assign(iOther._pointer);
  return *this;
}

KORBaseUnknown_var& KORBaseUnknown_var::operator=(KORBaseUnknown* iObject)
{
  Assign(iObject);
  return *this;
}

void KORBaseUnknown_var::Assign(KORBaseUnknown* iObject)
{
  if (iObject == _pointer)
    return;
  // Take the new reference before giving up the old one: the old may own the new.
  if (iObject)
    iObject->AddRef();
  KORBaseUnknown* previous = _pointer;
  _pointer = iObject;
  if (previous)
    previous->Release();
}

void KORBaseUnknown_var::CastTo(const KORBaseUnknown* iObject, const IID& iIID)
{
  KORBaseUnknown* answer = nullptr;
  if (iObject)
  {
    void* queried = nullptr;
    if (SUCCEEDED(const_cast<KORBaseUnknown*>(iObject)->QueryInterface(iIID, &queried)))
      answer = static_cast<KORBaseUnknown*>(queried);
  }
  KORBaseUnknown* previous = _pointer;
  _pointer = answer;
  if (previous)
    previous->Release();
}

bool operator==(const KORBaseUnknown_var& iLeft, const KORBaseUnknown_var& iRight)
{
  return iLeft.GetPointer() == iRight.GetPointer();
}

bool operator==(const KORBaseUnknown_var& iLeft, std::nullptr_t) { return iLeft.GetPointer() == nullptr; }
