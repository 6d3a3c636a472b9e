#ifndef KORImplementationAdapter_h
#define KORImplementationAdapter_h

#include "KORClassMacros.h"

// Base of the implementations that stand alone (no late type to extend): built by their own
// constructors, never by the dictionary, and serving their interfaces through the adapters registered
// for their classes.
class KORImplementationAdapter : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORImplementationAdapter() = default;
  KORImplementationAdapter(const KORImplementationAdapter&) = delete;
  KORImplementationAdapter& operator=(const KORImplementationAdapter&) = delete;
  ~KORImplementationAdapter() override = default;

  // The dictionary cannot make one.
  static KORBaseUnknown* CreateItself() { return nullptr; }
};

#endif
