#include "KORBreakNurbsSurface2Mk2.h"
#include "KORBreakNurbsSurface4Mk2.h"

#include "KORFrFOpeInputError.h"
#include "KORMathNurbsBipar.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPointOnSurface.h"
#include "KORSurParam.h"

namespace
{
const KORNurbsSurface& BreakNurbsSupport(KORSurface* iSurface)
{
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(iSurface);
  if (!nurbs || !nurbs->GetKnotVectorU() || !nurbs->GetKnotVectorV())
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBreakSurface", "KORNurbsSurface");
  return *nurbs;
}
} // namespace

KORBreakNurbsSurface2Mk2::KORBreakNurbsSurface2Mk2(KORGeoFactory* iFactory, KORPLine* iLine)
  : KORBreakSurfaceMk2(iFactory), _line(iLine)
{
}

std::vector<std::unique_ptr<KORMathNurbsBipar>> KORBreakNurbsSurface2Mk2::Halves(const KORNurbsSurface& iSurface,
                                                                                 long iKind, double iValue)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurfaceRange(iSurface, uL, vL, uH, vH);
  std::vector<std::unique_ptr<KORMathNurbsBipar>> pieces;
  if (iKind == 1)
  {
    RequireInside(iValue, uL, uH, "Break parameter");
    pieces.push_back(Piece(iSurface, uL, iValue, vL, vH));
    pieces.push_back(Piece(iSurface, iValue, uH, vL, vH));
  }
  else if (iKind == 2)
  {
    RequireInside(iValue, vL, vH, "Break parameter");
    pieces.push_back(Piece(iSurface, uL, uH, vL, iValue));
    pieces.push_back(Piece(iSurface, uL, uH, iValue, vH));
  }
  else
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Iso line");
  return pieces;
}

void KORBreakNurbsSurface2Mk2::Run()
{
  const KORNurbsSurface& surface = BreakNurbsSupport(_line->GetSurface());
  const KORSurParam start = _line->GetStart();
  const long kind = static_cast<long>(_line->IsIsoParametric());
  HoldPieces(Halves(surface, kind, kind == 1 ? start.GetParamU() : start.GetParamV()));
}

KORBreakNurbsSurface4Mk2::KORBreakNurbsSurface4Mk2(KORGeoFactory* iFactory, KORPointOnSurface* iPoint)
  : KORBreakSurfaceMk2(iFactory), _point(iPoint)
{
}

void KORBreakNurbsSurface4Mk2::Run()
{
  const KORNurbsSurface& surface = BreakNurbsSupport(_point->GetSurface());
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurfaceRange(surface, uL, vL, uH, vH);
  KORSurParam at;
  _point->GetParam(at);
  const double up = at.GetParamU(), vp = at.GetParamV();
  RequireInside(up, uL, uH, "Break point");
  RequireInside(vp, vL, vH, "Break point");
  std::vector<std::unique_ptr<KORMathNurbsBipar>> pieces;
  pieces.push_back(Piece(surface, uL, up, vL, vp));
  pieces.push_back(Piece(surface, uL, up, vp, vH));
  pieces.push_back(Piece(surface, up, uH, vL, vp));
  pieces.push_back(Piece(surface, up, uH, vp, vH));
  HoldPieces(std::move(pieces));
}
