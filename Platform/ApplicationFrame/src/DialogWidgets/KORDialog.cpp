#include "KORDialog.h"

#include "KORDialogNotification.h"
#include "KORMsgCatalog.h"
#include "KORUserEvent.h"

#include <algorithm>
#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace
{
// The class's own name, without the namespaces around it.
std::string DemangledClassName(const std::type_info& iType)
{
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(iType.name(), nullptr, nullptr, &status), std::free);
  const std::string full = status == 0 && name ? std::string(name.get()) : std::string(iType.name());
  const size_t colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}
} // namespace

KORDialog::KORDialog(KORDialog* iParent, const char* iName, unsigned long iStyle)
  : KORCommand(iName), _parent(iParent), _style(iStyle), _visibility(2)
{
  SetFather(iParent);
  if (_parent)
    _parent->_children.push_back(this);
}

KORDialog::~KORDialog()
{
  // Children leave the list as they go.
  while (!_children.empty())
    delete _children.back();
  if (_parent)
    std::erase(_parent->_children, this);
}

void KORDialog::SetTitle(const KORUnicodeString& iTitle)
{
  _title = iTitle;
  _titleSet = true;
}

KORUnicodeString KORDialog::GetTitle() const
{
  if (_titleSet)
    return _title;
  return GetResourceValueFromKey(IsWindow() ? "Title" : (GetName() + ".Title").c_str());
}

void KORDialog::SetVisibility(int iVisibility) { _visibility = iVisibility; }

bool KORDialog::IsShown() const
{
  for (const KORDialog* widget = this; widget; widget = widget->_parent)
  {
    if (widget->_visibility != 2)
      return false;
  }
  return true;
}

bool KORDialog::IsUsable() const
{
  if (!IsShown())
    return false;
  for (const KORDialog* widget = this; widget; widget = widget->_parent)
  {
    if (widget->_sensitivity == 16)
      return false;
  }
  return true;
}

std::string KORDialog::GetResourceFilename(int iLevel) const
{
  return iLevel == 0 ? DemangledClassName(typeid(*this)) : std::string();
}

const KORDialog* KORDialog::GetWindow() const
{
  const KORDialog* widget = this;
  while (widget && !widget->IsWindow())
    widget = widget->_parent;
  return widget ? widget : this;
}

bool KORDialog::FindResource(const char* iKey, std::string& oText) const
{
  if (!iKey)
    return false;
  const KORDialog* window = GetWindow();
  // A handful of levels is all a class chain has; the bound keeps a wrong override from looping.
  for (int level = 0; level < 16; ++level)
  {
    const std::string file = window->GetResourceFilename(level);
    if (file.empty())
      return false;
    KORMsgCatalog catalog;
    if (catalog.LoadMsgCatalog(file.c_str()) == S_OK && catalog.HasKey(iKey))
    {
      oText = catalog.BuildMessage(iKey, {});
      return true;
    }
  }
  return false;
}

KORUnicodeString KORDialog::GetResourceValueFromKey(const char* iKey) const
{
  std::string text;
  return FindResource(iKey, text) ? KORUnicodeString(text) : KORUnicodeString();
}

int KORDialog::GetResourceValueFromKey(const char* iKey, KORUnicodeString& oText) const
{
  std::string text;
  if (!FindResource(iKey, text))
    return 0;
  oText = text;
  return 1;
}

int KORDialog::HasResourceKey(const char* iKey) const
{
  std::string text;
  return FindResource(iKey, text) ? 1 : 0;
}

void KORDialog::SetHorizontalAttachment(int iLine, int iCode, std::initializer_list<KORDialog*> iWidgets)
{
  _attachments.push_back({true, iLine, iCode, iWidgets});
}

void KORDialog::SetVerticalAttachment(int iLine, int iCode, std::initializer_list<KORDialog*> iWidgets)
{
  _attachments.push_back({false, iLine, iCode, iWidgets});
}

void KORDialog::Attach4Sides(KORDialog* iWidget)
{
  if (iWidget)
    _attachments.push_back({true, -1, -1, {iWidget}});
}

KORNotification* KORDialog::GetWindCloseNotification() const
{
  static KORDialogNotification notification("KORDlgWindCloseNotification");
  return &notification;
}

void KORDialog::Send(KORNotification* iNotification) { SendNotification(GetFather(), iNotification); }

bool KORDialog::ReceiveUserEvent(const KORUserEvent& iEvent)
{
  return IsUsable() && HandleUserEvent(iEvent);
}

bool KORDialog::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Close || !IsWindow())
    return false;
  Send(GetWindCloseNotification());
  return true;
}
