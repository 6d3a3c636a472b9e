#include "Modeler/KORMmNamingContext.h"

#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "TIE_KORINamingContext.h"

KORImplementClass(KORMmNamingContext, Implementation, KORBaseUnknown, MechanicalModeler)
KORImplementTIE(KORINamingContext, KORMmNamingContext)

KORBaseUnknown* KORMmNamingContext::GetObject_B(const _SEQUENCE_octet& iIdentifier, KORIBindParameters* iBindParameters,
                                                const char* iInterfaceName)
{
  return _document ? _document->GetObject_B(iIdentifier, iBindParameters, iInterfaceName) : nullptr;
}

void KORMmNamingContext::CreateIndex()
{
  if (_document)
    _document->CreateIndex();
}

void KORMmNamingContext::UnsetIndex()
{
  if (_document)
    _document->UnsetIndex();
}

int KORMmNamingContext::HasIndex() const { return _document ? _document->HasIndex() : 0; }
