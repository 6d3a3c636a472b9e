#ifndef KORMmQEFLine_h
#define KORMmQEFLine_h

#include "KORClassMacros.h"
#include "Modeler/KORMmMovable.h"

// A hybrid-shape line feature of the part container, served as KORIQEFLine and KORIMove.
class KORMmQEFLine : public KORMmMovable
{
  KORDeclareClass

public:
  explicit KORMmQEFLine(const char* iName) : KORMmMovable("Line", iName) {}
};

#endif
