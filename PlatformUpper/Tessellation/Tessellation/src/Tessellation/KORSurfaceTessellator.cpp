#include "KORSurfaceTessellator.h"

#include "KORTessSurfaceGrid.h"

KORSurfaceTessellator::KORSurfaceTessellator(double iSag, double iMaxAngle) : _sag(iSag), _maxAngle(iMaxAngle) {}

KORSurfaceTessellator::~KORSurfaceTessellator() = default;

void KORSurfaceTessellator::AddSurface(const KORSurface* iSurface, const KORSurLimits& iLimits)
{
  if (iSurface)
    _entries.push_back(std::make_unique<Entry>(iSurface, iLimits));
}

int KORSurfaceTessellator::Run()
{
  int done = 0;
  for (auto& entry : _entries)
    done += KORTessMeshSurface(*entry->surface, entry->limits, _sag, _maxAngle, entry->mesh);
  return done;
}

const KORSurfaceTessellator::Entry* KORSurfaceTessellator::Find(const KORSurface* iSurface) const
{
  for (const auto& entry : _entries)
    if (entry->surface == iSurface)
      return entry.get();
  return nullptr;
}

void KORSurfaceTessellator::GetSurface(const KORSurface* iSurface, int& oPlanar, KORTessPointIter*& oPoints,
                                       KORTessStripeIter*& oStrips, KORTessTrianIter*& oTriangles) const
{
  const Entry* entry = Find(iSurface);
  const bool has = entry && entry->mesh.GetNumberOfPoints() > 0;
  Entry* mutableEntry = const_cast<Entry*>(entry);
  oPlanar = has ? entry->mesh.planar : 0;
  oPoints = has ? &mutableEntry->pointIter : nullptr;
  oStrips = has ? &mutableEntry->stripIter : nullptr;
  oTriangles = has ? &mutableEntry->trianIter : nullptr;
}

const KORTessMesh* KORSurfaceTessellator::GetMesh(const KORSurface* iSurface) const
{
  const Entry* entry = Find(iSurface);
  return entry && entry->mesh.GetNumberOfPoints() > 0 ? &entry->mesh : nullptr;
}
