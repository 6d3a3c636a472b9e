#ifndef KORSubGeoGeometry_h
#define KORSubGeoGeometry_h

#include "KORBaseUnknown_var.h"

#include <cstdint>
#include <vector>

// What the temporary sub-element objects and the solid vertex share: the objects whose interfaces an
// object answers in its stead, and the removal of geometry they made.

// The implementations that answer, in order, the interfaces their holder does not serve itself.
class KORSubGeoDelegates
{
public:
  // A null object is not added.
  void Add(KORBaseUnknown* iObject)
  {
    if (iObject)
      _delegates.emplace_back(iObject);
  }
  // S_OK with a new reference from the first delegate that serves the interface, else E_NOINTERFACE.
  HRESULT Query(const IID& iIID, void** oPPV) const
  {
    for (const KORBaseUnknown_var& delegate : _delegates)
      if (delegate->QueryInterface(iIID, oPPV) == S_OK && *oPPV)
        return S_OK;
    *oPPV = nullptr;
    return E_NOINTERFACE;
  }
  void Clear() { _delegates.clear(); }

private:
  std::vector<KORBaseUnknown_var> _delegates;
};

// Temporary geometry whose object ends while a caller still holds it (the line a name resolved into)
// stays in the temporary factory until nobody holds it any more: iImplementation is the geometry's
// implementation, iAlone its count when only its container holds it. The factory takes such geometry
// out at its next use once it is free.
void KORSubGeoRemoveWhenFree(KORBaseUnknown* iImplementation, uint32_t iAlone);

// Takes the geometry out of the container it lives in: through its life-cycle interface when it has
// one (legacy elements), else through its factory (the modeler's objects). Nothing for null.
void KORSubGeoRemove(KORBaseUnknown* iGeometry);

#endif
