#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORNamingReference.h"

KORImplementClass(KORNamingReference, Implementation, KORBaseUnknown, ObjectModeler)
KORImplementClass(KORNamingAtom, Implementation, KORNamingReference, ObjectModeler)
KORImplementClass(KORNamingEtiquette, Implementation, KORNamingReference, ObjectModeler)

KORNamingEtiquette::KORNamingEtiquette(KORNamingAtom* iType, const KORListPtrKORNamingReference& iArguments)
  : _type(iType)
{
  if (_type)
    _type->AddRef();
  for (KORNamingReference* argument : iArguments)
  {
    if (!argument)
      continue;
    argument->AddRef();
    _arguments.Append(argument);
  }
}

KORNamingEtiquette::~KORNamingEtiquette()
{
  for (KORNamingReference* argument : _arguments)
    argument->Release();
  if (_type)
    _type->Release();
}
