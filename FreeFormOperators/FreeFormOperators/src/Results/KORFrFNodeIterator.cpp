#include "KORFrFNodeIterator.h"

#include "KORFrFNode.h"

#include <algorithm>

KORFrFNodeIterator::KORFrFNodeIterator(void* iRootData, long iMaxSize) : _maxSize(iMaxSize > 0 ? iMaxSize : 10)
{
  if (iRootData)
    _current = _root = new KORFrFNode(iRootData, nullptr);
}

KORFrFNodeIterator::~KORFrFNodeIterator()
{
  delete[] _path;
  delete _root;
}

void* KORFrFNodeIterator::GetRoot() const { return _root ? _root->GetData() : nullptr; }

void* KORFrFNodeIterator::GetCurrentNode() const { return _current ? _current->GetData() : nullptr; }

bool KORFrFNodeIterator::MoveTo(KORFrFNode* iNode)
{
  if (!iNode)
    return false;
  _current = iNode;
  return true;
}

bool KORFrFNodeIterator::GoUp() { return _current && MoveTo(_current->GetParent()); }
bool KORFrFNodeIterator::GoDown() { return _current && MoveTo(_current->GetFirstChild()); }
bool KORFrFNodeIterator::GoPrevious() { return _current && MoveTo(_current->GetPreviousBrother()); }
bool KORFrFNodeIterator::GoNext() { return _current && MoveTo(_current->GetNextBrother()); }

void KORFrFNodeIterator::AddChild(void* iData)
{
  _current = new KORFrFNode(iData, _current);
  if (!_root)
    _root = _current;
  Update();
}

void KORFrFNodeIterator::ReplaceData(void* iData)
{
  if (_current)
    _current->SetData(iData);
}

void KORFrFNodeIterator::Update()
{
  if (!_current || _current->GetLevel() + 1 < _maxSize)
    return;
  const long capacity = 2 * _maxSize;
  if (_path)
  {
    auto* path = new KORFrFNode*[capacity]();
    std::copy(_path, _path + _maxSize, path);
    delete[] _path;
    _path = path;
  }
  _maxSize = capacity;
}

void KORFrFNodeIterator::ExtendToLeaf()
{
  for (KORFrFNode* child = _path[_pathLength - 1]->GetFirstChild(); child; child = child->GetFirstChild())
    _path[_pathLength++] = child;
}

void KORFrFNodeIterator::Beginning()
{
  _pathNumber = -1;
  if (!_path)
    _path = new KORFrFNode*[_maxSize]();
  _pathLength = 0;
  _current = _root;
  if (!_root)
    return;
  _path[_pathLength++] = _root;
  ExtendToLeaf();
}

bool KORFrFNodeIterator::NextPath()
{
  if (!_path)
    return false;
  if (_pathNumber == -1)
  {
    if (!_root)
      return false;
    _pathNumber = 0;
    return true;
  }
  long rank = _pathLength - 1;
  while (rank >= 0 && !_path[rank]->GetNextBrother())
    --rank;
  if (rank < 0)
    return false;
  _path[rank] = _path[rank]->GetNextBrother();
  _pathLength = rank + 1;
  ExtendToLeaf();
  ++_pathNumber;
  return true;
}

long KORFrFNodeIterator::GetNumberOfPaths()
{
  Beginning();
  long count = 0;
  while (NextPath())
    ++count;
  return count;
}

void* KORFrFNodeIterator::GetPath(long iRank) const
{
  return _path && iRank >= 0 && iRank < _pathLength ? _path[iRank]->GetData() : nullptr;
}

void KORFrFNodeIterator::GetPath(void** oData) const
{
  for (long i = 0; _path && i < _pathLength; ++i)
    oData[i] = _path[i]->GetData();
}

bool KORFrFNodeIterator::HasBrother(const KORFrFNode* iNode)
{
  return iNode->GetNextBrother() || iNode->GetPreviousBrother();
}

long KORFrFNodeIterator::GetNumberOfSubPaths() const
{
  if (!_path)
    return 0;
  return static_cast<long>(std::count_if(_path + std::min(_pathLength, 1L), _path + _pathLength, HasBrother));
}

long KORFrFNodeIterator::GetFirstElementOfSubPath(long iRank) const
{
  if (iRank == 0 || !_path)
    return 0;
  long found = 0;
  for (long i = 1; i < _pathLength; ++i)
  {
    if (HasBrother(_path[i]) && ++found == iRank)
      return i;
  }
  return 0;
}
