#include "Reports/KOROlvJeleList.h"

#include "KOROlvRoutines.h"

#include <cstdint>
#include <cstring>

KOROlvJeleList* KOROlvJeleList::Allocate(const std::vector<int>& iNumbers)
{
  void* array = nullptr;
  int code = 1;
  // Two 4-byte numbers a word.
  altes(static_cast<int>((iNumbers.size() + 1) / 2), array, code);
  if (code != 0 || !array)
    return nullptr;
  if (!iNumbers.empty())
    std::memcpy(array, iNumbers.data(), iNumbers.size() * sizeof(int32_t));
  return new KOROlvJeleList(array, static_cast<int>(iNumbers.size()));
}

KOROlvJeleList::~KOROlvJeleList() { detes(_array); }

std::vector<int> KOROlvJeleList::GetNumbers() const
{
  std::vector<int> numbers(static_cast<size_t>(_count));
  if (_count > 0)
    std::memcpy(numbers.data(), _array, numbers.size() * sizeof(int32_t));
  return numbers;
}
