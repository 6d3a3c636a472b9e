#ifndef KORMmQEFScaling_h
#define KORMmQEFScaling_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape scaling feature of the part container, served as KORIQEFScaling.
class KORMmQEFScaling : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmQEFScaling(const char* iName) : KORFeature("Scaling", iName) {}
};

#endif
