#include "KORBrpObjectTable.h"

#include <algorithm>

std::unordered_map<unsigned long, KORBrpRoot*>* KORBrpObjectTable::_current = nullptr;
bool KORBrpObjectTable::_ownsCurrent = false;

void KORBrpObjectTable::Open()
{
  if (_current)
    return;
  _current = new std::unordered_map<unsigned long, KORBrpRoot*>();
  _ownsCurrent = true;
}

void KORBrpObjectTable::Reserve(unsigned long iSize)
{
  // Counts come from the bytes read: the reservation is bounded, the table grows as items are filed.
  if (_current)
    _current->reserve(std::min<unsigned long>(iSize, 100000));
}

void KORBrpObjectTable::Close()
{
  if (!_current)
    return;
  if (!_ownsCurrent)
  {
    // The table of a read scope: emptied here, gone with its scope.
    _current->clear();
    return;
  }
  delete _current;
  _current = nullptr;
  _ownsCurrent = false;
}

void KORBrpObjectTable::Set(unsigned long iElement, KORBrpRoot* iItem)
{
  Open();
  (*_current)[iElement] = iItem;
}

KORBrpRoot* KORBrpObjectTable::Get(unsigned long iElement)
{
  if (!_current)
    return nullptr;
  const auto found = _current->find(iElement);
  return found == _current->end() ? nullptr : found->second;
}

KORBrpObjectTable::Scope::Scope() : _previous(_current), _previousOwns(_ownsCurrent)
{
  _current = &_table;
  _ownsCurrent = false;
}

KORBrpObjectTable::Scope::~Scope()
{
  _current = _previous;
  _ownsCurrent = _previousOwns;
}
