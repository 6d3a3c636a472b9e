#ifndef KORIPRDWorkshopConfiguration_h
#define KORIPRDWorkshopConfiguration_h

#include "KORInterfaceMacros.h"

#include <vector>

class KORWorkshopElement;

extern const IID IID_KORIPRDWorkshopConfiguration;

// A workbench of the product workshop: it creates its command headers, builds its workbench (a new
// element tree owned by the caller), names the interface its add-ins implement, and adds the
// identifiers of the interfaces it serves beyond the workshop's own to a list when one is given.
class KORIPRDWorkshopConfiguration : public KORBaseUnknown
{
  KORDeclareInterface(KORIPRDWorkshopConfiguration)

public:
  virtual void CreateCommands() = 0;
  virtual KORWorkshopElement* CreateWorkbench() = 0;
  virtual const char* GetAddinInterface() = 0;
  virtual void GetCustomInterfaces(std::vector<IID>* ioIdentifiers) = 0;
};

KORDeclareHandler(KORIPRDWorkshopConfiguration, KORBaseUnknown);

#endif
