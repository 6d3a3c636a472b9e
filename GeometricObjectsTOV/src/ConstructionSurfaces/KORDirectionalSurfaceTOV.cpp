#include "KORDirectionalSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORDirectionalSampler.h"
#include "KORDirectionalSurface.h"
#include "KORGenericRuledSurface.h"
#include "KORGenericRuledSurfaceTOV.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORLinearTransfoSurface.h"
#include "KORMathConstants.h"
#include "KORMathExplicitInterpol.h"
#include "KORMathSetOfPointsND.h"
#include "KORPCurve.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "KORTransfoManager.h"
#include "ObjectModel/KORDebugPassThrough.h"
#include "TIE_KORDirectionalSurface.h"

// The directional surface: its rule sampling, extrapolation, copies and moves.

KORImplementTOVClass(KORDirectionalSurfaceTOV, KORSpecSurfaceTOV)
KORImplementTIE(KORDirectionalSurface, KORDirectionalSurfaceTOV)
KORRegisterTOVType(KORDirectionalSurfaceTOV)

KORDirectionalSurfaceTOV::KORDirectionalSurfaceTOV() : _paramReference(this)
{
  BindInterfaceInPlace<TIEKORDirectionalSurface<KORDirectionalSurfaceTOV>>(this);
}

KORDirectionalSurfaceTOV::~KORDirectionalSurfaceTOV() = default;

const KORSurParamReference* KORDirectionalSurfaceTOV::GetParamReference() const { return &_paramReference; }

void KORDirectionalSurfaceTOV::LinkProfile(KORPCurve* iProfile)
{
  if (iProfile == _data.profile && _profileHeld)
    return;
  SubscribeTo(iProfile, _profileHeld ? _data.profile : nullptr, KORFullSubscription);
  _data.profile = iProfile;
  _profileHeld = iProfile != nullptr;
}

namespace
{
// The nodes of the explicit interpolation of a directional rule from 20 evenly spaced parameters.
struct KORDirectionalNodes
{
  static constexpr long StartCount = 20;

  KORDirectionalNodes(KORDirectionalSampler& ioSampler, double iLow, double iHigh)
  {
    const double step = (iHigh - iLow) * (1.0 / static_cast<double>(StartCount - 1));
    KORMathSetOfPointsND starts(1, StartCount);
    for (long i = 0; i < StartCount; ++i)
    {
      // The last parameter is the high limit itself, not the sum of the steps.
      const double t = i == StartCount - 1 ? iHigh : iLow + static_cast<double>(i) * step;
      starts.AddPoint(&t);
    }
    KORMathExplicitInterpol interpolation(6, &ioSampler, 1e-8);
    if (interpolation.Run(starts, _parameters, _points, _first, _second, &_sources) != 0)
      KORGeoThrowInternalError(0x20002, "KORRuledSurface");
  }

  KORMathSetOfPointsND _parameters{1};
  KORMathSetOfPointsND _points{6};
  KORMathSetOfPointsND _first{6};
  KORMathSetOfPointsND _second{6};
  KORMathSetOfPointsND _sources{1};
};
} // namespace

void KORDirectionalSurfaceTOV::Set(KORPCurve* iProfile, KORCrvLimits* iLimits, double iAngle, double iLength,
                                   KORMathSetOfPointsND& oCorrespondence, short iMode)
{
  KORPCurve* profile = KORDebugPassThrough(iProfile);
  // Without a profile there is nothing to sample: refused before anything changes.
  if (!profile)
    KORGeoThrowInputError(0x20001, "PCurve pointer");
  LinkProfile(profile);
  KORCrvLimits limits;
  if (iLimits)
    limits = *iLimits;
  else
    profile->GetMaxLimits(limits);
  limits.GetExtremities(_data.low, _data.high);
  _data.angle = iAngle;
  _data.length = iLength;

  KORGeoFactory* factory = GetFactory();
  if (!factory)
    KORGeoThrowInternalError(0x20008, "KORDirectionalSurfaceTOV::Set");
  KORDirectionalSampler sampler(profile, iAngle, iLength, _data.low, _data.high);
  const KORDirectionalNodes nodes(sampler, _data.low, _data.high);
  const long count = nodes._parameters.GetNumberOfPoints();
  oCorrespondence = KORMathSetOfPointsND(2, count);
  for (long i = 0; i < count; ++i)
  {
    const double pair[2] = {nodes._sources.GetPoint(i)[0], nodes._parameters.GetPoint(i)[0]};
    oCorrespondence.AddPoint(pair);
  }
  KORGenericRuledSurface* represented = factory->CreateGenericRuledSurface(
    &nodes._parameters, &nodes._points, &nodes._first, &nodes._second, 0, 3);
  LinkRepresented(represented, KORUseCountOnly);
  if (iMode)
    IsModified();
}

