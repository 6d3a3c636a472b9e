#include "KORMacroPointTOVData.h"

#include <algorithm>

int KORMacroPointTOVData::Locate(const KORPoint* iPoint) const
{
  const auto found = std::find(_items.begin(), _items.end(), iPoint);
  return found == _items.end() ? 0 : static_cast<int>(found - _items.begin()) + 1;
}

int KORMacroPointTOVData::RemoveValue(KORPoint* iPoint)
{
  const int position = Locate(iPoint);
  if (position)
    _items.erase(_items.begin() + (position - 1));
  return position;
}
