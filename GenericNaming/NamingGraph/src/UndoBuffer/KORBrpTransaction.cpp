#include "KORBrpTransaction.h"

#include "KORBrpModif.h"
#include "KORBrpRoot.h"

#include <cstdlib>
#include <cstring>

namespace
{
// KORBRP_TASS, read on the first modification of the process.
bool KORBrpTassSet()
{
  static const bool set = std::getenv("KORBRP_TASS") != nullptr;
  return set;
}

const char* KORBrpOppositeOf(const char* iTypeName)
{
  if (std::strcmp(iTypeName, "KORBrpScopePassivation") == 0)
    return "KORBrpScopeActivation";
  if (std::strcmp(iTypeName, "KORBrpRootDeletion") == 0)
    return "KORBrpRootCreation";
  return nullptr;
}
} // namespace

KORBrpTransaction::~KORBrpTransaction()
{
  for (int i = _modifs.Size(); i >= 1; --i)
    delete _modifs[i];
}

void KORBrpTransaction::AddModif(KORBrpModif* iModif)
{
  if (!iModif)
    return;
  const char* opposite = KORBrpTassSet() ? KORBrpOppositeOf(iModif->GetTypeName()) : nullptr;
  if (opposite)
  {
    for (int i = _modifs.Size(); i >= 1; --i)
    {
      KORBrpModif* earlier = _modifs[i];
      if (earlier->GetItem() != iModif->GetItem())
        continue;
      if (std::strcmp(earlier->GetTypeName(), opposite) == 0)
      {
        // The two changes cancel.
        _modifs.RemovePosition(i);
        delete earlier;
        delete iModif;
        return;
      }
      break;
    }
  }
  _modifs.Append(iModif);
}

void KORBrpTransaction::Undo()
{
  for (int i = _modifs.Size(); i >= 1; --i)
    _modifs[i]->Undo();
}

void KORBrpTransaction::Redo()
{
  for (int i = 1; i <= _modifs.Size(); ++i)
    _modifs[i]->Redo();
}

void KORBrpTransaction::TakeOver(KORBrpTransaction& ioOther)
{
  _modifs.Append(ioOther._modifs);
  ioOther._modifs.RemoveAll();
}

void KORBrpTransaction::SetModifiable(int iModifiable)
{
  for (KORBrpModif* modif : _modifs)
  {
    KORBrpRoot* root = modif->GetItem();
    if (!root)
      continue;
    if (iModifiable)
      root->SetModifiable();
    else
      root->SetUnModifiable();
  }
}
