#include "KORTOVClassSizes.h"

#include <map>
#include <mutex>
#include <string>

namespace
{
struct SizeTable
{
  std::mutex mutex;
  std::map<std::string, long> sizes;
};

// Filled from load-time registrations of every library that holds modeler classes.
SizeTable& Table()
{
  static SizeTable table;
  return table;
}
} // namespace

int KORTOVRegisterClassSize(const char* iClassName, long iSize)
{
  if (!iClassName)
    return 0;
  SizeTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.sizes.emplace(iClassName, iSize);
  return 0;
}

long KORTOVClassSize(const char* iClassName)
{
  if (!iClassName)
    return 0;
  SizeTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  const auto found = table.sizes.find(iClassName);
  return found == table.sizes.end() ? 0 : found->second;
}
