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

KORCommand* KORCommandHeader::StartCommand()
{
  if (!_available)
    return nullptr;
  KORCommandFactory factory = _factory;
  if (!factory && !_libraryName.empty() && !_className.empty())
  {
    const std::string entry = "fctCreate" + _className;
    factory = reinterpret_cast<KORCommandFactory>(KORGetFunctionAddress(_libraryName.c_str(), entry.c_str()));
  }
  return factory ? factory() : nullptr;
}

KORCommand* KORCommandHeader::StartCommand(void* iArgument)
{
  _argument = iArgument;
  return StartCommand();
}
