#ifndef KORMmTool_h
#define KORMmTool_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A tool (body) of a part container, served as KORIDescendants: its attribute "Features" lists the
// features made into it.
class KORMmTool : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmTool(const char* iName);
  int GetNumberOfChildren() const;
};

#endif
