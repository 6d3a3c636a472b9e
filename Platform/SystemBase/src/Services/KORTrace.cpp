#include "KORTrace.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

KORTrace::KORTrace(const char* iName, const char* iTitle, int iActive, const char* iOutput, int iBufferSize)
  : _name(iName ? iName : ""), _title(iTitle ? iTitle : ""), _active(iActive != 0),
    _output(iOutput ? iOutput : "STDOUT"), _bufferSize(iBufferSize > 0 ? iBufferSize : 1024)
{
}

KORTrace::~KORTrace() = default;

void KORTrace::TraPrint(const char* iFormat, ...) const
{
  if (!_active || !iFormat)
    return;
  std::vector<char> buffer(static_cast<size_t>(_bufferSize) + 1, '\0');
  va_list arguments;
  va_start(arguments, iFormat);
  std::vsnprintf(buffer.data(), buffer.size(), iFormat, arguments);
  va_end(arguments);
  if (_output == "STDOUT")
  {
    std::fputs(buffer.data(), stdout);
    std::fflush(stdout);
    return;
  }
  if (_output == "STDERR")
  {
    std::fputs(buffer.data(), stderr);
    return;
  }
  if (FILE* file = std::fopen(_output.c_str(), "a"))
  {
    std::fputs(buffer.data(), file);
    std::fclose(file);
  }
}
