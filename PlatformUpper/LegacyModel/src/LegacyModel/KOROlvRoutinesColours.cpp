#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvSolidBlocks.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
// The path type of a path element: the second 32-bit word of its record; 0 without a whole word.
int32_t KOROlvColourPathType(const KOROlvElement& iElement)
{
  auto record = iElement.blocks.find(KOROlvBlock::PathRecord);
  if (iElement.type != 36 || record == iElement.blocks.end() || record->second.size() * sizeof(double) < 8)
    return 0;
  int32_t type = 0;
  std::memcpy(&type, reinterpret_cast<const unsigned char*>(record->second.data()) + 4, sizeof(type));
  return type;
}
} // namespace

void recptt(const int& iElement, const int& iKind, int& oStack, int& oCode)
{
  if (KOROlvInjected("recptt", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  KOROlvModel& model = KOROlvModel::Instance();
  std::vector<int> related;
  for (int number : model.GetElements(element->model))
  {
    const KOROlvElement* candidate = model.FindElement(number);
    if (!candidate || std::find(candidate->parents.begin(), candidate->parents.end(), iElement) == candidate->parents.end())
      continue;
    if (iKind < 0 ? KOROlvColourPathType(*candidate) == iKind : candidate->type == iKind)
      related.push_back(number);
  }
  if (related.empty())
  {
    oCode = 1;
    return;
  }
  oStack = model.CreateStack(std::move(related));
}

void velaet(const int& iVisual, int& oMarkType)
{
  int code = 0;
  KOROlvInjected("velaet", code);
  oMarkType = (static_cast<unsigned>(iVisual) >> KOROlvBlock::MarkTypeShift) & 0xFu;
}
