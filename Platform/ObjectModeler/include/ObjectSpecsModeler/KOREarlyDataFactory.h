#ifndef KOREarlyDataFactory_h
#define KOREarlyDataFactory_h

#include "KORClassMacros.h"

class KOREasyEarlyData;

// Makes the early data of one early-spec feature type; registered in the dictionary by class name.
class KOREarlyDataFactory : public KORBaseUnknown
{
  KORDeclareClass

public:
  virtual KOREasyEarlyData* CreateData() = 0;
};

#endif
