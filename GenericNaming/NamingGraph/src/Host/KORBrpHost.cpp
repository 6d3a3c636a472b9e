#include "KORBrpHost.h"

#include "KORINamingContext.h"

#include <cstring>

size_t KORBrpOctetCount(const _SEQUENCE_octet& iOctets) { return iOctets.bytes.size(); }
const unsigned char* KORBrpOctetData(const _SEQUENCE_octet& iOctets) { return iOctets.bytes.data(); }
void KORBrpOctetAssign(_SEQUENCE_octet& oOctets, const unsigned char* iData, size_t iCount)
{
  oOctets.bytes.assign(iData, iData + (iData ? iCount : 0));
}
bool KORBrpOctetEqual(const _SEQUENCE_octet& iLeft, const _SEQUENCE_octet& iRight) { return iLeft.bytes == iRight.bytes; }

KORBaseUnknown* KORBrpIdentity(KORBaseUnknown* iObject)
{
  if (!iObject)
    return nullptr;
  KORBaseUnknown* identity = iObject->GetImpl(0);
  if (identity)
    identity->AddRef();
  return identity;
}

bool KORBrpGetIdentifier(KORBaseUnknown*, _SEQUENCE_octet&, bool&) { return false; }
KORBaseUnknown* KORBrpContextObject(KORINamingContext* iContext, const _SEQUENCE_octet& iIdentifier, const char* iName)
{
  return iContext ? iContext->GetObject_B(iIdentifier, nullptr, iName) : nullptr;
}
void KORBrpContextCreateIndex(KORINamingContext* iContext) { iContext->CreateIndex(); }
void KORBrpContextUnsetIndex(KORINamingContext* iContext) { iContext->UnsetIndex(); }
void KORBrpTellNamingState(KORBaseUnknown*, int) {}
