#include "KORCommandHeader.h"

#include "KORGetFunctionAddress.h"

#include <algorithm>
#include <vector>

namespace
{
// The headers alive, in the order they were made.
std::vector<KORCommandHeader*>& HeaderList()
{
  static std::vector<KORCommandHeader*> headers;
  return headers;
}

struct KORArgumentEntry
{
  std::string library;
  std::string className;
  KORCommandArgumentFactory factory;
};

std::vector<KORArgumentEntry>& ArgumentEntries()
{
  static std::vector<KORArgumentEntry> entries;
  return entries;
}

KORCommandArgumentFactory FindArgumentEntry(const std::string& iLibrary, const std::string& iClassName)
{
  const std::vector<KORArgumentEntry>& entries = ArgumentEntries();
  auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const KORArgumentEntry& e) {
    return e.library == iLibrary && e.className == iClassName;
  });
  return found == entries.rend() ? nullptr : found->factory;
}
} // namespace

KORCommandHeader::KORCommandHeader(const char* iName, const char* iLibraryName, const char* iClassName)
  : _name(iName ? iName : ""), _libraryName(iLibraryName ? iLibraryName : ""), _className(iClassName ? iClassName : "")
{
  HeaderList().push_back(this);
}

KORCommandHeader::KORCommandHeader(const char* iName, KORCommandFactory iFactory) : KORCommandHeader(iName)
{
  _factory = iFactory;
}

KORCommandHeader::~KORCommandHeader() { std::erase(HeaderList(), this); }

KORCommandHeader* KORCommandHeader::GetHeaderFromList(const char* iName)
{
  if (!iName)
    return nullptr;
  const std::vector<KORCommandHeader*>& headers = HeaderList();
  auto found = std::find_if(headers.rbegin(), headers.rend(), [iName](const KORCommandHeader* h) { return h->_name == iName; });
  return found == headers.rend() ? nullptr : *found;
}

void KORCommandHeader::RegisterArgumentEntry(const char* iLibraryName, const char* iClassName,
                                             KORCommandArgumentFactory iFactory)
{
  if (iLibraryName && iClassName && iFactory)
    ArgumentEntries().push_back({iLibraryName, iClassName, iFactory});
}

KORCommand* KORCommandHeader::StartCommand()
{
  if (!_available)
    return nullptr;
  if (_factory)
    return _factory();
  if (_libraryName.empty() || _className.empty())
    return nullptr;
  const std::string entryName = "fctCreate" + _className;
  // Looking the entry up loads its library, whose load registers the entries taking an argument.
  void* entry = KORGetFunctionAddress(_libraryName.c_str(), entryName.c_str());
  if (!entry)
    return nullptr;
  if (KORCommandArgumentFactory withArgument = FindArgumentEntry(_libraryName, _className))
    return withArgument(_argument);
  return reinterpret_cast<KORCommandFactory>(entry)();
}

KORCommand* KORCommandHeader::StartCommand(void* iArgument)
{
  _argument = iArgument;
  return StartCommand();
}
