#include "Extrapolation/KORExtrapolSurfaceMk2.h"

#include "Extrapolation/KORExtrapolDraftTool.h"
#include "Frame/KOROperatorCreation.h"
#include "Frame/KORSurfaceTypeCodes.h"
#include "KORCreateExtrapolation.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDirectionalSurface.h"
#include "KORDraftSurface.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORExtrapolNurbsSurface.h"
#include "KORGenericFillet.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORGeoOpeThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathConstants.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathTransformation1D.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORProcOffsetSurface.h"
#include "KORRevolutionSurface.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSweepSurface.h"
#include "KORTabulatedCylinder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
inline constexpr unsigned int kDirectionalSurfaceCode = 0x06130004u;
inline constexpr unsigned int kLinearTransfoSurfaceCode = 0x06120004u;
inline constexpr unsigned int kRuledSurfaceCode = 0x060B0004u;
// Shorter extensions are lengthened to this, so that the surface grows by a measurable amount.
constexpr double kLeastExtension = 0.001;

template <class Interface>
Interface* SurfaceAs(KORSurface* iSurface)
{
  return dynamic_cast<Interface*>(iSurface);
}

// The U range of a surface's maximal limits.
void MaxURange(const KORSurface* iSurface, double& oLow, double& oHigh)
{
  KORSurLimits domain;
  iSurface->GetMaxLimits(domain);
  double lowV = 0.;
  double highV = 0.;
  domain.GetExtremities(oLow, lowV, oHigh, highV);
}

// The low and high arc numbers of a curve's maximal limits.
void MaxArcs(const KORCurve* iCurve, long& oLow, long& oHigh)
{
  KORCrvLimits limits;
  iCurve->GetMaxLimits(limits);
  oLow = limits.GetLowArcNumber();
  oHigh = limits.GetHighArcNumber();
}
} // namespace

KORExtrapolSurfaceMk2::KORExtrapolSurfaceMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iParam,
                                             KORSurfaceSide iSide, const KORMathVector2D& iVector, short iOption)
  : KORExtrapolSurface(iFactory), _surface(iSurface), _param(iParam), _side(iSide), _vector(iVector),
    _option(iOption)
{
}

int KORExtrapolSurfaceMk2::Run()
{
  if (KORSurface* existing = CheckForExistingResult(_surface, _side))
  {
    _resultSurface = existing;
    return 0;
  }
  _resultSurface = _surface;
  _resultParam = _param;
  double u = _vector.GetX();
  double v = _vector.GetY();
  // A vector that is not a number would pass every length test below and reach the surface's data.
  if (!std::isfinite(u) || !std::isfinite(v))
    KORGeoOpeThrowInputError(0x20003, "KORMathVector2D", "Run", "KORExtrapolSurface");
  const double negligible = (std::fabs(u) + std::fabs(v) + 1.) * KOREpsg;
  const double norm = _vector.Norm();
  if (norm <= negligible)
    return 0;
  if (norm < kLeastExtension)
  {
    u *= kLeastExtension / norm;
    v *= kLeastExtension / norm;
  }
  _vector.SetCoord(std::fabs(u) < negligible ? 0. : u, std::fabs(v) < negligible ? 0. : v);
  RunOnKind();
  if (_surface->IsATypeOf(kLinearTransfoSurfaceCode))
  {
    ExtendNested(SurfaceAs<KORLinearTransfoSurface>(_surface)->GetReference(), _vector, nullptr);
    _resultSurface = _surface;
  }
  return 1;
}

void KORExtrapolSurfaceMk2::RunOnKind()
{
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Plane) || _surface->IsATypeOf(KORSurfaceTypeCode::Cylinder))
    return;
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Nurbs))
    return RunOnNurbsSurface(_surface);
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Sweep))
    return RunOnNurbsSurface(SurfaceAs<KORSweepSurface>(_surface)->GetSweepSurface());
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Fillet))
    return RunOnConnect();
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Draft))
    return RunOnDraft();
  if (_surface->IsATypeOf(KORSurfaceTypeCode::TabulatedCylinder) ||
      _surface->IsATypeOf(KORSurfaceTypeCode::Revolution))
    return RunOnProfileSurface();
  if (_surface->IsATypeOf(kDirectionalSurfaceCode))
    return RunOnDirectionalSurface();
  if (_surface->IsATypeOf(KORSurfaceTypeCode::Offset))
    return RunOnOffsetSurface();
}

void KORExtrapolSurfaceMk2::RunOnNurbsSurface(KORSurface* iNurbs)
{
  if (!iNurbs || !iNurbs->IsATypeOf(KORSurfaceTypeCode::Nurbs))
    Refuse();
  Remove(CreateExtrapolation(GetFactory(), dynamic_cast<KORNurbsSurface*>(iNurbs), _vector, *_param));
}

