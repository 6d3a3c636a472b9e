#include "KORExportTypeManagers.h"

#include "KORIExportTypeManager.h"

#include <map>

namespace
{
std::map<std::string, KORExportTypeManagers::Factory>& KORExportManagerRegistry()
{
  static std::map<std::string, KORExportTypeManagers::Factory> managers;
  return managers;
}
} // namespace

int KORExportTypeManagers::Register(const char* iName, Factory iFactory)
{
  if (!iName || !*iName || !iFactory)
    return 0;
  return KORExportManagerRegistry().emplace(iName, iFactory).second ? 1 : 0;
}

int KORExportTypeManagers::Unregister(const char* iName)
{
  return iName && KORExportManagerRegistry().erase(iName) ? 1 : 0;
}

std::vector<std::string> KORExportTypeManagers::ListFormats(const char* iDocumentType)
{
  std::vector<std::string> formats;
  const std::string prefix = std::string(iDocumentType ? iDocumentType : "") + "_";
  for (const auto& entry : KORExportManagerRegistry())
    if (entry.first.size() > prefix.size() && entry.first.compare(0, prefix.size(), prefix) == 0)
      formats.push_back(entry.first.substr(prefix.size()));
  return formats;
}

KORIExportTypeManager* KORExportTypeManagers::Create(const char* iDocumentType, const char* iFormat)
{
  if (!iDocumentType || !iFormat)
    return nullptr;
  const auto found = KORExportManagerRegistry().find(std::string(iDocumentType) + "_" + iFormat);
  return found == KORExportManagerRegistry().end() ? nullptr : found->second();
}
