#ifndef KORLink_BindInterface_h
#define KORLink_BindInterface_h

class KORBaseUnknown;

// The object asked for the interface named, as a link service would bind it: a new reference, or null
// for a null object or an interface it does not serve.
KORBaseUnknown* KORLink_BindInterface(KORBaseUnknown* iObject, const char* iInterfaceName);

#endif
