#ifndef KOR2DCustomRep_h
#define KOR2DCustomRep_h

#include "KORCustomRep.h"

// A representation in a parameter plane made of the primitives a caller adds.
class KOR2DCustomRep final : public KORCustomRep
{
};

#endif
