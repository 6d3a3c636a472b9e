#include "KOROlvRoutines.h"

#include "KOROlvCurveGeometry.h"
#include "KOROlvRoutineSupport.h"

#include <algorithm>
#include <cstring>

void giuchg(const int& iModel, int& oCode)
{
  if (KOROlvInjected("giuchg", oCode))
    return;
  oCode = KOROlvModel::Instance().SetCurrentModel(iModel) ? KOROlvCode::Ok : KOROlvCode::UnknownModel;
}

void giunum(int& oModel)
{
  int code = 0;
  KOROlvInjected("giunum", code);
  oModel = KOROlvModel::Instance().GetCurrentModel();
}

void gimcur(int& oModel, int& oCode)
{
  if (KOROlvInjected("gimcur", oCode))
    return;
  oModel = KOROlvModel::Instance().GetCurrentModel();
  oCode = oModel ? KOROlvCode::Ok : KOROlvCode::UnknownModel;
}

void lectyp(const int& iAddress, int& oType, int& oSubtype)
{
  int code = 0;
  KOROlvInjected("lectyp", code);
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(iAddress);
  // No element: type and subtype -1, which no element has.
  oType = element ? element->type : -1;
  oSubtype = element ? element->subtype : -1;
}

void girtps(const int& iModel, const int& iElement, int& oType, int& oSubtype, int& oThird, int& oCode)
{
  if (KOROlvInjected("girtps", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  const bool readAsSubtype = element->type == 232;
  oType = readAsSubtype ? element->subtype : element->type;
  oSubtype = readAsSubtype ? 1 : element->subtype;
  oThird = static_cast<int>(element->parents.size());
}

void giucnz(const int& iElement, int& oAddress, int& oCode)
{
  if (KOROlvInjected("giucnz", oCode))
    return;
  if (KOROlvAnyElement(iElement, oCode))
    oAddress = iElement;
}

void giucnv(const int& iElement, int& oAddress, int& oType, int& oSubtype, int& oModel, int& oCode)
{
  if (KOROlvInjected("giucnv", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  oAddress = iElement;
  oType = element->type;
  oSubtype = element->subtype;
  oModel = element->model;
}

void giurec(const int& iElement, int& oRecord, int& oCode)
{
  if (KOROlvInjected("giurec", oCode))
    return;
  if (KOROlvAnyElement(iElement, oCode))
    oRecord = iElement;
}

void lecnpa(const int& iElement, int& oCount, int& oCode)
{
  if (KOROlvInjected("lecnpa", oCode))
    return;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    oCount = static_cast<int>(element->parents.size());
}

void lecpa2(const int& iElement, const int& iRank, int& oParent, int& oCode)
{
  if (KOROlvInjected("lecpa2", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iRank < 1 || iRank > static_cast<int>(element->parents.size()))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const int parent = element->parents[static_cast<size_t>(iRank - 1)];
  if (!KOROlvModel::Instance().FindElement(parent))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oParent = parent;
}

namespace
{
void CopyIdentifier(const KOROlvElement& iElement, char* oText, int iCapacity, int& oLength, int& oCode)
{
  const int length = static_cast<int>(iElement.identifier.size());
  if (!oText || iCapacity < length + 1)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::memcpy(oText, iElement.identifier.c_str(), static_cast<size_t>(length) + 1);
  oLength = length;
}
} // namespace

void lecide(const int& iElement, char* oText, const int& iCapacity, int& oLength, int& oCode)
{
  if (KOROlvInjected("lecide", oCode))
    return;
  if (const KOROlvElement* element = KOROlvAnyElement(iElement, oCode))
    CopyIdentifier(*element, oText, iCapacity, oLength, oCode);
}

void giride(const int& iModel, const int& iElement, char* oText, const int& iCapacity, int& oLength, int& oCode)
{
  if (KOROlvInjected("giride", oCode))
    return;
  if (const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode))
    CopyIdentifier(*element, oText, iCapacity, oLength, oCode);
}

void lecchn(const int& iChainCode, const int& iAddress, const int& iPrevious, int& oChain)
{
  int code = 0;
  KOROlvInjected("lecchn", code);
  oChain = 0;
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(iAddress);
  if (!element)
    return;
  auto found = element->chains.find(iChainCode);
  if (found == element->chains.end())
    return;
  if (iPrevious == 0)
  {
    oChain = found->second;
    return;
  }
  auto tail = element->chainTails.find(iChainCode);
  if (tail == element->chainTails.end())
    return;
  const std::vector<int>& rest = tail->second;
  if (iPrevious == found->second)
  {
    oChain = rest.empty() ? 0 : rest.front();
    return;
  }
  // An element that is not on the chain ends the walk.
  auto at = std::find(rest.begin(), rest.end(), iPrevious);
  if (at != rest.end() && at + 1 != rest.end())
    oChain = *(at + 1);
}

void adresc(const int& iAddress, const int& iKind, int& oOffset, int& oLength)
{
  int code = 0;
  KOROlvInjected("adresc", code);
  oOffset = 0;
  oLength = 0;
  KOROlvModel::Instance().SetLocated(0);
  const KOROlvElement* element = KOROlvModel::Instance().FindElement(iAddress);
  if (!element)
    return;
  auto block = element->blocks.find(iKind);
  const bool canonical = element->type == 5 && element->subtype == 1;
  if (block == element->blocks.end() && iKind == 2 && canonical)
    block = element->blocks.find(51);
  if (block == element->blocks.end())
    return;
  KOROlvModel::Instance().SetLocated(iAddress);
  // The data area holds the block located last, from its base.
  KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const size_t base = static_cast<size_t>(std::max(0, areas.decale[8]));
  if (areas.data.size() < base + block->second.size())
    areas.data.resize(base + block->second.size());
  std::copy(block->second.begin(), block->second.end(), areas.data.begin() + static_cast<long>(base));
  oOffset = 1;
  oLength = static_cast<int>(block->second.size());
}

int adres1(const int& iAddress, const int& iKind, int& oOffset, int& oLength)
{
  adresc(iAddress, iKind, oOffset, oLength);
  return oOffset == 0 ? 1 : 0;
}

void ymrdes(const int& iElement, const int& iKind, const int& iCount, double* oValues, int& oCode)
{
  if (KOROlvInjected("ymrdes", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  auto block = element->blocks.find(iKind);
  if (iCount < 0 || !oValues || block == element->blocks.end() ||
      static_cast<size_t>(iCount) > block->second.size())
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  if (!KOROlvFinite(block->second.data(), iCount))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  std::copy_n(block->second.begin(), iCount, oValues);
}

void ypulon(const int& iElement, const int& iKind, int& oLength, int& oCode)
{
  if (KOROlvInjected("ypulon", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  auto block = element->blocks.find(iKind);
  if (block == element->blocks.end())
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  oLength = static_cast<int>(block->second.size());
}

namespace
{
bool IsConic(const KOROlvElement& iElement)
{
  const int type = iElement.type == 232 ? iElement.subtype : iElement.type;
  return type >= 20 && type <= 23;
}

// The conic's short rewrite: e, c1, c2, a, theta into its description, start and end into its limits;
// a rewrite that leaves no curve is refused and changes nothing.
int RewriteConic(KOROlvElement& ioElement, const double* iValues)
{
  auto description = ioElement.blocks.find(2);
  if (description == ioElement.blocks.end() || description->second.size() < 14)
    return KOROlvCode::BadBlock;
  KOROlvElement candidate;
  candidate.type = ioElement.type;
  candidate.subtype = ioElement.subtype;
  candidate.blocks[2] = description->second;
  std::vector<double>& limits = candidate.blocks[3];
  if (auto found = ioElement.blocks.find(3); found != ioElement.blocks.end())
    limits = found->second;
  if (limits.size() < 3)
    limits.resize(3, 0.0);
  double* d = candidate.blocks[2].data();
  d[9] = iValues[0];
  d[11] = iValues[1];
  d[12] = iValues[2];
  d[10] = iValues[3];
  d[13] = iValues[4];
  limits[1] = iValues[5];
  limits[2] = iValues[6];
  int firstArc = 0, lastArc = 0;
  double start = 0.0, end = 0.0;
  if (int code = KOROlvCurveLimits(candidate, firstArc, start, lastArc, end))
    return code;
  description->second = std::move(candidate.blocks[2]);
  ioElement.blocks[3] = std::move(limits);
  return KOROlvCode::Ok;
}
} // namespace

void moddes(const int& iAddress, const int& iKind, const int& iCount, const double* iValues, const char&,
            int& ioWork, int& oCode)
{
  if (KOROlvInjected("moddes", oCode))
    return;
  KOROlvElement* element = KOROlvAnyElement(iAddress, oCode);
  if (!element)
    return;
  if (iCount < 0 || (iCount > 0 && !iValues) || iKind < 0)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  if (!KOROlvFinite(iValues, iCount))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  if (iKind == 2 && iCount == 7 && IsConic(*element))
    oCode = RewriteConic(*element, iValues);
  else
    element->blocks[iKind].assign(iValues, iValues + iCount);
  if (oCode)
    return;
  ioWork = 0;
  KOROlvModel::Instance().Touch(*element);
}

void gieras(const int& iModel, const int& iElement, int& oCode)
{
  if (KOROlvInjected("gieras", oCode))
    return;
  if (KOROlvElementOf(iModel, iElement, oCode))
    KOROlvModel::Instance().EraseElement(iElement);
}

void infpil(const int& iStack, int& oSize, int& oCode)
{
  if (KOROlvInjected("infpil", oCode))
    return;
  const std::vector<int>* stack = KOROlvModel::Instance().FindStack(iStack);
  if (!stack)
  {
    oCode = KOROlvCode::UnknownStack;
    return;
  }
  oSize = static_cast<int>(stack->size());
}

void lecpil(const int& iStack, const int& iRank, int& oElement, int& oCode)
{
  if (KOROlvInjected("lecpil", oCode))
    return;
  const std::vector<int>* stack = KOROlvModel::Instance().FindStack(iStack);
  if (!stack)
  {
    oCode = KOROlvCode::UnknownStack;
    return;
  }
  if (iRank < 1 || iRank > static_cast<int>(stack->size()))
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  const int element = (*stack)[static_cast<size_t>(iRank - 1)];
  if (!KOROlvModel::Instance().IsValueStack(iStack) && !KOROlvModel::Instance().FindElement(element))
  {
    oCode = KOROlvCode::DanglingReference;
    return;
  }
  oElement = element;
}

void finpil(const int& iStack, int& oCode)
{
  if (KOROlvInjected("finpil", oCode))
    return;
  oCode = KOROlvModel::Instance().EraseStack(iStack) ? KOROlvCode::Ok : KOROlvCode::UnknownStack;
}

void autfon()
{
  int code = 0;
  KOROlvInjected("autfon", code);
  ++KOROlvModel::Instance().BracketDepth();
}

void autfof()
{
  int code = 0;
  KOROlvInjected("autfof", code);
  int& depth = KOROlvModel::Instance().BracketDepth();
  if (depth > 0)
    --depth;
}

void girtol(const int& iModel, double& oT1, double& oT2, double& oT3, double& oT4, double& oT5, int& oCode)
{
  if (KOROlvInjected("girtol", oCode))
    return;
  KOROlvModel& model = KOROlvModel::Instance();
  if (!model.HasModel(iModel))
  {
    oCode = KOROlvCode::UnknownModel;
    return;
  }
  // The block of that model, whichever is current.
  const int current = model.GetCurrentModel();
  model.SetCurrentModel(iModel);
  const KOROlvDataAreas& areas = model.GetDataAreas();
  const double* block = areas.toler.data() + areas.decale[4];
  oT1 = block[0], oT2 = block[1], oT3 = block[2], oT4 = block[5], oT5 = block[6];
  model.SetCurrentModel(current);
}

void KOROlvScriptedCall(const char* iRoutine, int* oIntegers, int iIntegerCapacity, double* oReals,
                        int iRealCapacity, int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return;
  KOROlvScriptedAnswer answer;
  if (!KOROlvModel::Instance().TakeScripted(iRoutine, answer))
  {
    oCode = KOROlvCode::Unscripted;
    return;
  }
  if (static_cast<int>(answer.integers.size()) > iIntegerCapacity ||
      static_cast<int>(answer.reals.size()) > iRealCapacity ||
      (!answer.integers.empty() && !oIntegers) || (!answer.reals.empty() && !oReals))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy(answer.integers.begin(), answer.integers.end(), oIntegers);
  std::copy(answer.reals.begin(), answer.reals.end(), oReals);
  oCode = answer.code;
}
