#include "KORDialogNotification.h"
#include "KORDlgSpinner.h"
#include "KORDlgTabContainer.h"
#include "KORDlgTabPage.h"
#include "KORUserEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void KORDlgSpinner::SetRange(double iMin, double iMax, double iStep)
{
  if (!(iMin <= iMax) || !std::isfinite(iMin) || !std::isfinite(iMax))
    return;
  _min = iMin;
  _max = iMax;
  _step = iStep;
  _ranged = true;
}

void KORDlgSpinner::GetRange(double& oMin, double& oMax, double& oStep) const
{
  oMin = _min;
  oMax = _max;
  oStep = _step;
}

KORNotification* KORDlgSpinner::GetSpinnerModifyNotification() const
{
  static KORDialogNotification notification("KORDlgSpinnerModifyNotification");
  return &notification;
}

bool KORDlgSpinner::ReadNumber(const std::string& iText, double& oValue)
{
  const size_t first = iText.find_first_not_of(" \t");
  if (first == std::string::npos)
    return false;
  const std::string text = iText.substr(first, iText.find_last_not_of(" \t") - first + 1);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value))
    return false;
  oValue = value;
  return true;
}

bool KORDlgSpinner::TakeTypedValue(double iValue)
{
  _value = iValue;
  return true;
}

bool KORDlgSpinner::HandleUserEvent(const KORUserEvent& iEvent)
{
  if (iEvent.kind != KORUserEvent::Modify)
    return false;
  double value = 0.;
  // Text that is no number: the field shows its value again, nobody is told.
  if (!ReadNumber(iEvent.text, value))
    return true;
  if (_ranged)
    value = std::clamp(value, _min, _max);
  if (!TakeTypedValue(value))
    return false;
  Send(GetSpinnerModifyNotification());
  return true;
}

std::vector<KORDlgTabPage*> KORDlgTabContainer::GetPages() const
{
  std::vector<KORDlgTabPage*> pages;
  for (KORDialog* child : GetChildren())
  {
    if (auto* page = dynamic_cast<KORDlgTabPage*>(child))
      pages.push_back(page);
  }
  return pages;
}

KORDlgTabPage* KORDlgTabContainer::GetSelectedPage() const
{
  if (_selected)
    return _selected;
  const std::vector<KORDlgTabPage*> pages = GetPages();
  return pages.empty() ? nullptr : pages.front();
}

int KORDlgTabContainer::GetSelectedIndex() const
{
  const std::vector<KORDlgTabPage*> pages = GetPages();
  const auto found = std::find(pages.begin(), pages.end(), GetSelectedPage());
  return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void KORDlgTabContainer::Select(KORDlgTabPage* iPage)
{
  _selected = iPage;
  for (KORDlgTabPage* page : GetPages())
    page->SetVisibility(page == iPage ? 2 : 4);
}

void KORDlgTabContainer::SetSelectedPage(KORDlgTabPage* iPage, int iNotify)
{
  const std::vector<KORDlgTabPage*> pages = GetPages();
  if (std::find(pages.begin(), pages.end(), iPage) == pages.end())
    return;
  Select(iPage);
  if (iNotify)
    Send(GetTabSelectNotification());
}

KORNotification* KORDlgTabContainer::GetTabSelectNotification() const
{
  static KORDialogNotification notification("KORDlgTabSelectNotification");
  return &notification;
}

bool KORDlgTabContainer::HandleUserEvent(const KORUserEvent& iEvent)
{
  const std::vector<KORDlgTabPage*> pages = GetPages();
  if (iEvent.kind != KORUserEvent::Select || iEvent.lines.size() != 1 || iEvent.lines[0] < 0 ||
      iEvent.lines[0] >= static_cast<int>(pages.size()))
    return false;
  Select(pages[static_cast<size_t>(iEvent.lines[0])]);
  Send(GetTabSelectNotification());
  return true;
}
