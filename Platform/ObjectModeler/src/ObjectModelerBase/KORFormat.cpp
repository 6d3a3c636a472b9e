#include "KORFormat.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Never destroyed: registered formats are handed out as plain pointers.
std::vector<std::unique_ptr<KORFormat>>& RegisteredFormats()
{
  static auto* formats = new std::vector<std::unique_ptr<KORFormat>>;
  return *formats;
}
} // namespace

KORFormat* KORFormat::GetRegisteredFormat(const char* iName)
{
  if (!iName)
    return nullptr;
  for (const auto& format : RegisteredFormats())
    if (std::strcmp(format->GetName(), iName) == 0)
      return format.get();
  return nullptr;
}

KORFormat* KORFormat::RegisterFormat(const char* iName)
{
  if (!iName || !*iName)
    return nullptr;
  if (KORFormat* known = GetRegisteredFormat(iName))
    return known;
  RegisteredFormats().push_back(std::make_unique<KORFormat>(iName));
  return RegisteredFormats().back().get();
}
