#include "KORTOVJournalNodeSet.h"

bool KORTOVJournalNodeSet::Contains(const KORTOVJournalNode* iNode) const { return _positions.count(iNode) != 0; }

bool KORTOVJournalNodeSet::Insert(KORTOVJournalNode* iNode)
{
  if (!_positions.emplace(iNode, _nodes.size()).second)
    return false;
  _nodes.push_back(iNode);
  return true;
}

bool KORTOVJournalNodeSet::Remove(const KORTOVJournalNode* iNode)
{
  const auto found = _positions.find(iNode);
  if (found == _positions.end())
    return false;
  const std::size_t position = found->second;
  _positions.erase(found);
  KORTOVJournalNode* last = _nodes.back();
  _nodes.pop_back();
  if (position < _nodes.size())
  {
    _nodes[position] = last;
    _positions[last] = position;
  }
  return true;
}

void KORTOVJournalNodeSet::Clear()
{
  _nodes.clear();
  _positions.clear();
}
