#ifndef KORMmQEFPoint_h
#define KORMmQEFPoint_h

#include "KORClassMacros.h"
#include "Modeler/KORMmMovable.h"

// A hybrid-shape point feature of the part container, served as KORIQEFPoint and KORIMove.
class KORMmQEFPoint : public KORMmMovable
{
  KORDeclareClass

public:
  explicit KORMmQEFPoint(const char* iName) : KORMmMovable("Point", iName) {}
};

#endif
