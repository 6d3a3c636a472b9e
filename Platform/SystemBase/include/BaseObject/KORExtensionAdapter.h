#ifndef KORExtensionAdapter_h
#define KORExtensionAdapter_h

#include "KORClassMacros.h"

// Base of the extensions that serve interfaces for an object of a late type (made by a factory
// registered with KORDictionary::AddLateTypeExtension that receives the object). The extension holds
// one reference on its object for its whole life; GetImpl answers that object, so that adapters made
// on the extension resolve to the object it extends. An interface the extension does not serve is
// asked of its object.
class KORExtensionAdapter : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORExtensionAdapter();
  explicit KORExtensionAdapter(KORBaseUnknown* iExtended);
  KORExtensionAdapter(const KORExtensionAdapter&) = delete;
  KORExtensionAdapter& operator=(const KORExtensionAdapter&) = delete;
  ~KORExtensionAdapter() override;

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;
  // The interfaces of the extension itself: its class and the adapters registered for it.
  HRESULT QueryOwnInterface(const IID& iIID, void** oPPV);

  // The extended object, null for an extension made blind.
  KORBaseUnknown* GetExtendedObject() const { return _impl; }
};

#endif
