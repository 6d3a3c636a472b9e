#ifndef KORRawCollfloat_h
#define KORRawCollfloat_h

#include "KORListOfVal.h"

// Raw collection of floats, ranked from 1.
class KORRawCollfloat : public KORListOfVal<float>
{
public:
  using KORListOfVal<float>::KORListOfVal;
};

#endif
