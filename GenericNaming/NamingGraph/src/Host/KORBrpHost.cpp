#include "KORBrpHost.h"

#include "KORIGenericNamed.h"
#include "KORILinkableObject.h"
#include "KORINamingContext.h"

size_t KORBrpOctetCount(const _SEQUENCE_octet& iOctets) { return iOctets.length(); }

const unsigned char* KORBrpOctetData(const _SEQUENCE_octet& iOctets) { return iOctets.get_buffer(); }

void KORBrpOctetAssign(_SEQUENCE_octet& oOctets, const unsigned char* iData, size_t iCount)
{
  oOctets = _SEQUENCE_octet(iData ? static_cast<unsigned long>(iCount) : 0ul, iData);
}

bool KORBrpOctetEqual(const _SEQUENCE_octet& iLeft, const _SEQUENCE_octet& iRight) { return iLeft == iRight; }

KORBaseUnknown* KORBrpIdentity(KORBaseUnknown* iObject)
{
  KORBaseUnknown* identity = iObject ? iObject->GetImpl(0) : nullptr;
  if (identity)
    identity->AddRef();
  return identity;
}

bool KORBrpGetIdentifier(KORBaseUnknown* iObject, _SEQUENCE_octet& oIdentifier, bool& oUuid)
{
  oUuid = false;
  KORILinkableObject_var linkable(iObject);
  if (!linkable)
    return false;
  linkable->GetIdentifier(oIdentifier, oUuid);
  return true;
}

KORBaseUnknown* KORBrpContextObject(KORINamingContext* iContext, const _SEQUENCE_octet& iIdentifier,
                                    const char* iInterfaceName)
{
  return iContext ? iContext->GetObject_B(iIdentifier, nullptr, iInterfaceName) : nullptr;
}

void KORBrpContextCreateIndex(KORINamingContext* iContext)
{
  if (iContext)
    iContext->CreateIndex();
}

void KORBrpContextUnsetIndex(KORINamingContext* iContext)
{
  if (iContext)
    iContext->UnsetIndex();
}

void KORBrpTellNamingState(KORBaseUnknown* iObject, int iState)
{
  KORIGenericNamed_var named(iObject);
  if (!named)
    return;
  int state = iState;
  named->TellNamingState(state);
}
