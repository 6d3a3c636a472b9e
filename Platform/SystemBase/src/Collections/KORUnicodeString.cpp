#include "KORUnicodeString.h"

#include <algorithm>
#include <charconv>

int KORUnicodeString::GetLengthInChar() const
{
  // Continuation bytes of UTF-8 are 10xxxxxx.
  return static_cast<int>(std::count_if(_text.begin(), _text.end(),
                                        [](char iByte) { return (static_cast<unsigned char>(iByte) & 0xC0) != 0x80; }));
}

KORUnicodeString KORUnicodeString::SubString(int iStart, int iLength) const
{
  if (iStart < 0 || iLength <= 0 || iStart >= GetLengthInByte())
    return {};
  return KORUnicodeString(_text.substr(static_cast<size_t>(iStart), static_cast<size_t>(iLength)));
}

int KORUnicodeString::SearchSubString(const KORUnicodeString& iPart, int iFrom) const
{
  if (iFrom < 0 || iFrom > GetLengthInByte())
    return -1;
  const size_t found = _text.find(iPart._text, static_cast<size_t>(iFrom));
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

void KORUnicodeString::BuildFromNum(long iValue) { _text = std::to_string(iValue); }

int KORUnicodeString::ConvertToNum(long* oValue) const
{
  long value = 0;
  const char* first = _text.data();
  const char* last = first + _text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (_text.empty() || error != std::errc() || end != last)
    return 0;
  if (oValue)
    *oValue = value;
  return 1;
}