void KORDirectionalSurfaceTOV::GetLimitsForProfileCurve(KORCrvLimits& oLimits) const
{
  oLimits.SetExtremities(_data.low, _data.high, _data.profile ? _data.profile->GetParamReference() : nullptr);
}

void KORDirectionalSurfaceTOV::Extrapolation(const KORCrvLimits& iLimits)
{
  double low = 0.0;
  double high = 0.0;
  iLimits.GetExtremities(low, high);
  const bool atStart = low < _data.low - KOREpsg;
  if (!atStart && !(high > _data.high + KOREpsg))
    return;
  auto* represented = dynamic_cast<KORGenericRuledSurfaceTOV*>(GetImpl(GetRepresentedSurface()));
  const KORKnotVector* knots = represented ? represented->GetKnotVectorU() : nullptr;
  if (!knots || !_data.profile)
    KORGeoThrowInternalError(0x20008, "KORDirectionalSurfaceTOV::Extrapolation");
  const double* values = nullptr;
  knots->GetKnots(values);
  const double junction = atStart ? values[0] : values[knots->GetNumberOfKnots() - 1];

  KORDirectionalSampler sampler(_data.profile, _data.angle, _data.length, atStart ? low : _data.high,
                                atStart ? _data.low : high);
  KORDirectionalNodes nodes(sampler, atStart ? low : _data.high, atStart ? _data.low : high);
  // The new piece starts (end side) or ends (start side) on the junction knot.
  const long count = nodes._parameters.GetNumberOfPoints();
  const double shift = junction - nodes._parameters.GetPoint(atStart ? count - 1 : 0)[0];
  for (long i = 0; i < count; ++i)
  {
    const double shifted = nodes._parameters.GetPoint(i)[0] + shift;
    nodes._parameters.SetPoint(i, &shifted);
  }
  represented->Extrapolation(&nodes._parameters, &nodes._points, &nodes._first, &nodes._second, 0, 3);
  if (atStart)
    _data.low = low;
  else
    _data.high = high;
}

void KORDirectionalSurfaceTOV::Clear()
{
  if (_profileHeld && _data.profile)
    SubscribeTo(nullptr, _data.profile, KORFullSubscription);
  _profileHeld = false;
  KORSpecSurfaceTOV::Clear();
}

// --- Copies and moves --------------------------------------------------------------------------------

KORDirectionalSurfaceTOV* KORDirectionalSurfaceTOV::NewCopy(KORGeoFactory* iTarget, KORPCurve* iProfile,
                                                            KORSurface* iRepresented) const
{
  auto* copy = KORCurveServices::NewInFactory<KORDirectionalSurfaceTOV>(iTarget);
  try
  {
    copy->_data = _data;
    copy->_data.profile = nullptr;
    copy->LinkProfile(iProfile);
    copy->LinkRepresented(iRepresented, KORUseCountOnly);
  }
  catch (...)
  {
    copy->Clear();
    KORCurveServices::Discard(iTarget, copy->GetInterface());
    throw;
  }
  return copy;
}

KORITOVObject* KORDirectionalSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  KORSurface* represented = GetRepresentedSurface();
  auto* representedImage = represented ? dynamic_cast<KORSurface*>(iManager.ComputeImage(represented)) : nullptr;
  auto* profileImage =
    _data.profile ? dynamic_cast<KORPCurve*>(iManager.ComputeImage(_data.profile)) : nullptr;
  KORDirectionalSurfaceTOV* copy =
    NewCopy(iManager.GetFactory(), profileImage ? profileImage : _data.profile,
            representedImage ? representedImage : represented);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORDirectionalSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, "KORDirectionalSurfaceTOV::Move3D");
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(represented, image, map);
  if (image && image != represented)
    LinkRepresented(image, KORUseCountOnly);
  if (map)
    iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), *map);
  IsModified();
}

KORGeometry* KORDirectionalSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  KORGeoFactory* target = CopyTarget(iManager, "KORDirectionalSurfaceTOV::CloneAndMove3D", linearImage);
  if (!target)
    return linearImage;
  KORSurface* represented = GetRepresentedSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* map = nullptr;
  iManager.ComputeUV(represented, image, map);
  auto* profileImage = _data.profile ? dynamic_cast<KORPCurve*>(iManager.ComputeImage(_data.profile)) : nullptr;
  KORDirectionalSurfaceTOV* copy =
    NewCopy(target, profileImage ? profileImage : _data.profile, image ? image : represented);
  if (map)
    iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), *map);
  copy->IsModified();
  return static_cast<KORGeometry*>(static_cast<KORDirectionalSurface*>(copy->GetInterface()));
}
