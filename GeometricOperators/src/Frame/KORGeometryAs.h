#ifndef KORGeometryAs_h
#define KORGeometryAs_h

#include "KORGeometry.h"

// Geometry seen as the interface its type code names, null for another kind (or null). Operators that
// hand their elements and results around as geometry get them back to their interface through their type.
template <class Interface>
Interface* KORGeometryAs(KORGeometry* iGeometry, unsigned int iTypeCode)
{
  return iGeometry && iGeometry->IsATypeOf(iTypeCode) ? static_cast<Interface*>(iGeometry) : nullptr;
}

template <class Interface>
const Interface* KORGeometryAs(const KORGeometry* iGeometry, unsigned int iTypeCode)
{
  return iGeometry && iGeometry->IsATypeOf(iTypeCode) ? static_cast<const Interface*>(iGeometry) : nullptr;
}

#endif
