#ifndef KORMmQEFJoin_h
#define KORMmQEFJoin_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape join of the part container: curves joined end to end into one wire, served as
// KORIQEFAssemble. Its arguments are the count of curves and the curves in order.
class KORMmQEFJoin : public KORFeature
{
  KORDeclareClass

public:
  KORMmQEFJoin();
};

#endif
