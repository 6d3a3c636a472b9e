#include "KORGetFunctionAddress.h"

#include <dlfcn.h>

#include <cstring>

std::string KORGetLibraryDirectory()
{
  Dl_info info;
  if (!dladdr(reinterpret_cast<void*>(&KORGetLibraryDirectory), &info) || !info.dli_fname)
    return ".";
  std::string path = info.dli_fname;
  size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return path.substr(0, slash);
}

void* KORGetFunctionAddress(const char* iLibraryName, const char* iEntryName)
{
  if (!iLibraryName || !iEntryName || !*iLibraryName || std::strchr(iLibraryName, '/') ||
      std::strstr(iLibraryName, ".."))
    return nullptr;
  const std::string path = KORGetLibraryDirectory() + "/lib" + iLibraryName + ".so";
  // A library once loaded stays loaded: the entries handed out must stay valid.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  if (!library)
    return nullptr;
  return dlsym(library, iEntryName);
}
