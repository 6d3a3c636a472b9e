#ifndef KORMmQEFPoint_h
#define KORMmQEFPoint_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape point feature of the part container, served as KORIQEFPoint.
class KORMmQEFPoint : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmQEFPoint(const char* iName) : KORFeature("Point", iName) {}
};

#endif
