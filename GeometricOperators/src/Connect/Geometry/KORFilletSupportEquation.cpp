#include "Connect/Geometry/KORFilletSupportEquation.h"

#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORProcOffsetSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
constexpr long kFilletValueAndFirst = KORMathFunctionXY::OptionValue | KORMathFunctionXY::OptionFirstDeriv;
constexpr long kFilletUpToSecond = kFilletValueAndFirst | KORMathFunctionXY::OptionSecondDeriv;
// A point the normal evaluator finds regular beyond doubt: |Su ^ Sv| above this share of
// |Su|^2 + |Sv|^2 (the evaluator's own share is far smaller).
constexpr double kFilletClearlyRegular = 1e-6;

} // namespace

KORFilletSupportEquation::KORFilletSupportEquation(KORSurface* iSurface, bool iOwnEquation)
{
  _evaluated = iSurface;
  const KORSurface* representation = KORRepresentationOf(iSurface);
  if (!iOwnEquation && representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
  {
    const auto* offset = dynamic_cast<const KORProcOffsetSurface*>(representation);
    if (offset && offset->GetReference())
    {
      _evaluated = offset->GetReference();
      _offset = offset->GetOffset();
    }
  }
  _evaluated->Lock();
  _evaluated->GetGlobalEquation(_functions[0], _functions[1], _functions[2]);
  KORSurLimits limits;
  _evaluated->GetLimits(limits);
  const KORSurParam middle(0.5, 0.5, limits);
  _normal.SetEquations(_functions[0], _functions[1], _functions[2]);
  _normal.SetDomainCenter(middle.GetParamU(), middle.GetParamV());
  ShareAngle();
  ReadPlane(middle.GetParamU(), middle.GetParamV());
}

void KORFilletSupportEquation::ShareAngle()
{
  _coordinates = KORMathCoordinateTriple(_functions);
  _ruled = _coordinates.SharesAngle();
  for (int i = 0; i < 3 && _ruled; ++i)
    _ruled = std::strcmp(_coordinates.AlongV(i)->IsA(), "KORMathLinearX") == 0;
}

void KORFilletSupportEquation::ReadPlane(double iU, double iV)
{
  for (int i = 0; i < 3; ++i)
    if (!_functions[i] || std::strcmp(_functions[i]->IsA(), "KORMathLinearXY") != 0)
      return;
  // Affine coordinates: constant first derivatives, zero higher ones, so what the general paths give
  // at one point they give at all; a degenerate plane keeps them.
  Jet jet;
  EvalCoordinates(iU, iV, kFilletUpToSecond, jet);
  if (!NormalFromDerivatives(1, jet))
    return;
  KORMathVector normal;
  KORMathVector nu;
  KORMathVector nv;
  _planarSecondDefined = _normal.EvalNormalDerivAndSecondDeriv(iU, iV, normal, nu, nv, _planarNormalSecond[0],
                                                               _planarNormalSecond[1], _planarNormalSecond[2]);
  _planarJet = jet;
  _planar = true;
}

bool KORFilletSupportEquation::NormalFromDerivatives(int iOrder, Jet& ioJet)
{
  const KORMathVector cross = ioJet.su ^ ioJet.sv;
  const double area = std::sqrt(cross.SquareNorm());
  if (!(area > 1e-12 * (ioJet.su.SquareNorm() + ioJet.sv.SquareNorm()) && area > 0.0))
    return false;
  ioJet.normal = cross / area;
  ioJet.normalDefined = true;
  if (iOrder == 0)
    return true;
  // N = n / |n| with n = Su ^ Sv: N' = (n' - (N.n') N) / |n|.
  const KORMathVector alongU = (ioJet.suu ^ ioJet.sv) + (ioJet.su ^ ioJet.suv);
  const KORMathVector alongV = (ioJet.suv ^ ioJet.sv) + (ioJet.su ^ ioJet.svv);
  ioJet.nu = (alongU - (ioJet.normal * alongU) * ioJet.normal) / area;
  ioJet.nv = (alongV - (ioJet.normal * alongV) * ioJet.normal) / area;
  return true;
}

void KORFilletSupportEquation::EvalCoordinates(double iU, double iV, long iMask, Jet& oJet) const
{
  double f[3];
  double fu[3];
  double fv[3];
  double fuu[3] = {};
  double fuv[3] = {};
  double fvv[3] = {};
  _coordinates.Eval(iU, iV, iMask, f, fu, fv, fuu, fuv, fvv);
  oJet.point = KORMathPoint(f[0], f[1], f[2]);
  oJet.su = KORMathVector(fu[0], fu[1], fu[2]);
  oJet.sv = KORMathVector(fv[0], fv[1], fv[2]);
  oJet.suu = KORMathVector(fuu[0], fuu[1], fuu[2]);
  oJet.suv = KORMathVector(fuv[0], fuv[1], fuv[2]);
  oJet.svv = KORMathVector(fvv[0], fvv[1], fvv[2]);
}

KORFilletSupportEquation::~KORFilletSupportEquation() { _evaluated->Unlock(); }

bool KORFilletSupportEquation::Eval(double iU, double iV, int iOrder, Jet& oJet) const
{
  if (_planar)
  {
    const KORMathPoint point(_functions[0]->Eval(iU, iV), _functions[1]->Eval(iU, iV), _functions[2]->Eval(iU, iV));
    oJet = _planarJet;
    oJet.point = point;
    if (iOrder == 0)
      oJet.nu = oJet.nv = KORMathVector();
    return true;
  }
  EvalCoordinates(iU, iV, iOrder >= 1 ? kFilletUpToSecond : kFilletValueAndFirst, oJet);
  // A regular point is served from the derivatives at hand; a degenerate one by the limit normal.
  bool defined = NormalFromDerivatives(iOrder, oJet);
  if (defined && iOrder == 0)
    return true;
  if (iOrder == 0)
  {
    oJet.normalDefined = _normal.EvalNormal(iU, iV, oJet.normal);
    return oJet.normalDefined;
  }
  if (!defined)
    defined = oJet.normalDefined = _normal.EvalNormalAndDeriv(iU, iV, oJet.normal, oJet.nu, oJet.nv);
  _last = LastJet{iU, iV, oJet, defined, true};
  return defined;
}

bool KORFilletSupportEquation::EvalFirst(double iU, double iV, Jet& oJet) const
{
  if (_last.valid && std::bit_cast<std::uint64_t>(iU) == std::bit_cast<std::uint64_t>(_last.u) &&
      std::bit_cast<std::uint64_t>(iV) == std::bit_cast<std::uint64_t>(_last.v))
  {
    oJet = _last.jet;
    return _last.defined;
  }
  return Eval(iU, iV, 1, oJet);
}

bool KORFilletSupportEquation::EvalSecond(double iU, double iV, KORMathVector oPoint[3], KORMathVector oNormal[3]) const
{
  if (_planar)
  {
    oPoint[0] = _planarJet.suu;
    oPoint[1] = _planarJet.suv;
    oPoint[2] = _planarJet.svv;
    for (int i = 0; i < 3; ++i)
      oNormal[i] = _planarNormalSecond[i];
    return _planarSecondDefined;
  }
  Jet jet;
  EvalFirst(iU, iV, jet);
  oPoint[0] = jet.suu;
  oPoint[1] = jet.suv;
  oPoint[2] = jet.svv;
  if (_coordinates.SharesAngle() && SharedNormalSecond(iU, iV, jet, oNormal))
    return true;
  KORMathVector normal;
  KORMathVector nu;
  KORMathVector nv;
  return _normal.EvalNormalDerivAndSecondDeriv(iU, iV, normal, nu, nv, oNormal[0], oNormal[1], oNormal[2]);
}

bool KORFilletSupportEquation::SharedNormalSecond(double iU, double iV, const Jet& iJet, KORMathVector oNormal[3]) const
{
  // The normal evaluator's jet, its third derivatives from the same cosine and sine; only where the
  // evaluator would find the point regular beyond doubt.
  KORMathNormal::Jet jet;
  jet.su = iJet.su;
  jet.sv = iJet.sv;
  const double size = jet.su.SquareNorm() + jet.sv.SquareNorm();
  if (!(size > 0.0 && (jet.su ^ jet.sv).Norm() > kFilletClearlyRegular * size))
    return false;
  jet.suu = iJet.suu;
  jet.suv = iJet.suv;
  jet.svv = iJet.svv;
  double uuu[3];
  double vvv[3];
  _coordinates.EvalThirdAlongU(iU, uuu);
  for (int i = 0; i < 3; ++i)
    vvv[i] = _coordinates.AlongV(i)->EvalThirdDeriv(iV);
  jet.suuu = KORMathVector(uuu);
  jet.suuv = KORMathVector(0.0, 0.0, 0.0);
  jet.suvv = KORMathVector(0.0, 0.0, 0.0);
  jet.svvv = KORMathVector(vvv);
  KORMathNormal::UnitNormal unit;
  KORMathNormal::UnitNormalDerivatives(jet, true, unit);
  oNormal[0] = unit.nuu;
  oNormal[1] = unit.nuv;
  oNormal[2] = unit.nvv;
  return true;
}
