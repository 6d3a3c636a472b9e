#include "KORBrpModif.h"

#include "KORBrpRoot.h"

namespace
{
int gKORBrpModifCount = 0;
}

KORBrpModif::KORBrpModif(KORBrpRoot* iItem) : _item(iItem)
{
  if (_item)
    _item->AddRef();
  ++gKORBrpModifCount;
}

KORBrpModif::~KORBrpModif()
{
  --gKORBrpModifCount;
  if (_item)
    _item->Release();
}

int KORBrpModif::GetModifCtr() { return gKORBrpModifCount; }
