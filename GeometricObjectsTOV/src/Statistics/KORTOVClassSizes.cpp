#include "KORTOVClassSizes.h"

#include "KORTOVClassConstants.h"

#include <iterator>
#include <map>
#include <mutex>
#include <string>

namespace
{
struct SizeTable
{
  std::mutex mutex;
  std::map<std::string, long> sizes;
  std::map<std::string, const KORTOVClassConstants*> pooled;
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

int KORTOVRegisterPooledClass(const KORTOVClassConstants& iConstants, long iSize)
{
  if (!iConstants.className)
    return 0;
  KORTOVRegisterClassSize(iConstants.className, iSize);
  SizeTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  table.pooled.emplace(iConstants.className, &iConstants);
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

int KORTOVPooledClassCount()
{
  SizeTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  return static_cast<int>(table.pooled.size());
}

const KORTOVClassConstants* KORTOVPooledClass(int iIndex)
{
  SizeTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  if (iIndex < 0 || iIndex >= static_cast<int>(table.pooled.size()))
    return nullptr;
  auto row = table.pooled.begin();
  std::advance(row, iIndex);
  return row->second;
}
