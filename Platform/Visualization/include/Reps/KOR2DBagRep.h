#ifndef KOR2DBagRep_h
#define KOR2DBagRep_h

#include "KORBagRep.h"

// A bag of representations in a parameter plane.
class KOR2DBagRep final : public KORBagRep
{
};

#endif
