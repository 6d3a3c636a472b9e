#include "KORFrFCompositeSurface.h"

#include "KORFrFConnectPoint.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFOpeInputError.h"

#include <algorithm>

namespace
{
template <class Item>
Item* CompositeItem(const std::vector<Item*>& iItems, long iRank)
{
  return iRank >= 1 && iRank <= static_cast<long>(iItems.size()) ? iItems[iRank - 1] : nullptr;
}

template <class Item>
void AppendCompositeItem(std::vector<Item*>& ioItems, long& ioCapacity, Item* iItem)
{
  if (static_cast<long>(ioItems.size()) >= ioCapacity)
    ++ioCapacity;
  ioItems.push_back(iItem);
}
} // namespace

KORFrFCompositeSurface::KORFrFCompositeSurface(const long& iSizeMaxSur, const long& iSizeMaxPt)
  : _surfaceCapacity(std::max(iSizeMaxSur, 0L)), _pointCapacity(std::max(iSizeMaxPt, 0L))
{
}

KORFrFCompositeSurface::~KORFrFCompositeSurface()
{
  for (KORFrFConnectSurface* surface : _surfaces)
    delete surface;
  for (KORFrFConnectPoint* point : _points)
    delete point;
}

void KORFrFCompositeSurface::SetSizeMaxSur(const long& iSize) { _surfaceCapacity = std::max(_surfaceCapacity, iSize); }

void KORFrFCompositeSurface::SetSizeMaxPt(const long& iSize) { _pointCapacity = std::max(_pointCapacity, iSize); }

void KORFrFCompositeSurface::CreateConnectSurface(KORSurface* iSurface)
{
  auto* surface = new KORFrFConnectSurface();
  surface->Update(this, iSurface, GetNumberOfConnectSurfaces() + 1);
  AppendCompositeItem(_surfaces, _surfaceCapacity, surface);
}

void KORFrFCompositeSurface::AddConnectSurface(const KORFrFConnectSurface* iSurface)
{
  if (!iSurface)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFConnectSurface");
  AppendCompositeItem(_surfaces, _surfaceCapacity, new KORFrFConnectSurface(*iSurface));
}

void KORFrFCompositeSurface::AddConnectPoint(const KORFrFConnectPoint* iPoint)
{
  if (!iPoint)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFConnectPoint");
  AppendCompositeItem(_points, _pointCapacity, new KORFrFConnectPoint(*iPoint));
}

void KORFrFCompositeSurface::GetConnectSurface(const long& i, KORFrFConnectSurface*& oSurface) const
{
  oSurface = CompositeItem(_surfaces, i);
}

void KORFrFCompositeSurface::GetConnectPoint(const long& i, KORFrFConnectPoint*& oPoint) const
{
  oPoint = CompositeItem(_points, i);
}
