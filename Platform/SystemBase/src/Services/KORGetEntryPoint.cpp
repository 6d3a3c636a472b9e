#include "KORGetEntryPoint.h"

#include "KORGetFunctionAddress.h"

#include <string>

void* KORGetEntryPoint(const char* iLibraryName, const char* iEntryName, void*, int, int)
{
  if (!iLibraryName || !iEntryName)
    return nullptr;
  std::string name = iLibraryName;
  constexpr std::string_view suffix = ".dll";
  if (name.size() > suffix.size() && name.ends_with(suffix))
    name.resize(name.size() - suffix.size());
  return KORGetFunctionAddress(name.c_str(), iEntryName);
}