void KORExtrapolSurfaceMk2::RunOnProfileSurface()
{
  if (!IsUSide())
    return;
  KORCurve* profile = nullptr;
  if (auto* tabulated = SurfaceAs<KORTabulatedCylinder>(_surface))
    profile = tabulated->GetProfile();
  else
    profile = SurfaceAs<KORRevolutionSurface>(_surface)->GetProfile();
  long lowArc = 0;
  long highArc = 0;
  MaxArcs(profile, lowArc, highArc);
  KORMathTransformation1D mapping;
  _surface->GetMappingU(mapping);
  double coef[2] = {1., 0.};
  mapping.GetCoef(coef);
  ExtendProfile(profile, coef[0] * _param->GetParamU() + coef[1], std::fabs(_vector.GetX()));
  long newLowArc = 0;
  long newHighArc = 0;
  MaxArcs(profile, newLowArc, newHighArc);
  const long arcCount = highArc - lowArc + 1;
  if (auto* tabulated = SurfaceAs<KORTabulatedCylinder>(_surface))
    tabulated->Extrapolation(arcCount, lowArc - newLowArc);
  else
    SurfaceAs<KORRevolutionSurface>(_surface)->Extrapolation(arcCount, lowArc - newLowArc);
}

void KORExtrapolSurfaceMk2::RunOnDirectionalSurface()
{
  if (!IsUSide())
    return;
  auto* directional = SurfaceAs<KORDirectionalSurface>(_surface);
  KORPCurve* profile = directional->GetProfile();
  double u0 = 0.;
  double u1 = 0.;
  MaxURange(_surface, u0, u1);
  KORCrvLimits profileLimits;
  directional->GetLimitsForProfileCurve(profileLimits);
  const double c0 = profileLimits.GetLowParam();
  const double ratio = (profileLimits.GetHighParam() - c0) / (u1 - u0);
  ExtendProfile(profile, (_param->GetParamU() - u0) * ratio + c0, ratio * std::fabs(_vector.GetX()));
  KORCrvLimits extended;
  profile->GetMaxLimits(extended);
  // The surface widens one end at a time, the start first: only the side asked may move, or a profile
  // reaching beyond both ends would widen the start whatever the side.
  const bool before = _side == LowU;
  extended.SetExtremities(before ? extended.GetLowParam() : c0,
                          before ? profileLimits.GetHighParam() : extended.GetHighParam(), extended.GetReference());
  directional->Extrapolation(extended);
}

