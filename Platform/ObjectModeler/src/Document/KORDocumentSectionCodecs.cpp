#include "KORDocumentSectionCodecs.h"

#include <map>

namespace
{
std::map<std::string, KORDocumentSectionCodecs::Codec>& KORSectionCodecRegistry()
{
  static std::map<std::string, KORDocumentSectionCodecs::Codec> codecs;
  return codecs;
}
} // namespace

int KORDocumentSectionCodecs::Register(const char* iName, Codec iCodec)
{
  if (!iName || !*iName || !iCodec.write || !iCodec.read)
    return 0;
  return KORSectionCodecRegistry().emplace(iName, std::move(iCodec)).second ? 1 : 0;
}

int KORDocumentSectionCodecs::Unregister(const char* iName)
{
  return iName && KORSectionCodecRegistry().erase(iName) ? 1 : 0;
}

const KORDocumentSectionCodecs::Codec* KORDocumentSectionCodecs::Find(const std::string& iName)
{
  const auto found = KORSectionCodecRegistry().find(iName);
  return found == KORSectionCodecRegistry().end() ? nullptr : &found->second;
}

std::vector<std::string> KORDocumentSectionCodecs::ListNames()
{
  std::vector<std::string> names;
  for (const auto& entry : KORSectionCodecRegistry())
    names.push_back(entry.first);
  return names;
}
