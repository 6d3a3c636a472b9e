#include "KORFormat.h"

#include <map>
#include <memory>

KORFormat* KORFormat::GetRegisteredFormat(const char* iName)
{
  if (!iName || !*iName)
    return nullptr;
  static std::map<std::string, std::unique_ptr<KORFormat>> formats;
  std::unique_ptr<KORFormat>& format = formats[iName];
  if (!format)
    format = std::make_unique<KORFormat>(iName);
  return format.get();
}
