#ifndef KORMmQEFPlane_h
#define KORMmQEFPlane_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape plane feature of the part container, served as KORIQEFPlane.
class KORMmQEFPlane : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmQEFPlane(const char* iName) : KORFeature("Plane", iName) {}
};

#endif
