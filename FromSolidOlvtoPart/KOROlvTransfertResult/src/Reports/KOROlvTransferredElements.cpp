#include "Reports/KOROlvTransferredElements.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

#include <cstring>
#include <string>

namespace
{
constexpr int SubContainerType = 0;
constexpr int SubSolidType = 17;
constexpr int SubSetType = 35;
constexpr int SubFaceItemType = 253;
constexpr int SubFaceItemSubtype = 52;

struct OlvHolderType
{
  int type = -1;
  int subtype = -1;
};

OlvHolderType ReadTransferHolderType(int iElement)
{
  int holder = 0, code = 0;
  giucnz(iElement, holder, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  OlvHolderType found;
  lectyp(holder, found.type, found.subtype);
  if (found.type == 232)
    found = {found.subtype, 0};
  return found;
}

std::string TransferListText(const std::vector<int>& iElements)
{
  std::string text;
  for (int element : iElements)
    text += " " + std::to_string(element);
  return text;
}

void SolidFacesInResultForm(int iSolid, std::vector<int>& oOut)
{
  int previous = 0;
  for (;;)
  {
    int next = 0, end = 0, code = 0;
    sofrsa(iSolid, 1, previous, next, end, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (end || next == 0)
      break;
    oOut.push_back(next);
    previous = next;
  }
  if (CSGDebugOn)
    CSGTrace.TraPutLN(("<----CreateListOfSolidFR ListOfSubElement= " + TransferListText(oOut)).c_str());
}

void SetFaceItems(int iSet, std::vector<int>& oOut)
{
  int cursor = 0;
  for (;;)
  {
    int item = 0, end = 0, code = 0;
    lecitm(iSet, cursor, item, end, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (end)
      break;
    int type = -1, subtype = -1;
    lectyp(item, type, subtype);
    if (type == SubFaceItemType && subtype == SubFaceItemSubtype)
      oOut.push_back(item);
  }
  if (CSGDebugOn)
    CSGTrace.TraPutLN(("<----CreateListOfItemFR ListOfSubElement= " + TransferListText(oOut)).c_str());
}

bool IsResultFormatForTransfer(const KORFormat* iFormat)
{
  return iFormat && std::strcmp(iFormat->GetName(), "KORVA_RESULT") == 0;
}

void GatherTransferSubElements(int iModel, int iElement, int iType, const KORFormat* iFormat, std::vector<int>& oOut)
{
  switch (iType)
  {
  case SubContainerType:
  {
    KORRawCollint members;
    CreateListOfContainerElement(iModel, iElement, 0, 0, &members);
    for (int member : members)
      oOut.push_back(member);
    for (int member : members)
    {
      int type = -1, subtype = -1;
      lectyp(member, type, subtype);
      // Members of a container are solids and sets at most: no deeper recursion.
      if (type == SubSolidType || type == SubSetType)
        GatherTransferSubElements(iModel, member, type, iFormat, oOut);
    }
    return;
  }
  case SubSolidType:
    if (IsResultFormatForTransfer(iFormat))
      SolidFacesInResultForm(iElement, oOut);
    return;
  case SubSetType:
    SetFaceItems(iElement, oOut);
    return;
  default:
    CSGTrace.TraPutLN(" Bad used of GetGeometricSubElement ");
    return;
  }
}
} // namespace

bool KOROlvEngineSupports(int iElement)
{
  const OlvHolderType found = ReadTransferHolderType(iElement);
  switch (found.type)
  {
  case 2:
  case 3:
  case 4:
  case 5:
  case 6:
  case 7:
  case 12:
  case 13:
  case 47:
  case 254:
    return true;
  case SubFaceItemType:
    if (found.subtype == 0 || found.subtype == SubFaceItemSubtype)
      return true;
    break;
  default:
    break;
  }
  CSGTrace.TraPutLN((" The element of type (" + std::to_string(found.type) + "-" + std::to_string(found.subtype) +
                     " ) is not supported by KORM2NuvTransfer engine !")
                      .c_str());
  return false;
}

void KOROlvGeometricSubElements(int iModel, int iElement, const KORFormat* iFormat, std::vector<int>& oOut)
{
  const OlvHolderType found = ReadTransferHolderType(iElement);
  // Gathered aside: a read that fails leaves the caller's list as it was.
  std::vector<int> gathered;
  GatherTransferSubElements(iModel, iElement, found.type, iFormat, gathered);
  oOut.insert(oOut.end(), gathered.begin(), gathered.end());
}
