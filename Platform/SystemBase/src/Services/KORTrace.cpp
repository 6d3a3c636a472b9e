#include "KORTrace.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

KORTrace::KORTrace(const char* iName, const char* iTitle, int iActive, const char* iOutput, int iBufferSize)
  : _name(iName ? iName : ""), _title(iTitle ? iTitle : ""), _active(iActive != 0),
    _output(iOutput ? iOutput : "STDOUT"), _bufferSize(iBufferSize > 0 ? iBufferSize : 1024)
{
  if (_output == "STDOUT")
    _stream = stdout;
  else if (_output == "STDERR")
    _stream = stderr;
  else
  {
    _stream = std::fopen(_output.c_str(), "w");
    _ownsStream = _stream != nullptr;
  }
}

KORTrace::~KORTrace()
{
  if (_ownsStream)
    std::fclose(_stream);
}

void KORTrace::Write(const char* iText) const
{
  std::fputs(iText, _stream);
  // Files are flushed too: a journal is read while its process still runs, or after it died.
  if (_stream != stderr)
    std::fflush(_stream);
}

void KORTrace::TraPrint(const char* iFormat, ...) const
{
  if (!IsActive() || !iFormat)
    return;
  std::vector<char> buffer(static_cast<size_t>(_bufferSize) + 1, '\0');
  va_list arguments;
  va_start(arguments, iFormat);
  std::vsnprintf(buffer.data(), buffer.size(), iFormat, arguments);
  va_end(arguments);
  Write(buffer.data());
}

void KORTrace::traput(const char* iText) const
{
  if (IsActive() && iText)
    Write(iText);
}

void KORTrace::_traputl(const char* iPrefix, long iValue, char iEnd) const
{
  if (!IsActive())
    return;
  char text[32];
  std::snprintf(text, sizeof text, "%ld", iValue);
  if (iPrefix)
    Write(iPrefix);
  Write(text);
  const char end[2] = {iEnd, '\0'};
  Write(end);
}

void KORTrace::_traputf(const char* iPrefix, float iValue, char iEnd) const
{
  if (!IsActive())
    return;
  char text[48];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(iValue));
  if (iPrefix)
    Write(iPrefix);
  Write(text);
  const char end[2] = {iEnd, '\0'};
  Write(end);
}

void KORTrace::TraPutLN(const char* iText) const
{
  if (!IsActive())
    return;
  if (iText)
    Write(iText);
  Write("\n");
}
