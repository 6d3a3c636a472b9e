#ifndef KORListValKORUnicodeString_h
#define KORListValKORUnicodeString_h

#include "KORListOfVal.h"
#include "KORUnicodeString.h"

class KORListValKORUnicodeString : public KORListOfVal<KORUnicodeString>
{
public:
  using KORListOfVal<KORUnicodeString>::KORListOfVal;
};

#endif
