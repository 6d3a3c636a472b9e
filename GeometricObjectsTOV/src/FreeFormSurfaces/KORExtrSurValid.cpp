#include "KORExtrSurValid.h"

#include "KORClassNameMacros.h"
#include "KORMathAttrDoubleValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrString.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
template <typename T>
void ExtrSurValidCross(const T iA[3], const T iB[3], T oC[3])
{
  oC[0] = iA[1] * iB[2] - iA[2] * iB[1];
  oC[1] = iA[2] * iB[0] - iA[0] * iB[2];
  oC[2] = iA[0] * iB[1] - iA[1] * iB[0];
}

double ExtrSurValidNorm(const double iV[3]) { return std::sqrt(iV[0] * iV[0] + iV[1] * iV[1] + iV[2] * iV[2]); }
} // namespace

KORExtrSurValid::KORExtrSurValid(const KORSurface* iSurface)
  : _surface(iSurface), _patchU(1), _patchV(1), _v(0.0), _su{}, _sv{}, _du{}, _dv{}
{
  const_cast<KORSurface*>(_surface)->Lock();
  KORSurParam start;
  _surface->GetStartLimit(start);
  _patchV = start.GetPatchNumberV();
  _v = start.GetLocalParamV();
}

KORExtrSurValid::KORExtrSurValid(const KORExtrSurValid& iOther)
  : KORMathFunctionX(iOther)
  , _surface(iOther._surface)
  , _patchU(iOther._patchU)
  , _patchV(iOther._patchV)
  , _v(iOther._v)
  , _su{}
  , _sv{}
  , _du{}
  , _dv{}
{
  // Every destruction unlocks once.
  const_cast<KORSurface*>(_surface)->Lock();
}

KORExtrSurValid::~KORExtrSurValid()
{
  DeleteFunctions();
  const_cast<KORSurface*>(_surface)->Unlock();
  _surface = nullptr;
}

void KORExtrSurValid::DeleteFunctions()
{
  for (int k = 0; k < 3; ++k)
  {
    // The restrictions refer to the partials: they go first.
    delete _su[k];
    delete _sv[k];
    delete _du[k];
    delete _dv[k];
    _su[k] = _sv[k] = nullptr;
    _du[k] = _dv[k] = nullptr;
  }
}

KORImplementIsA(KORExtrSurValid, KORMathFunctionX)

int KORExtrSurValid::IsOption(long iOption) const
{
  for (int k = 0; k < 3; ++k)
    if (!_su[k] || !_sv[k] || !_su[k]->IsOption(iOption) || !_sv[k]->IsOption(iOption))
      return 0;
  return 1;
}

KORMathFunctionX* KORExtrSurValid::Duplicate() const { return new KORExtrSurValid(*this); }

void KORExtrSurValid::Derivatives(const double& iU, double oSu[3], double oSv[3]) const
{
  for (int k = 0; k < 3; ++k)
  {
    oSu[k] = _su[k]->Eval(iU);
    oSv[k] = _sv[k]->Eval(iU);
  }
}

double KORExtrSurValid::Eval(const double& iU) const
{
  double su[3];
  double sv[3];
  Derivatives(iU, su, sv);
  double n[3];
  ExtrSurValidCross(su, sv, n);
  return n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
}

double KORExtrSurValid::EvalFirstDeriv(const double& iU) const
{
  double su[3];
  double sv[3];
  double dsu[3];
  double dsv[3];
  Derivatives(iU, su, sv);
  for (int k = 0; k < 3; ++k)
  {
    dsu[k] = _su[k]->EvalFirstDeriv(iU);
    dsv[k] = _sv[k]->EvalFirstDeriv(iU);
  }
  double n[3];
  double a[3];
  double b[3];
  ExtrSurValidCross(su, sv, n);
  ExtrSurValidCross(dsu, sv, a);
  ExtrSurValidCross(su, dsv, b);
  return 2.0 * (n[0] * (a[0] + b[0]) + n[1] * (a[1] + b[1]) + n[2] * (a[2] + b[2]));
}

void KORExtrSurValid::Eval(const double& iU, long iMask, double* oF, double* oFirst, double* oSecond) const
{
  if ((iMask & OptionValue) && oF)
    *oF = Eval(iU);
  if ((iMask & OptionFirstDeriv) && oFirst)
    *oFirst = EvalFirstDeriv(iU);
  if ((iMask & OptionSecondDeriv) && oSecond)
    *oSecond = KORMathFunctionX::EvalSecondDeriv(iU);
}

