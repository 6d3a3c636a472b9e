#ifndef KORRawColldouble_h
#define KORRawColldouble_h

#include "KORListOfVal.h"

// Raw collection of doubles, ranked from 1.
class KORRawColldouble : public KORListOfVal<double>
{
public:
  using KORListOfVal<double>::KORListOfVal;
};

#endif
