#include "KORRunningObjectTable.h"

#include <algorithm>

unsigned long KORRunningObjectTable::Register(const std::string& iName, const void* iObject)
{
  if (iName.empty())
    return 0;
  _registrations.push_back({++_lastCookie, iName, iObject});
  return _lastCookie;
}

int KORRunningObjectTable::Revoke(unsigned long iCookie)
{
  auto found = std::find_if(_registrations.begin(), _registrations.end(),
                            [iCookie](const Registration& r) { return r.cookie == iCookie; });
  if (found == _registrations.end())
    return 0;
  _registrations.erase(found);
  return 1;
}

int KORRunningObjectTable::RevokeObject(const void* iObject)
{
  const auto before = _registrations.size();
  std::erase_if(_registrations, [iObject](const Registration& r) { return r.object == iObject; });
  return static_cast<int>(before - _registrations.size());
}

int KORRunningObjectTable::IsRunning(const std::string& iName) const
{
  return std::any_of(_registrations.begin(), _registrations.end(),
                     [&iName](const Registration& r) { return r.name == iName; })
           ? 1
           : 0;
}
