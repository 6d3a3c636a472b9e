#ifndef KORMmQEFPlane_h
#define KORMmQEFPlane_h

#include "KORClassMacros.h"
#include "Modeler/KORMmMovable.h"

// A hybrid-shape plane feature of the part container, served as KORIQEFPlane and KORIMove.
class KORMmQEFPlane : public KORMmMovable
{
  KORDeclareClass

public:
  explicit KORMmQEFPlane(const char* iName) : KORMmMovable("Plane", iName) {}
};

#endif
