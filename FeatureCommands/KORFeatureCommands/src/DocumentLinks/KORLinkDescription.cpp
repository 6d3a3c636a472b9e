#include "KORLinkDescription.h"

#include "KORDocLinkServices.h"
#include "KORDocument.h"
#include "KORIPointedSymbols.h"
#include "KORMsgCatalog.h"

KORImplementClass(KORLinkDescription, Implementation, KORBaseUnknown, FeatureCommands)

extern "C" KORBaseUnknown* fctCreateKORLinkDescription() { return new KORLinkDescription(); }

namespace
{
KORUnicodeString KORLinkUnavailableText()
{
  KORMsgCatalog catalog;
  if (catalog.LoadMsgCatalog("KOREditLinksWnd") == S_OK && catalog.HasKey("unavailableString"))
    return KORUnicodeString(catalog.BuildMessage("unavailableString", {}));
  return KORUnicodeString("unavailable");
}

// The symbol property of the storage name in the document, a null handle when there is none.
KORISymbolProperty_var KORLinkSymbolOf(KORDocument* iDocument, const _SEQUENCE_octet& iStorageName)
{
  KORIPointedSymbols_var symbols(static_cast<KORBaseUnknown*>(iDocument));
  KORISymbolProperty_var property;
  if (!symbols || symbols->GetSymbolProperty(iStorageName, property) != 0)
    return KORISymbolProperty_var();
  return property;
}
} // namespace

KORLinkDescription::KORLinkDescription() = default;

KORLinkDescription::KORLinkDescription(KORDocument* iPointing, const KORUnicodeString& iFeatureName,
                                       const _SEQUENCE_octet& iStorageName, int iLinkFlag)
  : _featureName(iFeatureName.IsNull() ? KORLinkUnavailableText() : iFeatureName),
    _storageName(iStorageName),
    _sourceFile(GetFileFromName_B(iStorageName)),
    _linkFlag(iLinkFlag),
    _docType(GetDocTypeFromName_B(iStorageName)),
    _pointing(iPointing)
{
  if (KORISymbolProperty_var property = KORLinkSymbolOf(iPointing, iStorageName))
  {
    _storedStorageName = property->GetStorageName();
    _storedSourceFile = GetFileFromName_B(_storedStorageName);
  }
  ComputeFoundAndLoaded();
}

void KORLinkDescription::ComputeFoundAndLoaded()
{
  bool found = false;
  bool loaded = false;
  IsDocFoundAndLoaded(_storageName, found, loaded);
  _found = found ? 1 : 0;
  _loaded = loaded ? 1 : 0;
}

void KORLinkDescription::ChangeSource(const KORUnicodeString& iNewPath)
{
  _sourceFile = iNewPath;
  _storageName = KORReplaceDocStorageName(_storageName, iNewPath);
  ComputeFoundAndLoaded();
  _updated = true;
}

bool KORLinkDescription::CanChangeSource() const
{
  if (_storedStorageName.length() == 0)
    return false;
  if (KORISymbolProperty_var property = KORLinkSymbolOf(_pointing, _storageName))
  {
    KORBaseUnknown* bound = property->GetBoundObject();
    const bool isBound = bound && !bound->IsNull();
    if (bound)
      bound->Release();
    if (isBound)
      return false;
  }
  return _linkFlag != 0;
}
