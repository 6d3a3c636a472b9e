#include "KORPasteOlvSKD.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KOROlvRoutines.h"
#include "Paste/KORPasteOlvServices.h"

#include <vector>

KORImplementClass(KORPasteOlvSKD, CodeExtension, KORPasteOlv3DElement, FromSolidOlvtoPart)

namespace
{
const int KORPasteOlvSKDLateTypes = KORPasteOlvRegister({"KOR_35_1"}, &KORPasteOlvSKD::CreateItself);

// The set's skin items, in item order; a failed read raises.
std::vector<int> KORPasteSkinItems(int iSet)
{
  std::vector<int> items;
  int cursor = 0, item = 0, end = 0, code = 0;
  for (;;)
  {
    lecitm(iSet, cursor, item, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end)
      return items;
    int type = 0, subtype = 0;
    lectyp(item, type, subtype);
    if (type == 253 && subtype == 52)
      items.push_back(item);
  }
}
} // namespace

KORExtensionAdapter* KORPasteOlvSKD::CreateItself(KORBaseUnknown* iElementObject)
{
  return new KORPasteOlvSKD(iElementObject);
}

void KORPasteOlvSKD::Migre(const KORListPtrKORFormat* iFormats, KORListValKORBaseUnknown_var& oResult)
{
  CSGTrace.traput("--->KORPasteOlvSKD::Migre \n");
  KORBaseUnknown* mainTool = GetMainTool();
  for (int item : KORPasteSkinItems(GetElement()))
  {
    bool bound = false;
    const KORIConvertEntity_var converter = KORPasteOlvConverterOf(item, bound);
    if (!bound)
      continue;
    bool pasted = false;
    if (converter)
    {
      // A skin that fails answers the part's main tool, which is no feature of this set.
      for (const KORBaseUnknown_var& object : converter->ConvertEntity(iFormats, GetTargetContainer()))
      {
        if (!object || KORPasteOlvSame(object, mainTool))
          continue;
        oResult.Append(object);
        pasted = true;
      }
    }
    if (pasted)
      continue;
    if (!converter)
      KORPasteOlvOutput(GetModel(), GetPart(), KORBaseUnknown_var(mainTool), item, KORRawCollint(), 3);
    SetPartial();
  }
  CSGTrace.traput("<---KORPasteOlvSKD::Migre \n");
}
