#include "KORDocLinkServices.h"

#include "KORDocLocatorManager.h"
#include "KORDocument.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORFileServices.h"
#include "KORRawCollint.h"
#include "KORSession.h"
#include "KORSymbolProperty.h"
#include "KORUnicodeString.h"

#include <cstdlib>
#include <string>

namespace
{
constexpr const char* KORDocLinkCounterSet = "KORDocLinkCounter";

bool KORDocLinkIsSeparator(char iCharacter) { return iCharacter == '/' || iCharacter == '\\'; }
} // namespace

_SEQUENCE_octet KORMakeDocStorageName(const KORUnicodeString& iPath)
{
  const std::string& text = iPath.GetText();
  return _SEQUENCE_octet(text.size(), reinterpret_cast<const unsigned char*>(text.data()));
}

KORUnicodeString GetFileFromName_B(const _SEQUENCE_octet& iStorageName)
{
  return KORUnicodeString(reinterpret_cast<const char*>(iStorageName.get_buffer()), iStorageName.length());
}

KORUnicodeString GetDocTypeFromName_B(const _SEQUENCE_octet& iStorageName)
{
  const std::string path = GetFileFromName_B(iStorageName).GetText();
  const std::size_t dot = path.rfind('.');
  for (std::size_t i = dot == std::string::npos ? path.size() : dot + 1; i < path.size(); ++i)
  {
    if (KORDocLinkIsSeparator(path[i]))
      return KORUnicodeString();
  }
  return dot == std::string::npos ? KORUnicodeString() : KORUnicodeString(path.substr(dot + 1));
}

void IsDocFoundAndLoaded(const _SEQUENCE_octet& iStorageName, bool& oFound, bool& oLoaded)
{
  const std::string path = GetFileFromName_B(iStorageName).GetText();
  const KORSession* session = KORSession::GetPtrSession();
  oLoaded = !path.empty() && session && session->FindDocument(path.c_str());
  KORFileInfo info;
  oFound = oLoaded || (!path.empty() && KORGetFileInfo(path.c_str(), info) == 0 && (info.mode & 0xF000) == KORFileInfoRegular);
}

_SEQUENCE_octet KORReplaceDocStorageName(const _SEQUENCE_octet&, const KORUnicodeString& iPath)
{
  return KORMakeDocStorageName(iPath);
}

bool FindDocumentPath(const KORUnicodeString& iPath, KORUnicodeString& oPath, KORIBindParameters*)
{
  const KORDocLocatorManager* manager = KORDocLocatorManager::GetDocLocatorManager();
  return manager && manager->LocateDocument(iPath, oPath) == S_OK;
}

int IsCatalogType(const KORUnicodeString& iType)
{
  for (const char* type : {"Part", "Product", "Drawing", "KORPart", "KORProduct", "KORDrawing"})
  {
    if (iType.GetText() == type)
      return 1;
  }
  return iType.GetText() == "catalog" || iType.GetText() == "KORCatalog" ? 2 : 0;
}

int KORGetDocLinkCounter(const KORDocument* iDocument)
{
  const KORDocument::PropertySet* set = iDocument ? iDocument->FindPropertySet(KORDocLinkCounterSet) : nullptr;
  const auto found = set ? set->find("Counter") : KORDocument::PropertySet::const_iterator();
  return set && found != set->end() ? std::atoi(std::string(found->second.begin(), found->second.end()).c_str()) : 0;
}

void KORIncrementDocLinkCounter(KORDocument* iDocument)
{
  if (!iDocument)
    return;
  const std::string text = std::to_string(KORGetDocLinkCounter(iDocument) + 1);
  iDocument->GetPropertySet(KORDocLinkCounterSet)["Counter"] = std::vector<unsigned char>(text.begin(), text.end());
}

int KORGetSpecLinkCounters(KORDocument* iDocument, KORRawCollint& oCounters)
{
  if (!iDocument)
    return -1;
  for (const std::string& set : KORSymbolProperty::ListSets(*iDocument))
  {
    const KORDocument* pointed = KORSymbolProperty::FindPointed(*iDocument, set);
    oCounters.Append(pointed ? KORGetDocLinkCounter(pointed) : KORSymbolProperty::GetStoredCounter(*iDocument, set));
  }
  return 0;
}

int KORSetLinksCounters(KORDocument* iDocument, const KORRawCollint& iCounters, KORRawCollint*, int)
{
  if (!iDocument)
    return -1;
  const std::vector<std::string> sets = KORSymbolProperty::ListSets(*iDocument);
  if (static_cast<int>(sets.size()) != iCounters.Size())
    return -1;
  for (std::size_t i = 0; i < sets.size(); ++i)
  {
    const int counter = iCounters[static_cast<int>(i) + 1];
    if (KORSymbolProperty::GetStoredCounter(*iDocument, sets[i]) == counter)
      continue;
    KORSymbolProperty::SetStoredCounter(*iDocument, sets[i], counter);
    // The counters go with the document's file: it has to be saved again.
    iDocument->SetDirty(1);
  }
  return 0;
}

int KORAddDocumentLink(KORFeature* iFeature, const KORUnicodeString& iPath, long iFlag, int iWithSymbol)
{
  KORFeatureDocument* document = iFeature ? iFeature->GetDocument() : nullptr;
  if (!document || iPath.IsNull())
    return 0;
  const _SEQUENCE_octet storageName = KORMakeDocStorageName(iPath);
  iFeature->SetProperty("KORLinkStorageName", CORBAAny(storageName));
  iFeature->SetProperty("KORLinkFlag", CORBAAny(iFlag));
  document->AddLink(iPath.ConvertToChar());
  if (iWithSymbol && KORSymbolProperty::FindSet(*document, storageName).empty())
    KORSymbolProperty::AddSet(*document, storageName, iPath);
  return 1;
}
