#include "KORDocLinksInfos.h"

#include "KORCallbackManager.h"
#include "KORDocLinkServices.h"
#include "KORDocLinksEmbedded.h"
#include "KORDocument.h"
#include "KORDocumentCallbackManager.h"
#include "KORGetEnv.h"
#include "KORIDocEvents.h"
#include "KORIDocLinks.h"
#include "KORIPointedSymbols.h"
#include "KORLinkDescription.h"
#include "KORListValKORUnicodeString.h"
#include "KORListVal_SEQUENCE_octet.h"
#include "KORRawCollint.h"

KORImplementClass(KORDocLinksInfos, Implementation, KORBaseUnknown, FeatureCommands)

extern "C" KORBaseUnknown* fctCreateKORDocLinksInfos() { return new KORDocLinksInfos(); }

bool KORDocLinksInfos::_listAll = false;

namespace
{
// Each symbol property of the document with its name (the path of the document it points to).
template <class Visit>
void KORForEachSymbolProperty(const KORListValKORBaseUnknown_var& iProperties, Visit iVisit)
{
  for (const KORBaseUnknown_var& handle : iProperties)
  {
    KORISymbolProperty_var property(handle);
    if (!property)
      continue;
    KORUnicodeString name;
    property->GetName(name);
    iVisit(property, name);
  }
}
} // namespace

void KORDocLinksInfos::ReadListAllSwitch()
{
  if (KORGetEnv("FEATURE_CATALOGS"))
    _listAll = true;
}

KORDocLinksInfos::KORDocLinksInfos() { ReadListAllSwitch(); }

KORDocLinksInfos::KORDocLinksInfos(KORDocument* iDocument) : _document(iDocument)
{
  ReadListAllSwitch();
  KORIDocLinks_var links(static_cast<KORBaseUnknown*>(iDocument));
  if (links)
  {
    KORListValKORUnicodeString names;
    KORListVal_SEQUENCE_octet storageNames;
    KORRawCollint flags;
    links->ListLinks(names, storageNames, flags);
    for (int i = 1; i <= storageNames.Size(); ++i)
    {
      // The three lists are parallel; a shorter one reads as empty entries.
      const KORUnicodeString name = i <= names.Size() ? names[i] : KORUnicodeString();
      const int flag = i <= flags.Size() ? flags[i] : 0;
      auto* row = new KORLinkDescription(iDocument, name, storageNames[i], flag);
      if (IsCatalogType(row->GetDocType()) != 0 || _listAll)
      {
        _rows.Append(row);
        ++_linkCount;
      }
      else
      {
        row->Release();
      }
    }
  }
  _hasLinks = _linkCount > 0 || KORDocLinksEmbeddedCount(iDocument) > 0;
}

KORDocLinksInfos::~KORDocLinksInfos()
{
  for (int i = _rows.Size(); i >= 1; --i)
    _rows[i]->Release();
  _rows.RemoveAll();
}

KORListValKORBaseUnknown_var KORDocLinksInfos::GetSymbolProperties() const
{
  KORListValKORBaseUnknown_var properties;
  KORIPointedSymbols_var symbols(static_cast<KORBaseUnknown*>(_document));
  if (symbols)
    symbols->ListSymbolProperties(properties);
  return properties;
}

void KORDocLinksInfos::ChangeSource(const KORUnicodeString& iOld, const KORUnicodeString& iNew)
{
  KORForEachSymbolProperty(GetSymbolProperties(), [&](KORISymbolProperty_var& ioProperty, const KORUnicodeString& iName) {
    if (iName != iOld)
      return;
    ioProperty->SetName(iNew);
    ioProperty->GetStorageName();
    for (KORLinkDescription* row : _rows)
    {
      if (row->GetSourceFile() == iOld)
        row->ChangeSource(iNew);
    }
  });
}

void KORDocLinksInfos::ReplaceLink(const KORUnicodeString& iPath)
{
  KORForEachSymbolProperty(GetSymbolProperties(), [&](KORISymbolProperty_var& ioProperty, const KORUnicodeString& iName) {
    KORUnicodeString found;
    if (!FindDocumentPath(iName, found, nullptr) || found != iPath || iName == found)
      return;
    ioProperty->SetName(iPath);
    ioProperty->GetStorageName();
    for (KORLinkDescription* row : _rows)
    {
      if (row->GetSourceFile() == iPath)
        row->SetUpdated();
    }
  });
}

bool KORDocLinksInfos::NeedsRefresh() const
{
  bool needed = false;
  KORForEachSymbolProperty(GetSymbolProperties(), [&](KORISymbolProperty_var& ioProperty, const KORUnicodeString&) {
    int counter = 0;
    if (!needed && ioProperty->CheckCounter(counter, 0, 0) < 0)
      needed = true;
  });
  return needed;
}

void KORDocLinksInfos::NotifyDocumentModified()
{
  if (!_document)
    return;
  KORIDocEvents_var events(static_cast<KORBaseUnknown*>(_document));
  if (events)
    KORGetDocumentCallbackManager(_document)->DispatchCallbacks(events->GetModifiedEventName(), nullptr, _document);
  _document->SetModificationTimer();
}
