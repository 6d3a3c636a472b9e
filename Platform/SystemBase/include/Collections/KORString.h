#ifndef KORString_h
#define KORString_h

#include <string>

// Text string of the host.
class KORString
{
public:
  KORString() = default;
  KORString(const char* iText) : _text(iText ? iText : "") {}
  KORString(const std::string& iText) : _text(iText) {}

  const char* CastToCharPtr() const { return _text.c_str(); }
  operator const char*() const { return _text.c_str(); }
  int GetLengthInChar() const { return static_cast<int>(_text.size()); }
  const std::string& GetText() const { return _text; }
  KORString& Append(const KORString& iOther)
  {
    _text += iOther._text;
    return *this;
  }
  KORString& operator+=(const KORString& iOther) { return Append(iOther); }
  // Appends the number in decimal.
  KORString& operator+=(long iValue)
  {
    _text += std::to_string(iValue);
    return *this;
  }
  KORString& operator+=(int iValue) { return *this += static_cast<long>(iValue); }
  friend bool operator==(const KORString& iLeft, const KORString& iRight) { return iLeft._text == iRight._text; }
  friend bool operator<(const KORString& iLeft, const KORString& iRight) { return iLeft._text < iRight._text; }

private:
  std::string _text;
};

#endif
