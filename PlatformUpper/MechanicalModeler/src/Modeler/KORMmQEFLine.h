#ifndef KORMmQEFLine_h
#define KORMmQEFLine_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape line feature of the part container, served as KORIQEFLine.
class KORMmQEFLine : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmQEFLine(const char* iName) : KORFeature("Line", iName) {}
};

#endif
