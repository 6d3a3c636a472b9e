#ifndef KOREarlyDataFactorySet_h
#define KOREarlyDataFactorySet_h

#include "KOREarlyDataFactory.h"

// Makes the early data "Set" when a document rebuilds its selection sets (found by class name).
class KOREarlyDataFactorySet : public KOREarlyDataFactory
{
  KORDeclareClass

public:
  KOREarlyDataFactorySet() = default;
  KOREarlyDataFactorySet(const KOREarlyDataFactorySet&) : KOREarlyDataFactory() {}
  KOREarlyDataFactorySet& operator=(const KOREarlyDataFactorySet&) { return *this; }
  // The class is made through its KORICreateInstance extension, not through its meta-class: null.
  static KORBaseUnknown* CreateItself() { return nullptr; }
  KOREasyEarlyData* CreateData() override;
};

#endif
