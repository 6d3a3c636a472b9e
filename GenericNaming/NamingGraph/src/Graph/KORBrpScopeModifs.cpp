#include "KORBrpRemoveAssociatedObject.h"
#include "KORBrpScope.h"
#include "KORBrpScopeActivation.h"
#include "KORBrpScopePassivation.h"
#include "KORBrpHost.h"
#include "KORBrpTraces.h"

KORBrpScopeActivation::KORBrpScopeActivation(KORBrpScope* iScope) : KORBrpModif(iScope)
{
  KORBrpTraceLine("KORBrpScopeActivation::constructor");
}

KORBrpScopeActivation::~KORBrpScopeActivation() { KORBrpTraceLine("KORBrpScopeActivation::destructor"); }

int KORBrpScopeActivation::Undo()
{
  KORBrpTraceLine("KORBrpScopeActivation::Undo");
  auto* scope = static_cast<KORBrpScope*>(GetItem());
  scope->SetPassive(1);
  scope->DecCtr();
  return 0;
}

int KORBrpScopeActivation::Redo()
{
  KORBrpTraceLine("KORBrpScopeActivation::Redo");
  auto* scope = static_cast<KORBrpScope*>(GetItem());
  scope->SetPassive(0);
  scope->IncCtr();
  return 0;
}

KORBrpScopePassivation::KORBrpScopePassivation(KORBrpScope* iScope) : KORBrpModif(iScope)
{
  KORBrpTraceLine("KORBrpScopePassivation::constructor");
}

KORBrpScopePassivation::~KORBrpScopePassivation() { KORBrpTraceLine("KORBrpScopePassivation::destructor"); }

int KORBrpScopePassivation::Undo()
{
  KORBrpTraceLine("KORBrpScopePassivation::Undo");
  auto* scope = static_cast<KORBrpScope*>(GetItem());
  scope->SetPassive(0);
  scope->IncCtr();
  return 0;
}

int KORBrpScopePassivation::Redo()
{
  KORBrpTraceLine("KORBrpScopePassivation::Redo");
  auto* scope = static_cast<KORBrpScope*>(GetItem());
  scope->SetPassive(1);
  scope->DecCtr();
  return 0;
}

KORBrpRemoveAssociatedObject::KORBrpRemoveAssociatedObject(KORBrpScope* iScope, KORBaseUnknown* iObject)
  : KORBrpModif(iScope), _object(iObject)
{
  KORBrpTraceLine("KORBrpRemoveAssociatedObject::constructor");
  if (_object)
    _object->AddRef();
}

KORBrpRemoveAssociatedObject::~KORBrpRemoveAssociatedObject()
{
  KORBrpTraceLine("KORBrpRemoveAssociatedObject::destructor");
  if (!_object)
    return;
  KORBrpTellNamingState(_object, 2);
  _object->Release();
}

int KORBrpRemoveAssociatedObject::Undo()
{
  KORBrpTraceLine("KORBrpRemoveAssociatedObject::Undo");
  static_cast<KORBrpScope*>(GetItem())->AddAssociatedObject(KORBaseUnknown_var(_object));
  return 0;
}

int KORBrpRemoveAssociatedObject::Redo()
{
  KORBrpTraceLine("KORBrpRemoveAssociatedObject::Redo");
  static_cast<KORBrpScope*>(GetItem())->RemoveAssociatedObject(KORBaseUnknown_var(_object));
  return 0;
}
