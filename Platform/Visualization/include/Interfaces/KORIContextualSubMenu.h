#ifndef KORIContextualSubMenu_h
#define KORIContextualSubMenu_h

#include "KORInterfaceMacros.h"

class KORCmdStarter;

extern const IID IID_KORIContextualSubMenu;

// The entries an object adds to its contextual menu: the first one (owned by the object), or null.
class KORIContextualSubMenu : public KORBaseUnknown
{
  KORDeclareInterface(KORIContextualSubMenu)

public:
  virtual KORCmdStarter* GetContextualSubMenu() = 0;
};

KORDeclareHandler(KORIContextualSubMenu, KORBaseUnknown);

#endif
