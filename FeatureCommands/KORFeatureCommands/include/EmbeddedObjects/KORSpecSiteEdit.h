#ifndef KORSpecSiteEdit_h
#define KORSpecSiteEdit_h

#include "KORExtensionAdapter.h"

#include <memory>

class KORCmdStarter;
class KORCommand;
class KORPathElement;

// The edit request and the contextual sub-menu of an embedded-object site: an edit opens the object in
// its server and starts no command; the sub-menu is a fresh "OleContainer" entry at each request.
class KORSpecSiteEdit : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORSpecSiteEdit(KORBaseUnknown* iSite);
  ~KORSpecSiteEdit() override;

  KORCommand* Activate(KORPathElement* iPath);
  KORCmdStarter* GetContextualSubMenu();

private:
  std::unique_ptr<KORCmdStarter> _starter;
};

#endif
