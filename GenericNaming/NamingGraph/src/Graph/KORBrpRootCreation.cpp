#include "KORBrpRootCreation.h"

#include "KORBrpRootDeletion.h"
#include "KORBrpRoot.h"
#include "KORBrpTraces.h"

KORBrpRootCreation::KORBrpRootCreation(KORBrpRoot* iRoot) : KORBrpModif(iRoot)
{
  KORBrpTraceLine("KORBrpRootCreation::constructor");
}

KORBrpRootCreation::~KORBrpRootCreation() { KORBrpTraceLine("KORBrpRootCreation::destructor"); }

int KORBrpRootCreation::Undo()
{
  KORBrpTraceLine("KORBrpRootCreation::Undo");
  return 0;
}

int KORBrpRootCreation::Redo()
{
  KORBrpTraceLine("KORBrpRootCreation::Redo");
  return 0;
}

KORBrpRootDeletion::KORBrpRootDeletion(KORBrpRoot* iRoot) : KORBrpModif(iRoot)
{
  KORBrpTraceLine("KORBrpRootDeletion::constructor");
}

KORBrpRootDeletion::~KORBrpRootDeletion() { KORBrpTraceLine("KORBrpRootDeletion::destructor"); }

int KORBrpRootDeletion::Undo()
{
  KORBrpTraceLine("KORBrpRootDeletion::Undo");
  return 0;
}

int KORBrpRootDeletion::Redo()
{
  KORBrpTraceLine("KORBrpRootDeletion::Redo");
  return 0;
}
