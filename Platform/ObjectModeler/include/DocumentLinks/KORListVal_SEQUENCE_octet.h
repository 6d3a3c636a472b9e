#ifndef KORListVal_SEQUENCE_octet_h
#define KORListVal_SEQUENCE_octet_h

#include "KORListOfVal.h"
#include "_SEQUENCE_octet.h"

// Ordered list of octet sequences (storage names), ranked from 1.
class KORListVal_SEQUENCE_octet : public KORListOfVal<_SEQUENCE_octet>
{
public:
  using KORListOfVal<_SEQUENCE_octet>::KORListOfVal;
};

#endif
