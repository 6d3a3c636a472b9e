#include "KORFrFConnectSurface.h"

#include "KORFrFConnectCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"

#include <algorithm>

namespace
{
bool IsConnectSide(long iSide) { return iSide >= 0 && iSide <= 3; }
} // namespace

KORFrFConnectSurface::KORFrFConnectSurface() = default;

KORFrFConnectSurface::KORFrFConnectSurface(const KORFrFConnectSurface& iOther)
  : _owner(iOther._owner), _surface(iOther._surface), _rank(iOther._rank)
{
  for (long side = 0; side < 4; ++side)
  {
    const std::vector<KORFrFConnectCurve*>& curves = iOther._curves[side];
    SetNeighbours(side, static_cast<long>(curves.size()), const_cast<const KORFrFConnectCurve**>(curves.data()));
    if (iOther._targets[side])
      _targets[side] = std::make_unique<KORFrFNurbsMultiForm>(*iOther._targets[side]);
  }
}

KORFrFConnectSurface::~KORFrFConnectSurface()
{
  for (long side = 0; side < 4; ++side)
    DeleteCurves(side);
}

void KORFrFConnectSurface::Update(const KORFrFCompositeSurface* iOwner, KORSurface* iSurface, const long& iRank)
{
  _owner = iOwner;
  _surface = iSurface;
  _rank = iRank;
}

void KORFrFConnectSurface::DeleteCurves(long iSide)
{
  for (KORFrFConnectCurve* curve : _curves[iSide])
    delete curve;
  _curves[iSide].clear();
}

void KORFrFConnectSurface::SetNeighbours(long iSide, long iCount, const KORFrFConnectCurve** iCurves)
{
  if (iCount > 0 && !iCurves)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORFrFConnectCurve");
  std::vector<KORFrFConnectCurve*> copies;
  copies.reserve(static_cast<size_t>(std::max(iCount, 0L)));
  for (long i = 0; i < iCount; ++i)
    copies.push_back(iCurves[i] ? new KORFrFConnectCurve(*iCurves[i]) : new KORFrFConnectCurve());
  DeleteCurves(iSide);
  _curves[iSide] = std::move(copies);
}

const std::vector<KORFrFConnectCurve*>& KORFrFConnectSurface::CheckedSide(long iSide) const
{
  if (!IsConnectSide(iSide))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Side");
  return _curves[iSide];
}

void KORFrFConnectSurface::GetNeighbours(long iSide, long& oCount, KORFrFConnectCurve**& oCurves)
{
  const std::vector<KORFrFConnectCurve*>& curves = CheckedSide(iSide);
  oCount = static_cast<long>(curves.size());
  oCurves = _curves[iSide].data();
}

long KORFrFConnectSurface::GetNumberOfConnections() const
{
  return Count(0) + Count(1) + Count(2) + Count(3);
}

long KORFrFConnectSurface::GetMinContinuityOnBoundary(const long& iSide) const
{
  long result = 2;
  for (const KORFrFConnectCurve* curve : CheckedSide(iSide))
    result = std::min(result, curve->GetContinuity());
  return result;
}

long KORFrFConnectSurface::GetMaxContinuityOnBoundary(const long& iSide) const
{
  long result = 0;
  for (const KORFrFConnectCurve* curve : CheckedSide(iSide))
    result = std::max(result, curve->GetContinuity());
  return result;
}

void KORFrFConnectSurface::SetTargetBoundary(const KORFrFNurbsMultiForm* iBoundary, const long& iSide)
{
  if (!IsConnectSide(iSide))
    return;
  _targets[iSide] = iBoundary ? std::make_unique<KORFrFNurbsMultiForm>(*iBoundary) : nullptr;
}

void KORFrFConnectSurface::GetTargetBoundary(const KORFrFNurbsMultiForm*& oBoundary, const long& iSide) const
{
  if (IsConnectSide(iSide))
    oBoundary = _targets[iSide].get();
}
