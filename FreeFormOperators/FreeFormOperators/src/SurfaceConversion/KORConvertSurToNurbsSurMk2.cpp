#include "KORConvertSurToNurbsSurMk2.h"

#include "SurfaceConversion/KORSurConvSupport.h"

#include "KORChamferSurface.h"
#include "KORCone.h"
#include "KORCreateDistance.h"
#include "KORConvertAndFitSurUtil.h"
#include "KORCylinder.h"
#include "KORDraftSurface.h"
#include "KORFilletSurface.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFOpeInputError.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathConstants.h"
#include "KORMathNurbsBipar.h"
#include "KORMathPoint.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORPlane.h"
#include "KORRevolutionSurface.h"
#include "KORRuledSurface.h"
#include "KORSphere.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"
#include "KORTorus.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
enum SurConvRevolutionKind
{
  SurConvSphere = 1,
  SurConvTorus = 2,
  SurConvRevolution = 3
};
} // namespace

KORConvertSurToNurbsSurMk2::KORConvertSurToNurbsSurMk2(KORGeoFactory* iFactory, const KORSurface& iSurface)
  : _factory(iFactory), _current(&iSurface), _input(&iSurface)
{
}

KORConvertSurToNurbsSurMk2::~KORConvertSurToNurbsSurMk2()
{
  DropResult();
  _current = nullptr;
  _input = nullptr;
}

void KORConvertSurToNurbsSurMk2::DropResult()
{
  if (_result && _resultMine && !_taken)
    _factory->Remove(_result, KORITOVContainer::KORRemoveObjectOnly);
  _result = nullptr;
  _resultMine = false;
  _taken = 0;
}

void KORConvertSurToNurbsSurMk2::DiscardMade()
{
  // Latest first: an object made from another goes before it.
  while (!_made.empty())
  {
    KORGeometry* object = _made.back();
    _made.pop_back();
    _factory->Remove(object, KORITOVContainer::KORRemoveObjectOnly);
  }
}

void KORConvertSurToNurbsSurMk2::Run()
{
  DropResult();
  _sameObtained = 0;
  _made.clear();
  try
  {
    Convert();
  }
  catch (...)
  {
    // A failed conversion leaves nothing of its own behind.
    DiscardMade();
    _result = nullptr;
    _resultMine = false;
    _sameObtained = 0;
    throw;
  }
  _resultMine = _result && std::find(_made.begin(), _made.end(), _result) != _made.end();
  _made.clear();
}

long KORConvertSurToNurbsSurMk2::RunWithSameParametrisation()
{
  _sameRequested = 1;
  Run();
  return _sameObtained;
}

KORNurbsSurface* KORConvertSurToNurbsSurMk2::GetNurbsSurface()
{
  if (_result)
    _taken = 1;
  return _result;
}

KORMathNurbsBipar* KORConvertSurToNurbsSurMk2::GetNurbsBipar() const
{
  return _result ? new KORMathNurbsBipar(_result, nullptr) : nullptr;
}

