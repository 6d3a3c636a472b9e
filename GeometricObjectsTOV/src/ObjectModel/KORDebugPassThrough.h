#ifndef KORDebugPassThrough_h
#define KORDebugPassThrough_h

#include "KORTOVDebug.h"

// An incoming geometry after the debug pass-through, of its own kind; null stays null.
template <class Kind>
Kind* KORDebugPassThrough(Kind* iObject)
{
  return iObject ? dynamic_cast<Kind*>(KORTOVDebug::kormkitf(iObject)) : nullptr;
}

// The same for a geometry given as const: the pass-through hands it back to be kept as a link.
template <class Kind>
Kind* KORDebugPassThrough(const Kind* iObject)
{
  return KORDebugPassThrough(const_cast<Kind*>(iObject));
}

#endif
