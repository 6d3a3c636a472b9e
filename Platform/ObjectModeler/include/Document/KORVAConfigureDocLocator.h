#ifndef KORVAConfigureDocLocator_h
#define KORVAConfigureDocLocator_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORVAConfigureDocLocator;

// Lets the user configure a document locator strategy; served by extensions of the strategy's late
// type.
class KORVAConfigureDocLocator : public KORBaseUnknown
{
  KORDeclareInterface(KORVAConfigureDocLocator)

public:
  // Opens the strategy's settings to the user: S_OK, or E_FAIL when they cannot be shown.
  virtual HRESULT ConfigureDocLocator() = 0;
};

KORDeclareHandler(KORVAConfigureDocLocator, KORBaseUnknown);

#endif
