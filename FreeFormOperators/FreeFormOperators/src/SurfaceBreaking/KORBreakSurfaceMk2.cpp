#include "KORBreakSurfaceMk2.h"

#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORNurbsSurface.h"
#include "KORSurLimits.h"

#include "Support/KORFrFRequireNonNegative.h"

#include <cmath>

KORBreakSurfaceMk2::KORBreakSurfaceMk2(KORGeoFactory* iFactory) : _factory(iFactory) {}

KORBreakSurfaceMk2::~KORBreakSurfaceMk2() { _factory = nullptr; }

unsigned char KORBreakSurfaceMk2::NextBreakSurface()
{
  if (_current < _count)
    ++_current;
  return _current < _count ? 1 : 0;
}

const KORMathNurbsBipar& KORBreakSurfaceMk2::Current(const char* iWhere) const
{
  if (_current < 0 || _current >= _count)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakSurface", iWhere);
  return *_pieces[static_cast<size_t>(_current)];
}

KORSurface* KORBreakSurfaceMk2::GetBreakSurface() const
{
  return Current("CreateBreakSurface").ConvertToNurbsSurface(_factory);
}

void KORBreakSurfaceMk2::SetGlobalBreakSurface(KORSurface* iSurface) const
{
  auto* nurbs = dynamic_cast<KORNurbsSurface*>(iSurface);
  if (!nurbs || !nurbs->GetKnotVectorU() || !nurbs->GetKnotVectorV())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "BreakSurface", "SetGlobalBreakSurface");
  Current("SetGlobalBreakSurface");
  *_pieces[static_cast<size_t>(_current)] = KORMathNurbsBipar(nurbs, nullptr);
}

void KORBreakSurfaceMk2::HoldPieces(std::vector<std::unique_ptr<KORMathNurbsBipar>>&& iPieces)
{
  _count = 0;
  for (auto& piece : _pieces)
    piece.reset();
  for (auto& piece : iPieces)
    if (piece && _count < static_cast<long>(_pieces.size()))
      _pieces[static_cast<size_t>(_count++)] = std::move(piece);
  BeginningBreakSurface();
}

std::unique_ptr<KORMathNurbsBipar> KORBreakSurfaceMk2::Piece(const KORNurbsSurface& iSurface, double iU0,
                                                             double iU1, double iV0, double iV1)
{
  KORSurLimits limits;
  limits.SetExtremities(iU0, iV0, iU1, iV1, iSurface.GetParamReference());
  return std::make_unique<KORFrFNurbsBipar>(&iSurface, &limits);
}

void KORBreakSurfaceMk2::SurfaceRange(const KORNurbsSurface& iSurface, double& oUL, double& oVL, double& oUH,
                                      double& oVH)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oUL, oVL, oUH, oVH);
  if (!(std::isfinite(oUL) && std::isfinite(oVL) && std::isfinite(oUH) && std::isfinite(oVH)) || !(oUH > oUL) ||
      !(oVH > oVL))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Surface limits");
}

void KORBreakSurfaceMk2::RequireInside(double iValue, double iLow, double iHigh, const char* iWhat)
{
  // Narrower than this, a piece has no span a knot vector can hold.
  const double margin = 1e-9 * (1.0 + std::fabs(iLow) + std::fabs(iHigh));
  if (!(iValue > iLow + margin && iValue < iHigh - margin))
    KORFrFRaise(0x20008, __FILE__, __LINE__, iWhat);
}

void KORBreakSurfaceMk2::RequireTolerance(double iTolerance) { KORFrFRequireNonNegative(iTolerance, "Tolerance"); }
