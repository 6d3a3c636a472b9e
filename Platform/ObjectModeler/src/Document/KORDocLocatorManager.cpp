#include "KORDocLocatorManager.h"

#include "KORDictionary.h"
#include "KORIDocLocator.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORRawCollint.h"
#include "KORVAConfigureDocLocator.h"

namespace
{
KORDocLocatorManager* TheDocLocatorManager = nullptr;
}

KORDocLocatorManager* KORDocLocatorManager::GetDocLocatorManager() { return TheDocLocatorManager; }

KORDocLocatorManager* KORDocLocatorManager::CreateDocLocatorManager()
{
  if (!TheDocLocatorManager)
    TheDocLocatorManager = new KORDocLocatorManager();
  return TheDocLocatorManager;
}

void KORDocLocatorManager::DeleteDocLocatorManager()
{
  delete TheDocLocatorManager;
  TheDocLocatorManager = nullptr;
}

int KORDocLocatorManager::AddLocator(KORBaseUnknown* iLocator, int iActive)
{
  if (!iLocator)
    return -1;
  _entries.push_back({KORBaseUnknown_var(iLocator), iActive ? 1 : 0});
  return 0;
}

int KORDocLocatorManager::GetResolutionLocators(KORListValKORBaseUnknown_var& oLocators, KORRawCollint& oActive) const
{
  for (const Entry& entry : _entries)
  {
    oLocators.Append(entry.locator);
    oActive.Append(entry.active);
  }
  return 0;
}

KORBaseUnknown* KORDocLocatorManager::ConfigurationOf(int iPosition) const
{
  if (iPosition < 1 || iPosition > static_cast<int>(_entries.size()))
    return nullptr;
  KORBaseUnknown* locator = _entries[static_cast<size_t>(iPosition - 1)].locator;
  void* configuration = nullptr;
  if (locator->QueryInterface(IID_KORVAConfigureDocLocator, &configuration) == S_OK ||
      KORDictionary::Instance().QueryLateType(locator->IsA(), locator, IID_KORVAConfigureDocLocator,
                                              &configuration) == S_OK)
    return static_cast<KORBaseUnknown*>(configuration);
  return nullptr;
}

int KORDocLocatorManager::IsConfigurable(int iPosition) const
{
  KORBaseUnknown* configuration = ConfigurationOf(iPosition);
  if (!configuration)
    return 0;
  configuration->Release();
  return 1;
}

int KORDocLocatorManager::Configure(int iPosition)
{
  auto* configuration = static_cast<KORVAConfigureDocLocator*>(ConfigurationOf(iPosition));
  if (!configuration)
    return -1;
  const HRESULT result = configuration->ConfigureDocLocator();
  configuration->Release();
  return result == S_OK ? 0 : -1;
}

int KORDocLocatorManager::ChangeLocators(const KORRawCollint& iOrder, const KORRawCollint& iActive)
{
  const int count = static_cast<int>(_entries.size());
  if (iOrder.Size() != count || iActive.Size() != count)
    return -1;
  std::vector<bool> named(static_cast<size_t>(count), false);
  for (int i = 1; i <= count; ++i)
  {
    const int position = iOrder[i];
    if (position < 1 || position > count || named[static_cast<size_t>(position - 1)] ||
        (iActive[i] != 0 && iActive[i] != 1))
      return -1;
    named[static_cast<size_t>(position - 1)] = true;
  }
  std::vector<Entry> reordered;
  for (int i = 1; i <= count; ++i)
    reordered.push_back({_entries[static_cast<size_t>(iOrder[i] - 1)].locator, iActive[i]});
  _entries = std::move(reordered);
  return 0;
}

HRESULT KORDocLocatorManager::LocateDocument(const KORUnicodeString& iLinkPath, KORUnicodeString& oPath) const
{
  for (const Entry& entry : _entries)
  {
    if (!entry.active)
      continue;
    KORIDocLocator_var locator(entry.locator.GetPointer());
    if (locator && locator->LocateDocument(iLinkPath, oPath) == S_OK)
      return S_OK;
  }
  return E_FAIL;
}
