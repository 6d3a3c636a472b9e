#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <unordered_map>

namespace
{
const std::vector<double>* SolidBlock(const KOROlvElement& iElement, int iKind)
{
  auto found = iElement.blocks.find(iKind);
  return found == iElement.blocks.end() ? nullptr : &found->second;
}

// A stored count or number: a finite whole value in the range of a 4-byte integer.
bool WholeValue(double iValue, int& oValue)
{
  if (!std::isfinite(iValue) || iValue != std::trunc(iValue) || iValue < INT_MIN || iValue > INT_MAX)
    return false;
  oValue = static_cast<int>(iValue);
  return true;
}

// The history block of a solid: its entry count, or a code.
int HistoryEntries(const KOROlvElement& iSolid, int& oEntries)
{
  if (iSolid.type != 17)
    return KOROlvCode::WrongType;
  const std::vector<double>* history = SolidBlock(iSolid, KOROlvBlock::History);
  if (!history || history->size() % 3 != 0)
    return KOROlvCode::BadBlock;
  oEntries = static_cast<int>(history->size() / 3);
  return KOROlvCode::Ok;
}

// The first value of an optional flag block, else the default.
int FlagOf(const KOROlvElement& iElement, int iKind, int iDefault, int& oValue)
{
  const std::vector<double>* block = SolidBlock(iElement, iKind);
  if (!block)
  {
    oValue = iDefault;
    return KOROlvCode::Ok;
  }
  if (block->empty())
    return KOROlvCode::BadBlock;
  return WholeValue((*block)[0], oValue) ? KOROlvCode::Ok : KOROlvCode::NotFinite;
}

// The next member of an element from a cursor (0 at the start).
void WalkMembers(const KOROlvElement& iElement, int& ioCursor, int& oMember, int& oEnd, int& oCode)
{
  if (ioCursor < 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (ioCursor >= static_cast<int>(iElement.members.size()))
  {
    oEnd = 1;
    return;
  }
  const int member = iElement.members[static_cast<size_t>(ioCursor)];
  if (!KOROlvModel::Instance().FindElement(member))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oMember = member;
  oEnd = 0;
  ++ioCursor;
}

void WalkOf(const char* iRoutine, const int& iElement, int iType, int& ioCursor, int& oMember, int& oEnd,
            int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iType >= 0 && element->type != iType)
  {
    oCode = KOROlvCode::WrongType;
    return;
  }
  WalkMembers(*element, ioCursor, oMember, oEnd, oCode);
}
} // namespace

