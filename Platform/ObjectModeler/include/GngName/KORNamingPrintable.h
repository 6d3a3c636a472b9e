#ifndef KORNamingPrintable_h
#define KORNamingPrintable_h

#include "KORUnicodeString.h"

// The printable name of an atom.
class KORNamingPrintable
{
public:
  KORNamingPrintable() = default;
  explicit KORNamingPrintable(const KORUnicodeString& iText) : _text(iText) {}

  const KORUnicodeString& GetText() const { return _text; }
  const char* ConvertToChar() const { return _text.ConvertToChar(); }

private:
  KORUnicodeString _text;
};

#endif
