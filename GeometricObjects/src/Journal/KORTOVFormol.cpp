#include "KORTOVFormol.h"

#include "KORGeometry.h"

KORTOVFormol::KORTOVFormol() : _objects(16) {}

KORTOVFormol::~KORTOVFormol() { unlockAll(); }

void KORTOVFormol::lock(KORGeometry* iGeometry)
{
  if (!iGeometry || _objects.Locate(iGeometry))
    return;
  _objects.Append(iGeometry);
  iGeometry->AddRef();
}

void KORTOVFormol::unlockAll()
{
  for (int rank = _objects.Size(); rank >= 1; --rank)
    _objects[rank]->Release();
  _objects.RemoveAll();
}