void csgllh(const int& iSolid, int& oEntries, int& oCode)
{
  if (KOROlvInjected("csgllh", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  int entries = 0;
  if (solid && !(oCode = HistoryEntries(*solid, entries)))
    oEntries = entries;
}

void csglhi(const int& iSolid, const int& iEntries, int32_t* oTable, int& oCode)
{
  if (KOROlvInjected("csglhi", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  int entries = 0;
  if (!solid || (oCode = HistoryEntries(*solid, entries)))
    return;
  if (!oTable || iEntries < entries)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  const std::vector<double>& history = *SolidBlock(*solid, KOROlvBlock::History);
  std::vector<int32_t> table(history.size());
  for (size_t i = 0; i < history.size(); ++i)
    if (!WholeValue(history[i], table[i]))
    {
      oCode = KOROlvCode::NotFinite;
      return;
    }
  std::copy(table.begin(), table.end(), oTable);
}

void lectp0(const int& iElement, int& oCount, int& oCode)
{
  if (KOROlvInjected("lectp0", oCode))
    return;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    oCount = static_cast<int>(element->parents.size());
}

void lectp1(const int& iElement, const int& iCapacity, int* oParents, int& oCode)
{
  if (KOROlvInjected("lectp1", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (!oParents || iCapacity < static_cast<int>(element->parents.size()))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  for (int parent : element->parents)
    if (!KOROlvModel::Instance().FindElement(parent))
    {
      oCode = KOROlvCode::DanglingReference;
      return;
    }
  std::copy(element->parents.begin(), element->parents.end(), oParents);
}

void lecnu2(const int& iSolid, const int& iElement, int& oRelative, int& oCode)
{
  if (KOROlvInjected("lecnu2", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  if (!solid || !KOROlvAnyElement(iElement, oCode))
    return;
  const int rank = KOROlvModel::Instance().ParentRank(*solid, iElement);
  if (rank == 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  oRelative = rank;
}

void csgaid(const int& iSolid, const int& iRelative, char* oText, const int& iCapacity, int& oLength, int& oCode)
{
  if (KOROlvInjected("csgaid", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  if (!solid)
    return;
  if (iRelative < 1 || iRelative > static_cast<int>(solid->parents.size()))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const std::string text = (solid->identifier.empty() ? std::string("SOLID") : solid->identifier) + "_" +
                           std::to_string(iRelative);
  if (!oText || iCapacity < static_cast<int>(text.size()) + 1)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::memcpy(oText, text.c_str(), text.size() + 1);
  oLength = static_cast<int>(text.size());
}

void soclpt(const int& iElement, const int& iKind, const int& iRank, double* oValues, int& oCode)
{
  if (KOROlvInjected("soclpt", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  static constexpr int kSizes[] = {3, 3, 4, 1, 1};
  if (iKind < 1 || iKind > 5 || !oValues)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const int size = kSizes[iKind - 1];
  const int kind = iKind == 5 ? KOROlvBlock::Angles : KOROlvBlock::Points + iKind - 1;
  const std::vector<double>* block = SolidBlock(*element, kind);
  if (!block || block->size() % static_cast<size_t>(size) != 0)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (iRank < 1 || iRank > static_cast<int>(block->size()) / size)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const double* values = block->data() + static_cast<size_t>(iRank - 1) * size;
  if (!KOROlvFinite(values, size))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  std::copy_n(values, size, oValues);
}

void soclp1(const int& iElement, int& oContours, int& oDomains, double* oPlane, int& oUnused, int& oCode)
{
  if (KOROlvInjected("soclp1", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  const std::vector<double>* block = SolidBlock(*element, KOROlvBlock::Profile);
  if (!block || block->size() < 6 || !oPlane)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  int contours = 0, domains = 0;
  if (!WholeValue((*block)[0], contours) || !WholeValue((*block)[1], domains) ||
      !KOROlvFinite(block->data() + 2, 4))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  std::copy_n(block->data() + 2, 4, oPlane);
  oContours = contours;
  oDomains = domains;
  oUnused = 0;
}

void soclto(const int& iElement, const int& iCapacity, int* oCounts, int& oCode)
{
  if (KOROlvInjected("soclto", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  const std::vector<double>* block = SolidBlock(*element, KOROlvBlock::DomainCurves);
  if (!block)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (!oCounts || iCapacity < static_cast<int>(block->size()))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::vector<int> counts(block->size());
  for (size_t i = 0; i < block->size(); ++i)
    if (!WholeValue((*block)[i], counts[i]) || counts[i] < 0)
    {
      oCode = KOROlvCode::NotFinite;
      return;
    }
  std::copy(counts.begin(), counts.end(), oCounts);
}

void soclva(const int& iElement, int& oInactive, int& oCode)
{
  if (KOROlvInjected("soclva", oCode))
    return;
  int value = 0;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    if (!(oCode = FlagOf(*element, KOROlvBlock::Inactive, 0, value)))
      oInactive = value;
}

void solext(const int& iElement, int& oLinks, int& oCode)
{
  if (KOROlvInjected("solext", oCode))
    return;
  int value = 0;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    if (!(oCode = FlagOf(*element, KOROlvBlock::ExternalLinks, 0, value)))
      oLinks = value;
}

void csgqaj(const int& iSolid, int& oUpToDate, int& oCode)
{
  if (KOROlvInjected("csgqaj", oCode))
    return;
  int value = 0;
  if (const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode))
    if (!(oCode = FlagOf(*solid, KOROlvBlock::UpToDate, 1, value)))
      oUpToDate = value;
}

void modtys(const int& iElement, const int& iSubtype, int& oCode)
{
  if (KOROlvInjected("modtys", oCode))
    return;
  if (KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
  {
    element->subtype = iSubtype;
    KOROlvModel::Instance().Touch(*element);
  }
}

void modtyp(const int& iElement, const int& iType, int& oCode)
{
  if (KOROlvInjected("modtyp", oCode))
    return;
  if (KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
  {
    element->type = iType;
    KOROlvModel::Instance().Touch(*element);
  }
}

void sofrlh(const int& iElement, int& oFirst, int& oCount, int& oCode)
{
  if (KOROlvInjected("sofrlh", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  const std::vector<double>* block = SolidBlock(*element, KOROlvBlock::FaceRecords);
  int first = 0, count = 0;
  if (!block || block->size() < 2)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (!WholeValue((*block)[0], first) || !WholeValue((*block)[1], count) || first < 0 || count < 0)
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oFirst = first;
  oCount = count;
}

void lecivi(const int& iElement, int& oVisual, int& oCode)
{
  if (KOROlvInjected("lecivi", oCode))
    return;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    oVisual = element->visual;
}

int velopq(const int& iVisual)
{
  int code = 0;
  KOROlvInjected("velopq", code);
  return (iVisual & KOROlvBlock::OpaqueBit) != 0 ? 1 : 0;
}

void velcol(const int& iVisual, int& oColour)
{
  int code = 0;
  KOROlvInjected("velcol", code);
  oColour = iVisual & 0xFF;
}

void giruni(const int& iModel, double& oUnit, int& oCode)
{
  if (KOROlvInjected("giruni", oCode))
    return;
  if (!KOROlvModel::Instance().HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  oUnit = KOROlvModel::Instance().GetUnit(iModel);
}




void lecitm(const int& iSet, int& ioCursor, int& oElement, int& oEnd, int& oCode)
{
  WalkOf("lecitm", iSet, 35, ioCursor, oElement, oEnd, oCode);
}

void lecpas(const int& iFace, int& ioCursor, int& oEdge, int& oEnd, int& oCode)
{
  WalkOf("lecpas", iFace, 6, ioCursor, oEdge, oEnd, oCode);
}

void lecpsu(const int& iElement, int& ioCursor, int& oFace, int& oResult, int& oEnd, int& oCode)
{
  int face = 0;
  WalkOf("lecpsu", iElement, -1, ioCursor, face, oEnd, oCode);
  if (oCode || oEnd)
    return;
  // Faces are numbered from 1 in walk order; the engine keeps a face's result under the face.
  oFace = ioCursor;
  oResult = face;
}

void solidh(const int& iSolid, void*& oArray, int& oCount, int& oCode)
{
  if (KOROlvInjected("solidh", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  if (!solid)
    return;
  const std::vector<double>* block = SolidBlock(*solid, KOROlvBlock::Relations);
  if (!block)
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  std::vector<int32_t> relations(block->size());
  for (size_t i = 0; i < block->size(); ++i)
    if (!WholeValue((*block)[i], relations[i]))
    {
      oCode = KOROlvCode::NotFinite;
      return;
    }
  void* array = nullptr;
  int allocated = KOROlvCode::BadShape;
  altes(static_cast<int>((relations.size() + 1) / 2), array, allocated);
  if (allocated || !array)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::memcpy(array, relations.data(), relations.size() * sizeof(int32_t));
  oArray = array;
  oCount = static_cast<int>(relations.size());
}

void sofrsa(const int& iSolid, const int& iMode, const int& iPrevious, int& oNext, int& oEnd, int& oCode)
{
  (void)iMode;
  if (KOROlvInjected("sofrsa", oCode))
    return;
  const KOROlvElement* solid = KOROlvAnyElement(iSolid, oCode);
  if (!solid)
    return;
  int cursor = 0;
  if (iPrevious != 0)
  {
    auto at = std::find(solid->members.begin(), solid->members.end(), iPrevious);
    if (at == solid->members.end())
    {
      oCode = KOROlvCode::BadIndex;
      return;
    }
    cursor = static_cast<int>(at - solid->members.begin()) + 1;
  }
  int next = 0, end = 0;
  WalkMembers(*solid, cursor, next, end, oCode);
  if (oCode)
    return;
  oNext = end ? 0 : next;
  oEnd = end;
}

void soacvf(const int& iEntity, int& oClass, int& oCode)
{
  if (KOROlvInjected("soacvf", oCode))
    return;
  int value = 0;
  if (const KOROlvElement* entity = KOROlvAnyElement(iEntity, oCode))
    if (!(oCode = FlagOf(*entity, KOROlvBlock::EdgeClass, 0, value)))
      oClass = value;
}

void ytlkf2b(const int& iCount, const int* iFaces, void*& oBorder, int& oBorderCount, int& oCode)
{
  if (KOROlvInjected("ytlkf2b", oCode))
    return;
  if (iCount < 0 || (iCount > 0 && !iFaces))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  // An edge of the border bounds one face only.
  std::vector<int> edges;
  for (int i = 0; i < iCount; ++i)
  {
    const KOROlvElement* face = KOROlvAnyElement(iFaces[i], oCode);
    if (!face)
      return;
    if (face->type != 6)
    {
      oCode = KOROlvCode::WrongType;
      return;
    }
    edges.insert(edges.end(), face->members.begin(), face->members.end());
  }
  std::unordered_map<int, int> uses;
  for (int edge : edges)
    ++uses[edge];
  std::vector<int32_t> border;
  for (int edge : edges)
    if (uses[edge] == 1)
      border.push_back(edge);
  void* array = nullptr;
  int allocated = KOROlvCode::BadShape;
  altes(static_cast<int>((border.size() + 1) / 2), array, allocated);
  if (allocated || !array)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  if (!border.empty())
    std::memcpy(array, border.data(), border.size() * sizeof(int32_t));
  oBorder = array;
  oBorderCount = static_cast<int>(border.size());
}
