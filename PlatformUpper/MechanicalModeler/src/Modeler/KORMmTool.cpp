#include "Modeler/KORMmTool.h"

#include "KORIDescendants.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIDescendants.h"

KORImplementClass(KORMmTool, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIDescendants, KORMmTool)

KORMmTool::KORMmTool(const char* iName) : KORFeature(KORUnicodeString("Body"), KORUnicodeString(iName))
{
  AddAttribute("Features", tk_specobject, 1);
}

int KORMmTool::GetNumberOfChildren() const
{
  KORISpecAttrKey* key = GetAttrKey("Features");
  const int count = key ? GetListSize(key) : 0;
  if (key)
    key->Release();
  return count;
}
