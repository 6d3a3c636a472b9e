#include "KORFrFNode.h"

KORFrFNode::KORFrFNode(void* iData, KORFrFNode* iParent)
{
  Add(iParent);
  _data = iData;
}

void KORFrFNode::Add(KORFrFNode* iParent)
{
  _parent = iParent;
  if (!iParent)
    return;
  _level = iParent->GetLevel() + 1;
  if (iParent->_lastChild)
  {
    iParent->_lastChild->_next = this;
    _previous = iParent->_lastChild;
  }
  iParent->_lastChild = this;
  if (!iParent->_firstChild)
    iParent->_firstChild = this;
}

KORFrFNode::~KORFrFNode()
{
  while (_lastChild)
    delete _lastChild;
  if (_previous)
    _previous->_next = _next;
  if (_next)
    _next->_previous = _previous;
  if (_parent)
  {
    if (_parent->_lastChild == this)
      _parent->_lastChild = _previous;
    if (_parent->_firstChild == this)
      _parent->_firstChild = _next;
  }
  _parent = _previous = _next = nullptr;
  _data = nullptr;
}