KORMathInterval KORExtrSurValid::Eval(const KORMathInterval& iU) const
{
  KORMathInterval su[3];
  KORMathInterval sv[3];
  for (int k = 0; k < 3; ++k)
  {
    su[k] = _su[k]->Eval(iU);
    sv[k] = _sv[k]->Eval(iU);
  }
  KORMathInterval n[3];
  ExtrSurValidCross(su, sv, n);
  return n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
}

KORMathInterval KORExtrSurValid::EvalFirstDeriv(const KORMathInterval& iU) const
{
  KORMathInterval su[3];
  KORMathInterval sv[3];
  KORMathInterval dsu[3];
  KORMathInterval dsv[3];
  for (int k = 0; k < 3; ++k)
  {
    su[k] = _su[k]->Eval(iU);
    sv[k] = _sv[k]->Eval(iU);
    dsu[k] = _su[k]->EvalFirstDeriv(iU);
    dsv[k] = _sv[k]->EvalFirstDeriv(iU);
  }
  KORMathInterval n[3];
  KORMathInterval a[3];
  KORMathInterval b[3];
  ExtrSurValidCross(su, sv, n);
  ExtrSurValidCross(dsu, sv, a);
  ExtrSurValidCross(su, dsv, b);
  return 2.0 * (n[0] * (a[0] + b[0]) + n[1] * (a[1] + b[1]) + n[2] * (a[2] + b[2]));
}

void KORExtrSurValid::GetInterval(const long& iPatchU, KORMathInterval& oInterval)
{
  _patchU = iPatchU;
  PatchRange(iPatchU, oInterval);
}

void KORExtrSurValid::PatchRange(long iPatchU, KORMathInterval& oInterval) const
{
  KORSurLimits limits;
  _surface->GetInternalLimits(iPatchU, _patchV, limits);
  double lowU = 0.0;
  double highU = 0.0;
  double ignoredV = 0.0;
  long patches[4] = {iPatchU, _patchV, iPatchU, _patchV};
  limits.GetLocalExtremities(lowU, ignoredV, highU, ignoredV, patches[0], patches[1], patches[2], patches[3]);
  oInterval = KORMathInterval(lowU, highU);
}

void KORExtrSurValid::UpdateEquation()
{
  DeleteFunctions();
  const KORMathFunctionXY* equations[3] = {nullptr, nullptr, nullptr};
  _surface->GetEquation(_patchU, _patchV, equations[0], equations[1], equations[2]);
  for (int k = 0; k < 3; ++k)
  {
    _du[k] = equations[k]->CreateDerivX();
    _su[k] = _du[k]->CreateIsoparY(_v);
    _dv[k] = equations[k]->CreateDerivY();
    _sv[k] = _dv[k]->CreateIsoparY(_v);
  }
}

unsigned char KORExtrSurValid::IsNormalOk(const double& iU) const
{
  double su[3];
  double sv[3];
  Derivatives(iU, su, sv);
  const double normSu = ExtrSurValidNorm(su);
  const double largest = std::max(normSu, ExtrSurValidNorm(sv));
  if (largest >= KOREpsg && Eval(iU) / largest >= KOREpsg)
    return 1;
  // A degenerate normal is allowed at an end of the patch only.
  const double tolerance = KOREpsg / std::max(normSu, KOREpsg);
  KORMathInterval range;
  PatchRange(_patchU, range);
  return std::min(std::fabs(iU - range.GetLow()), std::fabs(iU - range.GetHigh())) <= tolerance ? 1 : 0;
}

unsigned char KORExtrSurValid::CheckExtrSur()
{
  KORSurParam start;
  KORSurParam end;
  _surface->GetStartLimit(start);
  _surface->GetEndLimit(end);
  const KORMathAttrDoubleValue limitValue("LimitValue", 1.0, 1);
  const KORMathAttrString interiorOnly("InteriorExtremum", 1);
  KORMathAttrList options(limitValue);
  options.AddAttribute(interiorOnly);
  const long firstPatch = std::min(start.GetPatchNumberU(), end.GetPatchNumberU());
  const long lastPatch = std::max(start.GetPatchNumberU(), end.GetPatchNumberU());
  for (long patch = firstPatch; patch <= lastPatch; ++patch)
  {
    KORMathInterval range;
    GetInterval(patch, range);
    if (!(range.GetHigh() > range.GetLow()))
      continue;
    UpdateEquation();
    KORMathSetOfPointsND minima(1);
    // A constant function has no minimum to show: one inner point stands for the whole patch (an
    // extrusion along a straight profile is degenerate everywhere).
    if (Minimize(range, minima, &options) == 2 && !IsNormalOk(0.5 * (range.GetLow() + range.GetHigh())))
      return 0;
    for (long k = 0; k < minima.GetNumberOfPoints(); ++k)
      if (!IsNormalOk(minima.GetPoint(k)[0]))
        return 0;
  }
  return 1;
}
