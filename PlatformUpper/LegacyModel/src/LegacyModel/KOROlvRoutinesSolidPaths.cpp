#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// Room for a kernel's scripted answer of items.
constexpr int kMostPathIntegers = 4096;

// A work array (given back with detes) holding iCount 4-byte integers.
bool PathWorkArray(const int* iValues, int iCount, void*& oArray)
{
  oArray = nullptr;
  int code = KOROlvCode::BadShape;
  altes((iCount + 1) / 2, oArray, code);
  if (code || !oArray)
    return false;
  if (iCount > 0)
    std::memcpy(oArray, iValues, sizeof(int) * static_cast<size_t>(iCount));
  return true;
}

// A kernel's scripted answer as it was given, refused when it holds more than the room the kernel has.
bool TakeAnswer(const char* iRoutine, size_t iIntegerRoom, size_t iRealRoom, KOROlvScriptedAnswer& oAnswer,
                int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return false;
  if (!KOROlvModel::Instance().TakeScripted(iRoutine, oAnswer))
  {
    oCode = KOROlvCode::Unscripted;
    return false;
  }
  if (oAnswer.integers.size() > iIntegerRoom || oAnswer.reals.size() > iRealRoom)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return false;
  }
  oCode = oAnswer.code;
  return oCode == 0;
}

// The scripted integers of a path kernel, as scripted: Pad gives zeros past them where read.
bool ScriptedItems(const char* iRoutine, std::vector<int>& oValues, int& oCode)
{
  oValues.clear();
  KOROlvScriptedAnswer answer;
  if (!TakeAnswer(iRoutine, kMostPathIntegers, 0, answer, oCode))
    return false;
  oValues = std::move(answer.integers);
  return true;
}

template <class T>
void Pad(std::vector<T>& ioValues, size_t iSize)
{
  if (ioValues.size() < iSize)
    ioValues.resize(iSize, T{});
}
} // namespace

void sortpat(const int& iEntry, const int& iPath, const int& iContext, const int& iOption, int& oPile, int& oCode)
{
  (void)iEntry, (void)iPath, (void)iContext, (void)iOption;
  int pile = 0;
  KOROlvScriptedCall("sortpat", &pile, 1, nullptr, 0, oCode);
  if (!oCode)
    oPile = pile;
}

void sobinf(const int& iPile, double* oCentre, double& oSurface, double& oLength, int& oCode)
{
  (void)iPile;
  double reals[5] = {};
  KOROlvScriptedCall("sobinf", nullptr, 0, reals, 5, oCode);
  if (oCode || !oCentre)
  {
    oCode = oCode ? oCode : KOROlvCode::BufferTooSmall;
    return;
  }
  std::copy_n(reals, 3, oCentre);
  oSurface = reals[3];
  oLength = reals[4];
}

void soljrf(const int& iNode, const int& iSurfaceType, const int& iSurfaceNumber, int& oRelative, int& oCode)
{
  (void)iNode, (void)iSurfaceType, (void)iSurfaceNumber;
  int relative = 0;
  KOROlvScriptedCall("soljrf", &relative, 1, nullptr, 0, oCode);
  if (!oCode)
    oRelative = relative;
}

