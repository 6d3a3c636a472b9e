#include "KORTOVCallStack.h"

#include "KORStackTrace.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace
{
// The position of the parameter list of a demangled name: the first '(' outside template
// arguments that does not belong to "operator()".
size_t ParameterListStart(const std::string& iName)
{
  int depth = 0;
  for (size_t i = 0; i < iName.size(); ++i)
  {
    const char c = iName[i];
    if (c == '<')
      ++depth;
    else if (c == '>' && depth > 0)
      --depth;
    else if (c == '(' && depth == 0)
    {
      const bool callOperator = i >= 8 && iName.compare(i - 8, 8, "operator") == 0;
      if (callOperator)
      {
        ++i;
        continue;
      }
      return i;
    }
  }
  return std::string::npos;
}

std::string Demangle(const std::string& iSymbol)
{
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(iSymbol.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  if (status != 0 || !name)
    return iSymbol;
  std::string text = name.get();
  const size_t parameters = ParameterListStart(text);
  if (parameters != std::string::npos)
    text.resize(parameters);
  return text;
}
} // namespace

std::string KORTOVFrameFunctionName(const std::string& iFrame)
{
  const size_t open = iFrame.find('(');
  if (open == std::string::npos)
    return iFrame;
  const size_t end = iFrame.find_first_of("+)", open + 1);
  if (end == std::string::npos || end == open + 1)
    return iFrame;
  return Demangle(iFrame.substr(open + 1, end - open - 1));
}

std::vector<std::string> KORTOVCallStackNames(int iMaxLength)
{
  const size_t limit = iMaxLength > 0 ? static_cast<size_t>(iMaxLength) : 1024;
  std::vector<std::string> frames = KORStackTrace(4096);
  std::vector<std::string> names;
  // Frame 0 is this function.
  for (size_t i = 1; i < frames.size(); ++i)
  {
    std::string name = KORTOVFrameFunctionName(frames[i]);
    if (name.size() > limit)
      name.resize(limit);
    names.push_back(std::move(name));
  }
  return names;
}
