#ifndef KORImplOf_h
#define KORImplOf_h

#include "KORTOVObject.h"

// The implementation of class Impl behind an interface; null for another class.
template <class Impl>
Impl* KORImplOf(const KORBaseUnknown* iInterface)
{
  return dynamic_cast<Impl*>(KORTOVObject::GetImpl(iInterface));
}

#endif
