#include "KORWorkshopElement.h"

KORWorkshopElement::KORWorkshopElement(Kind iKind, const char* iName, int iPersistence)
  : _kind(iKind), _name(iName ? iName : ""), _persistence(iPersistence)
{
}

KORWorkshopElement::~KORWorkshopElement()
{
  // Long sibling chains end one by one rather than by deep recursion.
  std::unique_ptr<KORWorkshopElement> next = std::move(_next);
  while (next)
    next = std::move(next->_next);
}

KORWorkshopElement* KORWorkshopElement::SetChild(std::unique_ptr<KORWorkshopElement> iChild)
{
  _child = std::move(iChild);
  return _child.get();
}

KORWorkshopElement* KORWorkshopElement::SetNext(std::unique_ptr<KORWorkshopElement> iNext)
{
  _next = std::move(iNext);
  return _next.get();
}

KORWorkshopElement* KORWorkshopElement::SetMenu(std::unique_ptr<KORWorkshopElement> iMenu)
{
  _menu = std::move(iMenu);
  return _menu.get();
}

void KORWorkshopElement::SetCommand(const char* iHeader, int iFlag)
{
  _command = iHeader ? iHeader : "";
  _commandFlag = iFlag;
}

std::vector<const KORWorkshopElement*> KORWorkshopElement::GetChildren() const
{
  std::vector<const KORWorkshopElement*> children;
  for (const KORWorkshopElement* child = _child.get(); child; child = child->_next.get())
    children.push_back(child);
  return children;
}

const KORWorkshopElement* KORWorkshopElement::Find(const std::string& iName) const
{
  for (const KORWorkshopElement* element = this; element; element = element->_next.get())
  {
    if (element->_name == iName)
      return element;
    if (element->_menu)
      if (const KORWorkshopElement* found = element->_menu->Find(iName))
        return found;
    if (element->_child)
      if (const KORWorkshopElement* found = element->_child->Find(iName))
        return found;
  }
  return nullptr;
}
