#ifndef KOR3DCustomRep_h
#define KOR3DCustomRep_h

#include "KORCustomRep.h"

// A 3D representation made of the primitives a caller adds.
class KOR3DCustomRep final : public KORCustomRep
{
};

#endif
