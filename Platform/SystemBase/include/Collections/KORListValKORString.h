#ifndef KORListValKORString_h
#define KORListValKORString_h

#include "KORListOfVal.h"
#include "KORString.h"

class KORListValKORString : public KORListOfVal<KORString>
{
public:
  using KORListOfVal<KORString>::KORListOfVal;
};

#endif
