#include "KORLink_BindInterface.h"

#include "KORBaseUnknown.h"

KORBaseUnknown* KORLink_BindInterface(KORBaseUnknown* iObject, const char* iInterfaceName)
{
  void* answer = nullptr;
  if (!iObject || !iInterfaceName || iObject->QueryInterface(iInterfaceName, &answer) != S_OK)
    return nullptr;
  return static_cast<KORBaseUnknown*>(answer);
}
