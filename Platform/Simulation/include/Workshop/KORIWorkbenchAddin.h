#ifndef KORIWorkbenchAddin_h
#define KORIWorkbenchAddin_h

#include "KORInterfaceMacros.h"

class KORWorkshopElement;

extern const IID IID_KORIWorkbenchAddin;

// An add-in of a workbench: creates its command headers and builds its toolbars (a new element chain
// owned by the caller, null when it adds none).
class KORIWorkbenchAddin : public KORBaseUnknown
{
  KORDeclareInterface(KORIWorkbenchAddin)

public:
  virtual void CreateCommands() = 0;
  virtual KORWorkshopElement* CreateToolbars() = 0;
};

KORDeclareHandler(KORIWorkbenchAddin, KORBaseUnknown);

#endif
