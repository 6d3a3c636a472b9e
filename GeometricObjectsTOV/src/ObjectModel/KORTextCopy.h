#ifndef KORTextCopy_h
#define KORTextCopy_h

#include <cstring>

// A copy of a text that the caller frees with delete[]; null for null.
inline char* KORCopyOfText(const char* iText)
{
  if (!iText)
    return nullptr;
  const std::size_t length = std::strlen(iText);
  char* copy = new char[length + 1];
  std::memcpy(copy, iText, length + 1);
  return copy;
}

#endif