void KORConvertSurToNurbsSurMk2::Convert()
{
  // A chain of construction surfaces is finite; a loop in it is refused like an unknown kind.
  for (int depth = 0; depth < 64; ++depth)
  {
    const KORSurface* surface = _current;
    if (auto* nurbs = const_cast<KORNurbsSurface*>(KORKindCast<KORNurbsSurface>(surface)))
      return ConvertNurbs(*nurbs);
    if (KORKindCast<KORSphere>(surface))
      return ConvertRevolution(SurConvSphere);
    if (const auto* cylinder = KORKindCast<KORCylinder>(surface))
    {
      // The revolution of a rule gives a cylinder of positive radius only: another radius would come
      // out as a different surface.
      if (!(cylinder->GetRadius() > 0.0) || !std::isfinite(cylinder->GetRadius()))
        KORFrFRaise(0x20016, __FILE__, __LINE__);
      return ConvertRevolvedRule(*cylinder, cylinder->GetStartAngle(), cylinder->GetEndAngle());
    }
    if (KORKindCast<KORTorus>(surface))
      return ConvertRevolution(SurConvTorus);
    if (const auto* cone = KORKindCast<KORCone>(surface))
      return ConvertRevolvedRule(*cone, cone->GetStartAngle(), cone->GetEndAngle());
    if (KORKindCast<KORRevolutionSurface>(surface))
      return ConvertRevolution(SurConvRevolution);
    if (const auto* sweep = KORKindCast<KORSweepSurface>(surface))
    {
      _result = sweep->GetSweepSurface();
      if (!_result)
        KORFrFRaise(0x20016, __FILE__, __LINE__);
      _sameObtained = 1;
      return;
    }
    if (const auto* plane = KORKindCast<KORPlane>(surface))
      return ConvertPlane(*plane);
    if (const auto* tabulated = KORKindCast<KORTabulatedCylinder>(surface))
      return ConvertTabulatedCylinder(*tabulated);
    if (KORKindCast<KORGenericFillet>(surface))
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    if (KORKindCast<KORRuledSurface>(surface))
      return ConvertRuled(*surface, false);
    if (KORKindCast<KORGenericRuledSurface>(surface))
      return ConvertRuled(*surface, true);
    const bool represented = KORKindCast<KORChamferSurface>(surface) ||
                             KORKindCast<KORDraftSurface>(surface) ||
                             KORKindCast<KORFilletSurface>(surface) ||
                             KORKindCast<KOROffsetSurface>(surface);
    const KORSurface* representation = represented ? surface->GetGeometricRep() : nullptr;
    if (!representation || representation == surface)
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    _current = representation;
  }
  KORFrFRaise(0x20016, __FILE__, __LINE__);
}

void KORConvertSurToNurbsSurMk2::ConvertNurbs(KORNurbsSurface& iSurface)
{
  _result = &iSurface;
  _sameObtained = 1;
  const KORKnotVector* knotsU = iSurface.GetKnotVectorU();
  const KORKnotVector* knotsV = iSurface.GetKnotVectorV();
  const bool extrapolated =
    (knotsU && knotsU->GetIndexOffset() != 0) || (knotsV && knotsV->GetIndexOffset() != 0);
  if (!extrapolated)
    return;
  // Only the surface's current limits become the result.
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  const double domainU[2] = {uL, uH}, domainV[2] = {vL, vH};
  KORFrFNurbsBipar restricted(&iSurface, nullptr);
  restricted.ActiveSplit(domainU, domainV);
  restricted.SetIndexOffsetU(0);
  restricted.SetIndexOffsetV(0);
  _result = Made(restricted.ConvertToNurbsSurface(_factory));
}

void KORConvertSurToNurbsSurMk2::ConvertRevolution(int iKind)
{
  KORConvertAndFitSurUtil util(_factory, _current);
  try
  {
    if (iKind == SurConvSphere)
      util.ConvertSphere();
    else if (iKind == SurConvTorus)
      util.ConvertTorus();
    else
      util.ConvertRevolutionSurface();
  }
  catch (const KORFrFOpeInputError&)
  {
    if (iKind != SurConvRevolution)
      throw;
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  }
  _result = Made(util.GetNurbsSurface());
}

void KORConvertSurToNurbsSurMk2::SetResultLimits(double iUL, double iVL, double iUH, double iVH)
{
  KORSurLimits limits;
  limits.SetExtremities(iUL, iVL, iUH, iVH, _result->GetParamReference());
  _result->SetLimits(limits);
}

KORSurParam KORConvertSurToNurbsSurMk2::ComputeNewParameter(const KORSurParam& iParam)
{
  if (!_result)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORConvertSurToNurbsSur", "KORNurbsSurface");
  const double u = iParam.GetParamU(), v = iParam.GetParamV();
  KORSurParam found;
  if (_sameObtained)
  {
    _result->CreateParam(u, v, found);
    return found;
  }
  return KORSurConvParameterOnResult(_factory, *_input, iParam, *_result);
}

KORConvertSurToNurbsSur* CreateConvertSurToNurbsSur(KORGeoFactory* iFactory, const KORSurface& iSurface,
                                                    KORSkillValue iSkill)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateConvertSurToNurbsSur", "KORGeoFactory");
  std::unique_ptr<KORConvertSurToNurbsSurMk2> conversion;
  try
  {
    conversion = std::make_unique<KORConvertSurToNurbsSurMk2>(iFactory, iSurface);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORConvertSurToNurbsSur");
  }
  if (iSkill == BASIC)
    conversion->Run();
  return conversion.release();
}

void Remove(KORConvertSurToNurbsSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
