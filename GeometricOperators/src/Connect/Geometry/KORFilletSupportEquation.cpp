#include "Connect/Geometry/KORFilletSupportEquation.h"

#include "Frame/KORSurfaceRepresentation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORProcOffsetSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <cmath>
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
}

void KORFilletSupportEquation::ShareAngle()
{
  _coordinates = KORMathCoordinateTriple(_functions);
  _ruled = _coordinates.SharesAngle();
  for (int i = 0; i < 3 && _ruled; ++i)
    _ruled = std::strcmp(_coordinates.AlongV(i)->IsA(), "KORMathLinearX") == 0;
}

void KORFilletSupportEquation::EvalCoordinates(double iU, double iV, long iMask, double* oF, double* oFu, double* oFv,
                                               double* oFuu, double* oFuv, double* oFvv) const
{
  _coordinates.Eval(iU, iV, iMask, oF, oFu, oFv, oFuu, oFuv, oFvv);
}

KORFilletSupportEquation::~KORFilletSupportEquation() { _evaluated->Unlock(); }

bool KORFilletSupportEquation::Eval(double iU, double iV, int iOrder, Jet& oJet) const
{
  double f[3];
  double fu[3];
  double fv[3];
  double fuu[3] = {};
  double fuv[3] = {};
  double fvv[3] = {};
  const long mask = iOrder >= 1 ? kFilletUpToSecond : kFilletValueAndFirst;
  EvalCoordinates(iU, iV, mask, f, fu, fv, fuu, fuv, fvv);
  oJet.point = KORMathPoint(f[0], f[1], f[2]);
  oJet.su = KORMathVector(fu[0], fu[1], fu[2]);
  oJet.sv = KORMathVector(fv[0], fv[1], fv[2]);
  oJet.suu = KORMathVector(fuu[0], fuu[1], fuu[2]);
  oJet.suv = KORMathVector(fuv[0], fuv[1], fuv[2]);
  oJet.svv = KORMathVector(fvv[0], fvv[1], fvv[2]);
  const KORMathVector cross = oJet.su ^ oJet.sv;
  const double area = std::sqrt(cross.SquareNorm());
  // A regular point is served from the derivatives at hand; a degenerate one by the limit normal.
  if (area > 1e-12 * (oJet.su.SquareNorm() + oJet.sv.SquareNorm()) && area > 0.0)
  {
    oJet.normal = cross / area;
    oJet.normalDefined = true;
    if (iOrder == 0)
      return true;
    // N = n / |n| with n = Su ^ Sv: N' = (n' - (N.n') N) / |n|.
    const KORMathVector alongU = (oJet.suu ^ oJet.sv) + (oJet.su ^ oJet.suv);
    const KORMathVector alongV = (oJet.suv ^ oJet.sv) + (oJet.su ^ oJet.svv);
    oJet.nu = (alongU - (oJet.normal * alongU) * oJet.normal) / area;
    oJet.nv = (alongV - (oJet.normal * alongV) * oJet.normal) / area;
    return true;
  }
  if (iOrder == 0)
  {
    oJet.normalDefined = _normal.EvalNormal(iU, iV, oJet.normal);
    return oJet.normalDefined;
  }
  oJet.normalDefined = _normal.EvalNormalAndDeriv(iU, iV, oJet.normal, oJet.nu, oJet.nv);
  return oJet.normalDefined;
}

bool KORFilletSupportEquation::EvalSecond(double iU, double iV, KORMathVector oPoint[3], KORMathVector oNormal[3]) const
{
  Jet jet;
  Eval(iU, iV, 1, jet);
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
