#include "KORStackTrace.h"

#include <execinfo.h>

#include <cstdlib>

std::vector<std::string> KORStackTrace(int iMaxFrameLength)
{
  void* frames[128];
  const int count = backtrace(frames, 128);
  std::vector<std::string> result;
  char** symbols = backtrace_symbols(frames, count);
  if (!symbols)
    return result;
  const size_t limit = iMaxFrameLength > 0 ? static_cast<size_t>(iMaxFrameLength) : 1024;
  // Frame 0 is this function.
  for (int i = 1; i < count; ++i)
  {
    std::string text = symbols[i] ? symbols[i] : "";
    if (text.size() > limit)
      text.resize(limit);
    result.push_back(text);
  }
  std::free(symbols);
  return result;
}
