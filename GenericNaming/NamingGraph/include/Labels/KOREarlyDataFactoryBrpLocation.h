#ifndef KOREarlyDataFactoryBrpLocation_h
#define KOREarlyDataFactoryBrpLocation_h

#include "KOREarlyDataFactory.h"

// Makes the early data of "BrpLocation" features when a document rebuilds them.
class KOREarlyDataFactoryBrpLocation : public KOREarlyDataFactory
{
  KORDeclareClass

public:
  KOREasyEarlyData* CreateData() override;
};

#endif