void solep0(const int& iPath, int& oType, int& oCount, void*& oReferences, void*& oWork, int& oCode)
{
  (void)iPath;
  std::vector<int> values;
  if (!ScriptedItems("solep0", values, oCode))
    return;
  // Scripted: type, reference count, then the references (three values each).
  Pad(values, 2);
  const int count = values[1];
  if (count < 0 || count > (kMostPathIntegers - 2) / 3)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  Pad(values, 2 + 3 * static_cast<size_t>(count));
  void* references = nullptr;
  void* work = nullptr;
  if (!PathWorkArray(values.data() + 2, 3 * count, references) || !PathWorkArray(nullptr, 0, work))
  {
    detes(references);
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  oType = values[0];
  oCount = count;
  oReferences = references;
  oWork = work;
}

void solepa(const int& iPath, const int& iMode, int& oFirstStack, int& oSecondStack, int& oCode)
{
  (void)iPath, (void)iMode;
  int stacks[2] = {};
  KOROlvScriptedCall("solepa", stacks, 2, nullptr, 0, oCode);
  if (oCode)
    return;
  oFirstStack = stacks[0];
  oSecondStack = stacks[1];
}

namespace
{
// The items (four values each) of a scripted answer of iLists counts then items.
void ItemLists(const char* iRoutine, int iLists, int* oCounts, void** oArrays, int& oCode)
{
  std::vector<int> values;
  if (!ScriptedItems(iRoutine, values, oCode))
    return;
  Pad(values, static_cast<size_t>(iLists));
  int offset = iLists;
  void* arrays[2] = {};
  for (int list = 0; list < iLists; ++list)
  {
    const int count = values[static_cast<size_t>(list)];
    const bool fits = count >= 0 && count <= (kMostPathIntegers - offset) / 4;
    if (fits)
      Pad(values, static_cast<size_t>(offset) + 4 * static_cast<size_t>(count));
    if (!fits || !PathWorkArray(values.data() + offset, 4 * count, arrays[list]))
    {
      for (void*& array : arrays)
        detes(array);
      oCode = fits ? KOROlvCode::BufferTooSmall : KOROlvCode::BadIndex;
      return;
    }
    offset += 4 * count;
  }
  for (int list = 0; list < iLists; ++list)
  {
    oCounts[list] = values[static_cast<size_t>(list)];
    oArrays[list] = arrays[list];
  }
}
} // namespace

void sorsr1(const int& iFirstStack, const int& iSecondStack, int& oLimitCount, void*& oLimits,
            int& oAdjacentCount, void*& oAdjacent, int& oCode)
{
  (void)iFirstStack, (void)iSecondStack;
  int counts[2] = {};
  void* arrays[2] = {};
  ItemLists("sorsr1", 2, counts, arrays, oCode);
  if (oCode)
    return;
  oLimitCount = counts[0], oAdjacentCount = counts[1];
  oLimits = arrays[0], oAdjacent = arrays[1];
}

void sorsrs(const int& iFirstStack, const int& iSecondStack, int& oLimitCount, void*& oLimits, int& oCode)
{
  (void)iFirstStack, (void)iSecondStack;
  int counts[1] = {};
  void* arrays[1] = {};
  ItemLists("sorsrs", 1, counts, arrays, oCode);
  if (oCode)
    return;
  oLimitCount = counts[0];
  oLimits = arrays[0];
}

void girfty(const int& iModel, const int& iElement, const int& iMode, int& oType, int& oCode)
{
  if (KOROlvInjected("girfty", oCode))
    return;
  const KOROlvElement* element = KOROlvElementOf(iModel, iElement, oCode);
  if (!element)
    return;
  const auto block = element->blocks.find(KOROlvBlock::PathGeometry);
  if (iMode < 1 || iMode > 2 || block == element->blocks.end() || block->second.empty())
  {
    oCode = KOROlvCode::BadBlock;
    return;
  }
  const double type = block->second.front();
  if (!(std::fabs(type) < 1e9) || type != std::floor(type))
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  oType = static_cast<int>(type);
}

void socle1(const int& iOperation, int& oCount, int& oCode)
{
  (void)iOperation;
  int count = 0;
  KOROlvScriptedCall("socle1", &count, 1, nullptr, 0, oCode);
  if (!oCode)
    oCount = count;
}

void soclep(const int& iOperation, int& oCount, void*& oValues, void*& oStacks, int& oCode)
{
  (void)iOperation;
  // Scripted: the block count and one stack per block (integers), one value per block (reals).
  KOROlvScriptedAnswer answer;
  if (!TakeAnswer("soclep", kMostPathIntegers, kMostPathIntegers, answer, oCode))
    return;
  std::vector<int>& stacks = answer.integers;
  std::vector<double>& values = answer.reals;
  Pad(stacks, 1);
  const int count = stacks[0];
  if (count < 0 || count >= kMostPathIntegers)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  Pad(stacks, 1 + static_cast<size_t>(count));
  Pad(values, static_cast<size_t>(count));
  void* valueArray = nullptr;
  void* stackArray = nullptr;
  int code = KOROlvCode::BadShape;
  altes(count, valueArray, code);
  if (code || !PathWorkArray(stacks.data() + 1, count, stackArray))
  {
    detes(valueArray);
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  if (count > 0)
    std::memcpy(valueArray, values.data(), sizeof(double) * static_cast<size_t>(count));
  oCount = count;
  oValues = valueArray;
  oStacks = stackArray;
}

void sosjtp(const int& iNode, const int& iRelation, int& oCount, void*& oPaths, int& oCode)
{
  (void)iNode, (void)iRelation;
  std::vector<int> paths;
  if (!ScriptedItems("sosjtp", paths, oCode))
    return;
  // Scripted: the count, then the path elements.
  Pad(paths, 1);
  const int count = paths[0];
  if (count < 0 || count >= kMostPathIntegers)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  Pad(paths, 1 + static_cast<size_t>(count));
  void* array = nullptr;
  if (!PathWorkArray(paths.data() + 1, count, array))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  oCount = count;
  oPaths = array;
}

void sofitop(const int& iElement, const int& iQuery, int& oAnswer, int& oCode)
{
  (void)iElement, (void)iQuery;
  int answer = 0;
  KOROlvScriptedCall("sofitop", &answer, 1, nullptr, 0, oCode);
  if (!oCode)
    oAnswer = answer;
}

void soclu0(const int& iOperation, int& oType, int& oPropagation, int& oCount, int& oCode)
{
  (void)iOperation;
  int values[3] = {};
  KOROlvScriptedCall("soclu0", values, 3, nullptr, 0, oCode);
  if (oCode)
    return;
  oType = values[0], oPropagation = values[1], oCount = values[2];
}

void soclu1(const int& iOperation, const int& iBlock, int& oTypeRelim, int& oObjectToSwap, int& oCount,
            void*& oObjects, int& oCode)
{
  (void)iOperation, (void)iBlock;
  std::vector<int> items;
  if (!ScriptedItems("soclu1", items, oCode))
    return;
  // Scripted: the relimitation type, the object to swap, the count, then the swapping objects.
  Pad(items, 3);
  const int count = items[2];
  if (count < 0 || count >= kMostPathIntegers - 3)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  Pad(items, 3 + static_cast<size_t>(count));
  void* array = nullptr;
  if (!PathWorkArray(items.data() + 3, count, array))
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  oTypeRelim = items[0], oObjectToSwap = items[1], oCount = count;
  oObjects = array;
}
