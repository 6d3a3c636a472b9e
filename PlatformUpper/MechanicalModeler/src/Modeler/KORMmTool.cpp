#include "Modeler/KORMmTool.h"

#include "KORIDescendants.h"
#include "KORIMechanicalTool.h"
#include "KORIMove.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIDescendants.h"
#include "TIE_KORIMechanicalTool.h"
#include "TIE_KORIMove.h"

KORImplementClass(KORMmTool, Implementation, KORMmMovable, MechanicalModeler)
KORImplementTIE(KORIDescendants, KORMmTool)
KORImplementTIE(KORIMechanicalTool, KORMmTool)
KORImplementTIE(KORIMove, KORMmTool)

KORMmTool::KORMmTool(const char* iName) : KORMmMovable("Body", iName)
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
