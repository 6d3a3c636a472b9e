#ifndef KOR3DBagRep_h
#define KOR3DBagRep_h

#include "KORBagRep.h"

// A bag of 3D representations.
class KOR3DBagRep final : public KORBagRep
{
};

#endif