void KORExtrapolSurfaceMk2::RunOnConnect()
{
  const KORSurface* representation = _surface->GetGeometricRep();
  if (!representation || !representation->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
    return;
  auto* fillet = dynamic_cast<KORGenericFillet*>(const_cast<KORSurface*>(representation));
  fillet->ExtrapolV(_param->GetParamV() + _vector.GetY());
}

void KORExtrapolSurfaceMk2::RunOnOffsetSurface()
{
  auto* representation = const_cast<KORSurface*>(_surface->GetGeometricRep());
  if (!representation)
    return;
  KORProcOffsetSurface* procOffset = nullptr;
  KORSurface* extended = representation;
  long countU = 0;
  long countV = 0;
  long shiftU = 0;
  long shiftV = 0;
  if (representation->IsATypeOf(KORSurfaceTypeCode::ProcOffset))
  {
    procOffset = SurfaceAs<KORProcOffsetSurface>(representation);
    extended = procOffset->GetReference();
    extended->GetNumberOfComponent(countU, countV);
    KORSurLimits domain;
    extended->GetMaxLimits(domain);
    double lowU = 0.;
    double lowV = 0.;
    double highU = 0.;
    double highV = 0.;
    long highPatchU = 0;
    long highPatchV = 0;
    domain.GetLocalExtremities(lowU, lowV, highU, highV, shiftU, shiftV, highPatchU, highPatchV);
    shiftU = 1 - shiftU;
    shiftV = 1 - shiftV;
  }
  KORSurParam* nestedParam = nullptr;
  _resultSurface = ExtendNested(extended, _vector, &nestedParam);
  _resultParam = nestedParam;
  if (procOffset)
    procOffset->Extrapol(countU, countV, shiftU, shiftV);
  else if (representation->IsATypeOf(KORSurfaceTypeCode::GenericFillet))
    SurfaceAs<KORGenericFillet>(representation)->ExtrapolV(_param->GetParamV() + _vector.GetY());
}

void KORExtrapolSurfaceMk2::RunOnDraft()
{
  if (!IsUSide())
    return;
  auto* draft = SurfaceAs<KORDraftSurface>(_surface);
  const std::unique_ptr<KORDraftSurfaceCreationData> data(draft->GetCreationData());
  KORSurface* represented = data ? data->surface : nullptr;
  if (represented && represented->IsATypeOf(kRuledSurfaceCode))
    return;
  if (represented && represented->IsATypeOf(KORSurfaceTypeCode::GenericRuled))
    ExtendDraftOnRuled(*data, SurfaceAs<KORGenericRuledSurface>(represented));
  draft->Extrapolation(data.get());
}

void KORExtrapolSurfaceMk2::ExtendDraftOnRuled(KORDraftSurfaceCreationData& ioDraft, KORGenericRuledSurface* iRuled)
{
  if (ioDraft.startLength > -KOREpsg && ioDraft.endLength < KOREpsg)
    Refuse();
  double u0 = 0.;
  double u1 = 0.;
  MaxURange(_surface, u0, u1);
  const double c0 = ioDraft.limits.GetLowParam();
  const double c1 = ioDraft.limits.GetHighParam();
  const double ratio = (c1 - c0) / (u1 - u0);
  const double length = std::max(ratio * std::fabs(_vector.GetX()), GetFactory()->GetResolution(KORResolutionC0));
  const bool before = _side == LowU;
  // The piece of the profile beyond its limits on the side, at most twice the length.
  const auto outside = [&](double& oLow, double& oHigh) {
    KORCrvLimits profile;
    ioDraft.curve->GetMaxLimits(profile);
    oLow = before ? profile.GetLowParam() : c1;
    oHigh = before ? c0 : profile.GetHighParam();
  };
  double e0 = 0.;
  double e1 = 0.;
  outside(e0, e1);
  if (e1 - e0 < 2. * length)
  {
    ExtendProfile(ioDraft.curve, (_param->GetParamU() - u0) * ratio + c0, length);
    outside(e0, e1);
    if (e1 - e0 < KOREpsg)
      Refuse();
  }
  if (e1 - e0 >= 2. * length)
    (before ? e0 : e1) = before ? e1 - 2. * length : e0 + 2. * length;
  const KORExtrapolDraftTool& tool = DraftTool();
  double below = 0.;
  double above = 0.;
  if (!tool.GetRuleLengths(GetFactory(), ioDraft, e0, e1, below, above) || below > ioDraft.startLength ||
      above < ioDraft.endLength)
    Refuse();
  ioDraft.limits.SetExtremities(before ? e0 : c0, before ? c1 : e1, ioDraft.limits.GetReference());

  KORMathSetOfPointsND parameters(1);
  KORMathSetOfPointsND points(6);
  KORMathSetOfPointsND first(6);
  KORMathSetOfPointsND second(6);
  tool.GetSurfaceData(ioDraft, e0, e1, parameters, points, first, second);
  const long count = parameters.GetNumberOfPoints();
  if (count < 2)
    Refuse();
  KORMathSetOfPointsND knots(1);
  KORMathSetOfPointsND values(6);
  KORMathSetOfPointsND firstDerivatives(6);
  KORMathSetOfPointsND secondDerivatives(6);
  iRuled->GetCreationData(knots, values, firstDerivatives, secondDerivatives);
  const double ruledLow = knots.GetPoint(0)[0];
  const double ruledHigh = knots.GetPoint(knots.GetNumberOfPoints() - 1)[0];
  // The new samples join the ruled surface's first or last knot exactly.
  const double shift = before ? ruledLow - parameters.GetPoint(count - 1)[0] : ruledHigh - parameters.GetPoint(0)[0];
  for (long i = 0; i < count; ++i)
  {
    const double shifted = i == (before ? count - 1 : 0) ? (before ? ruledLow : ruledHigh)
                                                           : parameters.GetPoint(i)[0] + shift;
    parameters.SetPoint(i, &shifted);
  }
  iRuled->Extrapolation(&parameters, &points, &first, &second, 0, 3);
}

void KORExtrapolSurfaceMk2::Refuse() { KORGeoOpeThrowInternalError(0x20005, "KORExtrapolSurface::Run()"); }

const KORExtrapolDraftTool& KORExtrapolSurfaceMk2::DraftTool() const { return KORExtrapolDraftTool::Standard(); }

void KORExtrapolSurfaceMk2::ExtendProfile(KORCurve* iProfile, double iParameter, double iLength)
{
  KORCrvParam end;
  iProfile->CreateParam(iParameter, end);
  Remove(CreateExtrapolation(GetFactory(), iProfile, end, iLength, BASIC));
}

KORSurface* KORExtrapolSurfaceMk2::ExtendNested(KORSurface* iSurface, const KORMathVector2D& iVector,
                                                KORSurParam** oParam)
{
  const std::unique_ptr<KORExtrapolSurfaceMk2> nested(
    new KORExtrapolSurfaceMk2(GetFactory(), iSurface, _param, _side, iVector, _option));
  nested->Run();
  return nested->GetResult(oParam);
}
