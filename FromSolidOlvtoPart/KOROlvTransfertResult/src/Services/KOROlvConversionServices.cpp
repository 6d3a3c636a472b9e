#include "KOROlvConversionServices.h"

#include "KORCSGError.h"
#include "KORCSGTrace.h"
#include "KOROlvModel.h"
#include "KOROlvReportHook.h"
#include "KOROlvRoutines.h"
#include "KORReportTopoAccess.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace
{
constexpr int TextAttributeKind = 110;
constexpr int TextAttributeMaxChars = 70;
constexpr int IdentifierCapacity = 256;

// The element's text attribute: 8 characters a word, cut at 70, trailing blanks removed. Empty when
// the element has none or its block lies outside the data area.
std::string ReadTextAttribute(int iElement)
{
  int offset = 0;
  int length = 0;
  adresc(iElement, TextAttributeKind, offset, length);
  if (offset <= 0 || length <= 0)
    return {};
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const long first = static_cast<long>(areas.decale[8]) + offset - 1;
  if (first < 0 || static_cast<size_t>(first) + static_cast<size_t>(length) > areas.data.size())
    return {};
  const size_t chars = std::min<size_t>(8 * static_cast<size_t>(length), TextAttributeMaxChars);
  std::string text(chars, ' ');
  std::memcpy(text.data(), areas.data.data() + first, chars);
  // A zero byte ends the text as a blank would.
  text.resize(std::strlen(text.c_str()));
  while (!text.empty() && text.back() == ' ')
    text.pop_back();
  return text;
}

bool IsTakenType(int iType)
{
  return (iType >= 1 && iType <= 7) || (iType >= 11 && iType <= 13) || iType == 17 || iType == 24 || iType == 25 ||
         iType == 28 || iType == 35 || iType == 46 || iType == 47 || iType == 253 || iType == 254;
}

void ReadWorkspace(bool iRaise)
{
  int workspace = 0;
  int code = 0;
  gircur(workspace, code);
  if (code != 0 && iRaise)
    KORCSGRaiseImpossible();
}

// The containers to scan: the container itself, or the containers of a set of containers.
std::vector<int> ContainersToScan(int iElement, int iSubtype)
{
  if (iSubtype == 0)
    return {iElement};
  std::vector<int> containers;
  if (iSubtype != 35 && iSubtype != 37)
    return containers;
  int cursor = 0, member = 0, present = 0, end = 0, code = 0;
  for (;;)
  {
    gisset(iElement, cursor, member, present, end, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (!present)
      return containers;
    int type = -1, subtype = -1;
    lectyp(member, type, subtype);
    if (type == 0 && subtype == 0)
      containers.push_back(member);
  }
}

void AppendHeld(int iContainer, std::vector<int>& ioFound)
{
  int cursor = 0, element = 0, present = 0, end = 0, code = 0;
  for (;;)
  {
    gisels(iContainer, cursor, element, present, end, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (!present)
      return;
    int type = -1, subtype = -1;
    lectyp(element, type, subtype);
    if (IsTakenType(type))
      ioFound.push_back(element);
  }
}

std::string ReadName(int iModel, int iElement)
{
  char text[IdentifierCapacity] = {};
  int length = 0;
  int code = 0;
  giride(iModel, iElement, text, IdentifierCapacity, length, code);
  if (code != 0 || length <= 0)
    return {};
  return std::string(text, static_cast<size_t>(std::min(length, IdentifierCapacity - 1)));
}

std::string ReadIdentifier(int iElement)
{
  char text[IdentifierCapacity] = {};
  int length = 0;
  int code = 0;
  lecide(iElement, text, IdentifierCapacity, length, code);
  if (code != 0 || length <= 0)
    return {};
  return std::string(text, static_cast<size_t>(std::min(length, IdentifierCapacity - 1)));
}
// The CSG identifier a solid gives the element of its primitives (by its rank among them); empty for
// an element that is none of them.
std::string ReadCsgIdentifier(int iSolid, int iElement)
{
  int relative = 0;
  int code = 0;
  lecnu2(iSolid, iElement, relative, code);
  if (code != 0)
    return {};
  char text[IdentifierCapacity] = {};
  int length = 0;
  csgaid(iSolid, relative, text, IdentifierCapacity, length, code);
  if (code != 0 || length <= 0)
    return {};
  return std::string(text, static_cast<size_t>(std::min(length, IdentifierCapacity - 1)));
}

// The legacy model's routines as the naming reads them, for the life of the process.
const KORReportLegacyModel& LegacyReportModel()
{
  static const KORReportLegacyModel model = [] {
    KORReportLegacyModel filled;
    KOROlvFillReportHook(filled);
    return filled;
  }();
  return model;
}
} // namespace

void SetCurrentModelOnNuv(int* iModel)
{
  if (!iModel || *iModel == 0)
    return;
  int code = 0;
  giuchg(*iModel, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  // A conversion reads a legacy model from here on: the naming's legacy lookups read it too, as the
  // host plugs them in when it loads its report library for a conversion.
  KORReportTopoAccess::SetLegacyModel(&LegacyReportModel());
}

void GetOlvIdForFeature(int iModel, int iPrimitive, int iElement, KORUnicodeString* ioOut)
{
  if (!ioOut || iElement == 0)
    return;
  const int primitive = iPrimitive == 0 ? iElement : iPrimitive;
  std::string found = ReadName(iModel, iElement);
  if (found.empty())
    found = ReadTextAttribute(iElement);
  if (found.empty() && primitive != iElement)
    found = ReadCsgIdentifier(primitive, iElement);
  if (found.empty())
    found = ReadIdentifier(primitive);
  if (found.empty() && CSGDebugOn)
    found = "Elt of jele " + std::to_string(iElement);
  if (!found.empty())
    ioOut->Append(KORUnicodeString(found.c_str()));
}

void CreateListOfContainerElement(int /*iModel*/, int iElement, int, int, KORRawCollint* ioOut)
{
  if (!ioOut)
    return;
  int type = -1, subtype = -1;
  lectyp(iElement, type, subtype);
  if (type != 0)
    return;
  ReadWorkspace(false);
  const std::vector<int> containers = ContainersToScan(iElement, subtype);
  ReadWorkspace(true);
  // Gathered aside: a read that fails leaves the caller's list as it was.
  std::vector<int> found;
  for (int container : containers)
    AppendHeld(container, found);
  ReadWorkspace(true);
  for (int element : found)
    ioOut->Append(element);
}
