#ifndef KORMmTool_h
#define KORMmTool_h

#include "KORClassMacros.h"
#include "Modeler/KORMmMovable.h"

// A tool (body) of a part container, served as KORIMechanicalTool, KORIMove and KORIDescendants: its
// attribute "Features" lists the features made into it.
class KORMmTool : public KORMmMovable
{
  KORDeclareClass

public:
  explicit KORMmTool(const char* iName);
  int GetNumberOfChildren() const;
};

#endif
