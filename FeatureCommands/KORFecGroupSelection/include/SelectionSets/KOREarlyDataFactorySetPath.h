#ifndef KOREarlyDataFactorySetPath_h
#define KOREarlyDataFactorySetPath_h

#include "KOREarlyDataFactory.h"

// Makes the early data "SetPath" when a document rebuilds its selection sets (found by class name).
class KOREarlyDataFactorySetPath : public KOREarlyDataFactory
{
  KORDeclareClass

public:
  KOREarlyDataFactorySetPath() = default;
  KOREarlyDataFactorySetPath(const KOREarlyDataFactorySetPath&) : KOREarlyDataFactory() {}
  KOREarlyDataFactorySetPath& operator=(const KOREarlyDataFactorySetPath&) { return *this; }
  // The class is made through its KORICreateInstance extension, not through its meta-class: null.
  static KORBaseUnknown* CreateItself() { return nullptr; }
  KOREasyEarlyData* CreateData() override;
};

#endif
