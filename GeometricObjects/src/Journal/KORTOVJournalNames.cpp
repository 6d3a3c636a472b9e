#include "KORTOVJournalNames.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace KORTOVJournalNames
{
namespace
{
struct Table
{
  int runningNumber = 0;
  // Prefixes declared under each number.
  std::map<long, std::vector<std::string>> prefixes;
};

// Lives as long as the process: operator instances that go at unload still declare and forget names.
Table& TheTable()
{
  static Table* table = new Table;
  return *table;
}

bool IsDeclared(const Parsed& iName)
{
  const auto& prefixes = TheTable().prefixes;
  const auto found = prefixes.find(iName.number);
  return found != prefixes.end() &&
         std::find(found->second.begin(), found->second.end(), iName.prefix) != found->second.end();
}

void RaiseRunningNumber(long iNumber)
{
  int& running = TheTable().runningNumber;
  if (running < iNumber)
    running = static_cast<int>(iNumber);
}
} // namespace

Parsed Parse(const char* iName)
{
  Parsed parsed;
  if (!iName)
    return parsed;
  const std::size_t length = std::strlen(iName);
  std::size_t start = length;
  while (start > 0 && iName[start - 1] >= '0' && iName[start - 1] <= '9')
    --start;
  long number = 0;
  bool valid = start < length;
  for (std::size_t i = start; valid && i < length; ++i)
  {
    const long digit = iName[i] - '0';
    valid = number <= (MaxNumber - digit) / 10;
    number = valid ? number * 10 + digit : 0;
  }
  parsed.prefix.assign(iName, valid ? start : length);
  parsed.number = valid ? number : 0;
  return parsed;
}

long HasBeenDeclared(const char* iName)
{
  if (!iName)
    return -1;
  const Parsed parsed = Parse(iName);
  RaiseRunningNumber(parsed.number);
  return IsDeclared(parsed) ? -1 : parsed.number;
}

void Declare(const char* iName)
{
  if (HasBeenDeclared(iName) < 0)
    return;
  Parsed parsed = Parse(iName);
  TheTable().prefixes[parsed.number].push_back(std::move(parsed.prefix));
}

int& RunningNumber() { return TheTable().runningNumber; }

void Clear()
{
  TheTable().prefixes.clear();
  TheTable().runningNumber = 0;
}
} // namespace KORTOVJournalNames
