#ifndef TRQFitting_h
#define TRQFitting_h

#include "KORClassMacros.h"

#include <vector>

class KORWorkshopElement;

// The configuration of the fitting workbench "TRQFitting" in the product workshop, served as
// KORIPRDWorkshopConfiguration: its command headers, its toolbars and menu, and the interface its
// add-ins implement. The headers it creates live in the host's list of headers.
class TRQFitting : public KORBaseUnknown
{
  KORDeclareClass

public:
  TRQFitting() = default;

  // KORIPRDWorkshopConfiguration.
  void CreateCommands();
  KORWorkshopElement* CreateWorkbench();
  const char* GetAddinInterface();
  void GetCustomInterfaces(std::vector<IID>* ioIdentifiers);

private:
  ~TRQFitting() override = default;
};

#endif
