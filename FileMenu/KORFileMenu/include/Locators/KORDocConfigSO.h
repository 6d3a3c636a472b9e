#ifndef KORDocConfigSO_h
#define KORDocConfigSO_h

#include "KORClassMacros.h"

// Configures the search-order strategy of the document locators (late type "File_SearchOrder"):
// served there as KORVAConfigureDocLocator, it opens the search-order dialog and keeps nothing of it.
class KORDocConfigSO : public KORBaseUnknown
{
  KORDeclareClass

public:
  static KORBaseUnknown* CreateItself();
  // Opens the dialog. S_OK.
  HRESULT ConfigureDocLocator();
};

#endif
