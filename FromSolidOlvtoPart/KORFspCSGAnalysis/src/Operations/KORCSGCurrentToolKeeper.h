#ifndef KORCSGCurrentToolKeeper_h
#define KORCSGCurrentToolKeeper_h

#include "KORCSGSolid.h"
#include "KORIPrtManagement.h"

// Makes the part's current tool current again when it ends.
class KORCSGCurrentToolKeeper
{
public:
  explicit KORCSGCurrentToolKeeper(KORCSGSolid* iSolid) : _container(iSolid->GetPrtContainer())
  {
    if (_container != nullptr)
      _tool = _container->GetCurrentTool();
  }
  ~KORCSGCurrentToolKeeper()
  {
    if (_tool == nullptr)
      return;
    KORIPrtManagement_var management(static_cast<KORBaseUnknown*>(_container.GetPointer()));
    if (management != nullptr)
      management->SetCurrentTool(_tool);
  }
  KORCSGCurrentToolKeeper(const KORCSGCurrentToolKeeper&) = delete;
  KORCSGCurrentToolKeeper& operator=(const KORCSGCurrentToolKeeper&) = delete;

private:
  KORIPrtContainer_var _container;
  KORISpecObject_var _tool;
};

#endif
