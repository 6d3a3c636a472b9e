#include "Modeler/KORMmQEFScaling.h"

#include "KORIPrtProceduralView.h"
#include "KORIQEFScaling.h"
#include "KORISpecAttrKey.h"
#include "KORSpecAttrKind.h"
#include "TIE_KORIPrtProceduralView.h"
#include "TIE_KORIQEFScaling.h"

KORImplementClass(KORMmQEFScaling, Implementation, KORFeature, MechanicalModeler)
KORImplementTIE(KORIQEFScaling, KORMmQEFScaling)
KORImplementTIE(KORIPrtProceduralView, KORMmQEFScaling)

namespace
{
constexpr const char* InsertedKey = "InProceduralView";
}

KORMmQEFScaling::KORMmQEFScaling(const char* iName) : KORFeature(KORUnicodeString("Scaling"), KORUnicodeString(iName))
{
  AddAttribute(InsertedKey, tk_integer, 0);
}

int KORMmQEFScaling::InsertInProceduralView(KORISpecObject* /*iReference*/)
{
  KORISpecAttrKey_var key(GetAttrKey(InsertedKey));
  if (key.GetPointer())
    key->Release();
  if (GetInteger(key, 0) != 0)
    return 0;
  return SetInteger(key, 1, 0);
}
