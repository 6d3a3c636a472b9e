#include "KORCSGSkin.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KOROlvRoutines.h"

KORImplementClass(KORCSGSkin, DataExtension, KORCSGExternalDatum, FromSolidOlvtoPart)

namespace
{
// The legacy type of a set of items.
constexpr int KORCSGSkinSetType = 35;

// Appends the items of a legacy set in order; a refused read raises "Impossible".
void KORCSGSkinAppendItems(int iSet, KORRawCollint& ioList)
{
  int cursor = 0;
  for (;;)
  {
    const int before = cursor;
    int item = 0, end = 0, code = 0;
    lecitm(iSet, cursor, item, end, code);
    if (code)
      KORCSGRaiseImpossible();
    if (end)
      return;
    // A walk that does not move on would never end.
    if (cursor <= before)
      KORCSGRaiseImpossible();
    ioList.Append(item);
  }
}
} // namespace

KORCSGSkin::KORCSGSkin(int iJele, KORCSGSolid* iSolid) : KORCSGExternalDatum(iJele, iSolid)
{
  KORRawCollint list = GetElementList();
  if (HasExternalLinks() == 0 || list.Size() != 0)
    return;
  MakeModelCurrent();
  int support = 0, flag = 0, code = 0;
  sol245(GetAddressOlv(), support, flag, code);
  if (code)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGSkin: support %d flag %d\n", support, flag);
  if (support == 0)
    return;
  int type = 0, subtype = 0;
  lectyp(support, type, subtype);
  if (type != KORCSGSkinSetType)
    return;
  if (flag == 0)
    KORCSGSkinAppendItems(support, list);
  else
  {
    // The analysis only brings the support up to date; it adds no element.
    int answer = 0;
    anlcle(support, answer, code);
    if (code == 0 && answer == 1)
      anlcle(support, answer, code);
    if (code)
      KORCSGRaiseImpossible();
  }
  SetElementList(list);
}

KORCSGSkin::KORCSGSkin(int iJele, KORCSGSolid* iSolid, int iElement) : KORCSGExternalDatum(iJele, iSolid, iElement)
{
}

KORCSGSkin::~KORCSGSkin() = default;
