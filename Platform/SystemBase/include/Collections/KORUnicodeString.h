#ifndef KORUnicodeString_h
#define KORUnicodeString_h

#include <string>

// A text in UTF-8. Lengths and positions count bytes; positions start at 0.
class KORUnicodeString
{
public:
  KORUnicodeString() = default;
  KORUnicodeString(const char* iText) : _text(iText ? iText : "") {}
  KORUnicodeString(const std::string& iText) : _text(iText) {}
  KORUnicodeString(const char* iText, size_t iLength) : _text(iText ? std::string(iText, iLength) : std::string()) {}

  const char* ConvertToChar() const { return _text.c_str(); }
  const char* CastToCharPtr() const { return _text.c_str(); }
  const std::string& GetText() const { return _text; }
  int GetLengthInByte() const { return static_cast<int>(_text.size()); }
  int GetLengthInChar() const;
  int IsNull() const { return _text.empty() ? 1 : 0; }

  // The iLength bytes from iStart, clipped to the text.
  KORUnicodeString SubString(int iStart, int iLength) const;
  // Position of the first occurrence at or after iFrom, or -1.
  int SearchSubString(const KORUnicodeString& iPart, int iFrom = 0) const;
  // The decimal text of a number; ConvertToNum reads one whole (answers 0 when the text is not one).
  void BuildFromNum(long iValue);
  int ConvertToNum(long* oValue) const;

  KORUnicodeString& Append(const KORUnicodeString& iOther)
  {
    _text += iOther._text;
    return *this;
  }
  KORUnicodeString& operator+=(const KORUnicodeString& iOther) { return Append(iOther); }
  friend KORUnicodeString operator+(KORUnicodeString iLeft, const KORUnicodeString& iRight) { return iLeft += iRight; }
  friend bool operator==(const KORUnicodeString& iLeft, const KORUnicodeString& iRight) = default;
  friend bool operator<(const KORUnicodeString& iLeft, const KORUnicodeString& iRight)
  {
    return iLeft._text < iRight._text;
  }

private:
  std::string _text;
};

#endif
