#include "KORStorageData.h"

#include "KORDocument.h"
#include "KORIStorageData.h"
#include "KORINavigateObject.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "TIE_KORINavigateObject.h"
#include "TIE_KORIStorageData.h"
#include "TIE_KORIStorageProperty.h"

#include <charconv>
#include <map>
#include <string>

KORImplementClass(KORStorageData, Implementation, KORBaseUnknown, ObjectModeler)
KORImplementTIE(KORIStorageData, KORStorageData)
KORImplementTIE(KORIStorageProperty, KORStorageData)
KORImplementTIE(KORINavigateObject, KORStorageData)

namespace
{
// A value of the storage's "KORStorage" set as text, empty when missing.
std::string KORStorageValue(const KORDocument::Storage& iStorage, const char* iKey)
{
  const auto set = iStorage.properties.find("KORStorage");
  if (set == iStorage.properties.end())
    return {};
  const auto value = set->second.find(iKey);
  return value == set->second.end() ? std::string() : std::string(value->second.begin(), value->second.end());
}

int KORStorageStateOf(const KORDocument::Storage& iStorage)
{
  const std::string text = KORStorageValue(iStorage, "State");
  int state = KORStorageData::NotLoadable;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), state);
  return error == std::errc() && end == text.data() + text.size() ? state : KORStorageData::NotLoadable;
}
} // namespace

KORStorageData::KORStorageData(KORUnicodeString iName, KORUnicodeString iType, int iState)
  : _name(std::move(iName)), _type(std::move(iType)), _state(iState)
{
}

KORStorageData::~KORStorageData()
{
  for (KORStorageData* child : _children)
    child->Release();
}

KORStorageData* KORStorageData::CreateRoot(const KORDocument& iDocument)
{
  auto* root = new KORStorageData(iDocument.StorageName(), iDocument.GetType(), Loaded);
  // By path, so that a storage finds its parent; the map's order puts "a" before "a/b".
  std::map<std::string, KORStorageData*> byPath;
  auto nodeOf = [&](const std::string& iPath, auto& iSelf) -> KORStorageData* {
    if (iPath.empty())
      return root;
    if (const auto found = byPath.find(iPath); found != byPath.end())
      return found->second;
    const size_t slash = iPath.rfind('/');
    KORStorageData* parent = iSelf(slash == std::string::npos ? std::string() : iPath.substr(0, slash), iSelf);
    auto* node = new KORStorageData(iPath, "", NotLoadable);
    parent->AddChild(node);
    node->Release();
    byPath[iPath] = node;
    return node;
  };
  for (const auto& [path, storage] : iDocument.GetStorages())
  {
    KORStorageData* node = nodeOf(path, nodeOf);
    node->_type = KORStorageValue(storage, "Type");
    node->_state = KORStorageStateOf(storage);
  }
  return root;
}

void KORStorageData::AddChild(KORStorageData* iChild)
{
  if (!iChild)
    return;
  iChild->AddRef();
  _children.push_back(iChild);
}

KORIStorageProperty_var KORStorageData::GetStorageProperty()
{
  return KORIStorageProperty_var(static_cast<KORBaseUnknown*>(this));
}

int KORStorageData::LoadStorage(const KORBaseUnknown_var&)
{
  ++_loads;
  return 0;
}

KORListValKORUnicodeString* KORStorageData::GetIdentificators()
{
  return new KORListValKORUnicodeString{_name};
}

KORListValKORBaseUnknown_var* KORStorageData::GetChildren()
{
  auto* children = new KORListValKORBaseUnknown_var;
  for (KORStorageData* child : _children)
    children->Append(KORBaseUnknown_var(child));
  return children;
}
