#ifndef KORRawCollint_h
#define KORRawCollint_h

#include "KORListOfVal.h"

// Raw collection of integers, ranked from 1.
class KORRawCollint : public KORListOfVal<int>
{
public:
  using KORListOfVal<int>::KORListOfVal;
};

#endif
