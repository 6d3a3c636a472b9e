#include "KORExtrudeDefFrFSweep.h"

#include "KORBiRailSweep.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCrvUnspecSweep.h"
#include "KORCurve.h"
#include "KORExtrudeParametrization.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFGeneralizedSweepSurface.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSection.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORNurbsCurve.h"
#include "KORCartesianPoint.h"
#include "KORPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORSweepSurface.h"
#include "SweepOperators/KORBiRailSweepMk2.h"
#include "SweepOperators/KORCrvUnspecSweepMk2.h"

#include <memory>
#include <vector>

namespace
{
const char* const kSweepExtrusionName = "KORExtrudeDefFrFSweep";
// The geometric type identifier of every curve.
constexpr unsigned int kSweepExtrusionCurveType = 0x03000002u;

void SweepExtrusionRemoveSweep(KORGeneralizedSweepSurface* iSweep, KORExtrudeDefFrFSweep::Kind iKind)
{
  if (iKind == KORExtrudeDefFrFSweep::BiRailSweepKind)
  {
    KORBiRailSweep* sweep = static_cast<KORBiRailSweep*>(iSweep);
    Remove(sweep);
    return;
  }
  KORCrvUnspecSweep* sweep = static_cast<KORCrvUnspecSweep*>(iSweep);
  Remove(sweep);
}
} // namespace

// A section or a sweep operator: what a center curve's product was made by.
struct KORExtrudeDefFrFSweep::Carrier
{
  KORGeneralizedSweepSurface* sweep = nullptr;
  KORFrFSection* section = nullptr;

  // The guide's first curve, its limits and orientation.
  void Guide(const KORCurve*& oCurve, KORCrvLimits& oLimits, long& oOrientation) const
  {
    oCurve = nullptr;
    oOrientation = 1;
    KORFrFCompositeCurve* ccv = nullptr;
    if (sweep)
      ccv = sweep->GetMasterGuide();
    else if (const KORFrFSetOfGuides* guides = section->GetSetOfGuides())
    {
      if (guides->GetNumberOfLimitGuides() > 0)
        ccv = guides->GetOneCcvLimitGuide(0);
      if (!ccv && guides->GetNumberOfMiddleGuides() > 0)
        ccv = guides->GetOneCcvMiddleGuide(0);
      for (long i = 0; !ccv && i < guides->GetNumberOfFunctionalGuides(); ++i)
      {
        KORGeometry* functional = guides->GetOneFunctionalGuide(i);
        if (functional && functional->IsATypeOf(kSweepExtrusionCurveType))
        {
          oCurve = static_cast<const KORCurve*>(functional);
          oCurve->GetLimits(oLimits);
          return;
        }
      }
    }
    if (!ccv || ccv->GetNumberOfCurves() < 1)
      return;
    oCurve = ccv->GetOneCurve(0);
    oLimits = ccv->GetOneCrvLimits(0);
    oOrientation = ccv->GetOneCrvOrientation(0);
  }

  bool Transformation(double iLambda, KORMathTransformation& oTransformation) const
  {
    if (sweep)
      return sweep->GetTransformation(iLambda, oTransformation) != 0;
    std::unique_ptr<KORMathTransformation> made(section->GetTransformation(iLambda));
    if (!made)
      return false;
    oTransformation = *made;
    return true;
  }

  // The profile curves at lambda (the factory's), in a new array of oCount.
  KORCurve** Profiles(double iLambda, KORGeoFactory* iFactory, long& oCount) const
  {
    if (sweep)
    {
      oCount = sweep->GetNumberOfAllProfiles();
      return sweep->GetAllProfiles(iLambda, iFactory);
    }
    // One curve per profile segment, as many as the section's surfaces.
    oCount = section->GetNumberOfSurfaces();
    KORNurbsCurve** nurbs = section->GetAllProfiles(iLambda, iFactory);
    if (!nurbs)
      return nullptr;
    auto* all = new KORCurve*[static_cast<size_t>(oCount > 0 ? oCount : 1)];
    for (long i = 0; i < oCount; ++i)
      all[i] = nurbs[i];
    delete[] nurbs;
    return all;
  }

  // The third direction of the local frame at lambda: the sweep's direction there.
  KORMathDirection Direction(double iLambda) const
  {
    KORMathAxis frame;
    if (section)
    {
      KORFrFMovingFrame* moving = section->GetMovingFrame();
      if (!moving)
        KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORFrFMovingFrame");
      moving->GetAxisSystem(iLambda, frame);
      return frame.GetThirdDirection();
    }
    // The frame at the sweep parameter lambda; another operator answers at the guide's end.
    if (auto* unspec = dynamic_cast<KORCrvUnspecSweepMk2*>(sweep))
      unspec->GetLocalFrame(iLambda, frame);
    else if (auto* biRail = dynamic_cast<KORBiRailSweepMk2*>(sweep))
      biRail->GetLocalFrame(iLambda, frame);
    else
    {
      KORFrFCCvParam start;
      KORFrFCCvParam end;
      sweep->GetMasterGuide()->GetExtremities(start, end);
      sweep->GetLocalFrame(iLambda == 0. ? start : end, frame);
    }
    return frame.GetThirdDirection();
  }
};

struct KORExtrudeDefFrFSweep::Impl
{
  struct Level
  {
    Carrier carrier;
    const KORCurve* center = nullptr;
  };

  Carrier input;
  Carrier current;
  const KORCurve* currentCenter = nullptr;
  std::vector<Level> chain;
  std::vector<KORFrFCompositeCurve*> centerComposites;
  // The topological profile curves met at the first product and their geometries.
  std::vector<const KORGeometry*> profiles;
  std::vector<KORCurve*> representations;
  // The curves of the section's profile, the first ones replaced by the representations.
  std::vector<const KORCurve*> sectionCurves;
  // The input sweep's profile axis, which every copy places its profile by.
  KORMathAxis inputAxis;
  long calls = 0;
};

KORExtrudeDefFrFSweep::KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORFrFSection* iSection)
  : KORExtrudeDefMatrix(iFactory), _kind(SectionKind), _impl(std::make_unique<Impl>())
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeoFactory");
  if (!iSection)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORFrFSection");
  _impl->input.section = iSection;
  _impl->current = _impl->input;
  const KORFrFProfile* profile = iSection->GetProfile();
  if (const KORFrFCompositeCurve* curves = profile ? profile->GetInitCcv() : nullptr)
    for (long i = 0; i < curves->GetNumberOfCurves(); ++i)
      _impl->sectionCurves.push_back(curves->GetOneCurve(i));
}

KORExtrudeDefFrFSweep::KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORCrvUnspecSweep* iSweep)
  : KORExtrudeDefMatrix(iFactory), _kind(UnspecSweepKind), _impl(std::make_unique<Impl>())
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeoFactory");
  if (!iSweep)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORCrvUnspecSweep");
  _impl->input.sweep = iSweep;
  _impl->current = _impl->input;
}

KORExtrudeDefFrFSweep::KORExtrudeDefFrFSweep(KORGeoFactory* iFactory, KORGeneralizedSweepSurface* iSweep)
  : KORExtrudeDefMatrix(iFactory), _kind(UnspecSweepKind), _impl(std::make_unique<Impl>())
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeoFactory");
  if (!iSweep)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeneralizedSweepSurface");
  if (iSweep->IsAKindOf("KORCrvUnspecSweep"))
    _kind = UnspecSweepKind;
  else if (iSweep->IsAKindOf("KORBiRailSweep"))
    _kind = BiRailSweepKind;
  else
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "Unknown sweep type:");
  _impl->input.sweep = iSweep;
  _impl->current = _impl->input;
}

namespace
{
void SweepExtrusionRemoveCarrier(KORExtrudeDefFrFSweep::Kind iKind, KORGeneralizedSweepSurface* iSweep,
                                 KORFrFSection* iSection)
{
  if (iSection)
    Remove(iSection);
  else if (iSweep)
    SweepExtrusionRemoveSweep(iSweep, iKind);
}
} // namespace

KORExtrudeDefFrFSweep::~KORExtrudeDefFrFSweep()
{
  const Carrier& input = _impl->input;
  auto removeUnlessInput = [this, &input](const Carrier& iCarrier) {
    if (iCarrier.sweep != input.sweep || iCarrier.section != input.section)
      SweepExtrusionRemoveCarrier(_kind, iCarrier.sweep, iCarrier.section);
  };
  removeUnlessInput(_impl->current);
  for (Impl::Level& level : _impl->chain)
    removeUnlessInput(level.carrier);
  for (KORFrFCompositeCurve*& ccv : _impl->centerComposites)
    ::Remove(ccv);
}

void KORExtrudeDefFrFSweep::FirstProducts(const std::vector<KORGeometry*>& iCurves)
{
  _impl->profiles.assign(iCurves.begin(), iCurves.end());
  _impl->representations.clear();
  for (KORGeometry* curve : iCurves)
  {
    // Only a section is rebuilt from the geometry of the topological curves.
    if (_kind != SectionKind)
    {
      _impl->representations.push_back(static_cast<KORCurve*>(curve));
      continue;
    }
    KORCrvLimits limits;
    short orientation = 1;
    const KORCurve* representation = static_cast<KORCurve*>(curve)->GetGeometricRep(limits, orientation);
    _impl->representations.push_back(const_cast<KORCurve*>(representation ? representation
                                                                           : static_cast<KORCurve*>(curve)));
  }
  for (size_t i = 0; i < _impl->representations.size() && i < _impl->sectionCurves.size(); ++i)
    _impl->sectionCurves[i] = _impl->representations[i];
}

KORExtrudeDefFrFSweep::Carrier KORExtrudeDefFrFSweep::MakeCarrier(KORFrFCompositeCurve* iCenter)
{
  Carrier made;
  if (_kind == SectionKind)
  {
    KORFrFSection* input = _impl->input.section;
    const KORFrFProfile* profile = input->GetProfile();
    KORFrFMovingFrame* inputFrame = input->GetMovingFrame();
    if (_impl->representations.empty())
      KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                  "profile de la topologie non trouve dans section geometrique");
    made.section = CreateCrvUnspecSection(GetFactory(), iCenter, _impl->representations.data(),
                                          static_cast<long>(_impl->representations.size()),
                                          profile ? profile->GetAxis() : nullptr,
                                          inputFrame ? inputFrame->GetCcvMasterGuide() : nullptr);
    KORFrFMovingFrame* currentFrame = _impl->current.section->GetMovingFrame();
    const KORMathDirection* viewing = currentFrame ? currentFrame->GetViewingDirection() : nullptr;
    if (viewing && made.section->GetMovingFrame())
      made.section->GetMovingFrame()->SetViewingDirection(*viewing);
    return made;
  }
  if (_kind == BiRailSweepKind)
  {
    auto* input = static_cast<KORBiRailSweep*>(_impl->input.sweep);
    KORBiRailSweep* copy = CreateBiRailSweep(input, ADVANCED);
    // A copy keeps the profile where it was drawn and would sweep it off its center: placed again as the
    // input places it, the profile spans the rails along the copy's own center.
    if (auto* placed = dynamic_cast<KORBiRailSweepMk2*>(input))
      copy->SetProfilePositionType(placed->GetProfilePositionType());
    made.sweep = copy;
  }
  else
  {
    auto* input = static_cast<KORCrvUnspecSweep*>(_impl->input.sweep);
    KORCrvUnspecSweep* copy = CreateCrvUnspecSweep(input, ADVANCED);
    // The profile keeps the axis it has in the input, the frame at the input guide's start: each center
    // then carries it from that frame to its own start.
    if (const KORMathAxis* axis = input->GetProfile()->GetAxis())
    {
      _impl->inputAxis = *axis;
      copy->SetProfilePosition(&_impl->inputAxis);
    }
    made.sweep = copy;
  }
  made.sweep->SetMasterGuide(iCenter);
  if (_kind == UnspecSweepKind)
    if (const KORMathDirection* viewing = _impl->current.sweep->GetViewingDirection())
      made.sweep->SetViewingDirection(*viewing);
  return made;
}

namespace
{
// The surfaces a run of the sweep made, one per profile curve. A sweep with a multi-domain shape (a bi-rail
// sweep always, an unspecified one in canonic mode) makes no plain result: its products are the extruded
// pieces of the master guide's curves, and the center's composite curve has one.
std::vector<KORSurface*> SweepExtrusionProducts(KORGeneralizedSweepSurface* ioSweep)
{
  ioSweep->Run();
  std::vector<KORSurface*> surfaces;
  ioSweep->BeginningSweep();
  if (ioSweep->NextSweep())
  {
    KORSweepSurface** plain = ioSweep->GetSurfaces();
    for (long i = 0; plain && i < ioSweep->GetNumberOfSurfaces(); ++i)
      surfaces.push_back(plain[i]);
  }
  if (!surfaces.empty())
    return surfaces;
  ioSweep->BeginningExtrudedSweep();
  if (!ioSweep->NextExtrudedSweep())
    return surfaces;
  KORExtrudedSweepSurface** pieces = ioSweep->GetExtrudedSurfaces();
  for (long i = 0; pieces && i < ioSweep->GetNumberOfExtrudedSurfaces(); ++i)
    surfaces.push_back(pieces[i] ? pieces[i]->GetSurface() : nullptr);
  return surfaces;
}
} // namespace

KORSurface* KORExtrudeDefFrFSweep::Multiply(KORCurve* iProfile, KORCurve* iCenter,
                                            KORExtrudeParametrization& oParametrization)
{
  if (!iProfile || !iCenter)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORCurve");
  long index = -1;
  short orientation = 1;
  GetCenterCurve(iCenter, index, orientation);
  if (index < 0)
    orientation = 1;

  KORListPtrKORGeometry recorded = GetProfileList(iCenter);
  std::vector<KORGeometry*> curves;
  for (int i = 1; i <= recorded.Size(); ++i)
    if (recorded[i] && recorded[i]->IsATypeOf(kSweepExtrusionCurveType))
      curves.push_back(recorded[i]);
  if (_impl->calls == 0)
    FirstProducts(curves);

  KORCrvLimits limits;
  iCenter->GetLimits(limits);
  long ccvOrientation = orientation;
  KORCurve* centerCurve = iCenter;
  KORFrFCompositeCurve* ccv = CreateCompositeCurve(1, &centerCurve, &limits, &ccvOrientation, nullptr);
  _impl->centerComposites.push_back(ccv);

  const Carrier made = MakeCarrier(ccv);
  // A center seen before keeps its sweep in the chain for the moves at its vertices.
  if (_impl->currentCenter)
    _impl->chain.push_back(Impl::Level{_impl->current, _impl->currentCenter});
  else if (_impl->current.sweep != _impl->input.sweep || _impl->current.section != _impl->input.section)
    SweepExtrusionRemoveCarrier(_kind, _impl->current.sweep, _impl->current.section);
  _impl->current = made;
  _impl->currentCenter = iCenter;

  std::vector<KORSurface*> surfaces;
  KORFrFGeneralizedSweepSurface* generalized = nullptr;
  if (made.section)
  {
    generalized = CreateFrFGeneralizedSweepSurface(GetFactory(), made.section, BASIC);
    KORSweepSurface** sectionSurfaces = generalized->GetSweepSurfaces();
    for (long i = 0; sectionSurfaces && i < generalized->GetNumberOfSweepSurfaces(); ++i)
      surfaces.push_back(sectionSurfaces[i]);
  }
  else
    surfaces = SweepExtrusionProducts(made.sweep);
  for (KORGeometry* curve : curves)
  {
    const long k = NumProfileInSection(curve);
    if (k > static_cast<long>(surfaces.size()) || !surfaces[static_cast<size_t>(k - 1)])
    {
      ::Remove(generalized);
      KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                  "profile de la topologie non trouve dans section geometrique");
    }
    KORExtrudeParametrization parametrization = oParametrization;
    parametrization.SwapUV = 1;
    parametrization.ProfileOrientation = 1;
    parametrization.CenterOrientation = orientation < 0 ? -1 : 1;
    SetResult(curve, iCenter, surfaces[static_cast<size_t>(k - 1)], parametrization);
  }
  // The surfaces stay in the factory.
  ::Remove(generalized);
  ++_impl->calls;
  return nullptr;
}

long KORExtrudeDefFrFSweep::NumProfileInSection(const KORGeometry* iCurve) const
{
  for (size_t b = 0; b < _impl->profiles.size(); ++b)
  {
    if (_impl->profiles[b] != iCurve)
      continue;
    const KORCurve* representation = _impl->representations[b];
    for (size_t i = 0; i < _impl->sectionCurves.size(); ++i)
      if (_impl->sectionCurves[i] == representation)
        return static_cast<long>(i) + 1;
    return static_cast<long>(b) + 1;
  }
  KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
              "profile de la topologie non trouve dans section geometrique");
}

KORCurve* KORExtrudeDefFrFSweep::Multiply(KORPoint*, KORCurve*)
{
  return nullptr;
}

KORPCurve* KORExtrudeDefFrFSweep::PMultiply(KORPointOnCurve*, KORCurve*, KORPlane*)
{
  return nullptr;
}

KORPCurve* KORExtrudeDefFrFSweep::PMove(KORCurve*, KORPointOnCurve*, KORPlane*)
{
  return nullptr;
}

namespace
{
// The end (0 or 1) of one level nearest the point, with its distance.
double SweepExtrusionLevelLambda(const KORCurve* iGuide, const KORCrvLimits& iLimits, long iOrientation,
                                 const KORMathPoint& iPoint, const KORMathTransformation* iT0,
                                 const KORMathTransformation* iInverseT1, double& oDistance)
{
  KORCrvParam low;
  KORCrvParam high;
  iLimits.GetLow(low);
  iLimits.GetHigh(high);
  double d0 = iPoint.DistanceTo(iGuide->EvalPoint(low));
  double d1 = iPoint.DistanceTo(iGuide->EvalPoint(high));
  if (iT0 && iInverseT1)
  {
    d0 = iPoint.DistanceTo(*iT0 * iPoint);
    d1 = iPoint.DistanceTo(*iT0 * (*iInverseT1 * iPoint));
  }
  const bool reversed = iOrientation < 0;
  if (d1 >= d0)
  {
    oDistance = d0;
    return reversed ? 1. : 0.;
  }
  oDistance = d1;
  return reversed ? 0. : 1.;
}
} // namespace

double KORExtrudeDefFrFSweep::GetLambda(const KORPoint* iPoint, int iMode) const
{
  Carrier carrier;
  return NearestEnd(iPoint, iMode, carrier);
}

double KORExtrudeDefFrFSweep::NearestEnd(const KORPoint* iPoint, int iMode, Carrier& oCarrier) const
{
  if (!iPoint)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORPoint");
  KORMathPoint point;
  iPoint->GetMathPoint(point);
  auto levelLambda = [&point, iMode](const Carrier& iCarrier, double& oDistance) {
    const KORCurve* guide = nullptr;
    KORCrvLimits limits;
    long orientation = 1;
    iCarrier.Guide(guide, limits, orientation);
    if (!guide)
      KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "Pas de guide trouve");
    KORMathTransformation t0;
    KORMathTransformation t1;
    KORMathTransformation inverse1;
    const bool transformed =
      iMode == 1 && iCarrier.Transformation(0., t0) && iCarrier.Transformation(1., t1) && t1.Inverse(inverse1);
    return SweepExtrusionLevelLambda(guide, limits, orientation, point, transformed ? &t0 : nullptr,
                                     transformed ? &inverse1 : nullptr, oDistance);
  };
  double best = 0.;
  double lambda = levelLambda(_impl->current, best);
  oCarrier = _impl->current;
  // On equal distances the earlier level's answer stands.
  for (const Impl::Level& level : _impl->chain)
  {
    double distance = 0.;
    const double candidate = levelLambda(level.carrier, distance);
    if (distance < best)
    {
      best = distance;
      lambda = candidate;
      oCarrier = level.carrier;
    }
  }
  return lambda;
}

void KORExtrudeDefFrFSweep::GetParams(KORPoint* iCenter, KORMathTransformation& oTransformation)
{
  Carrier carrier;
  const double lambda = NearestEnd(iCenter, 0, carrier);
  if (!carrier.Transformation(lambda, oTransformation))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                carrier.section ? "Echec KORFrFSection-->GetTransfo" : "EchecUnspecSweep->GetTransfo");
}

KORMathDirection KORExtrudeDefFrFSweep::GetDeriv(const KORSurface* iSurface, const KORSurParam& iParam,
                                                 const KORCurve*)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORSurface");
  KORMathPoint point;
  iSurface->EvalPoint(iParam, point);
  KORPoint* temporary = GetFactory()->CreateCartesianPoint(point);
  Carrier carrier;
  double lambda = 0.;
  try
  {
    lambda = NearestEnd(temporary, 1, carrier);
  }
  catch (...)
  {
    Remove(temporary);
    throw;
  }
  Remove(temporary);
  return carrier.Direction(lambda);
}

KORGeometry* KORExtrudeDefFrFSweep::Move(KORGeometry* iProfile, KORPoint* iCenter)
{
  if (!iProfile || !iCenter)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName, "KORGeometry");
  if (!iProfile->IsATypeOf(kSweepExtrusionCurveType))
  {
    KORGeometry* moved = KORExtrudeDefMatrix::Move(iProfile, iCenter);
    if (moved)
      SetResult(iProfile, iCenter, moved, KORExtrudeParametrization{0, 1, 1, 1});
    return nullptr;
  }
  const long k = NumProfileInSection(iProfile);
  Carrier carrier;
  const double lambda = NearestEnd(iCenter, 0, carrier);
  KORMathTransformation check;
  if (!carrier.Transformation(lambda, check))
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                carrier.section ? "Echec KORFrFSection-->GetTransfo" : "EchecUnspecSweep->GetTransfo");
  long count = 0;
  KORCurve** profiles = carrier.Profiles(lambda, GetFactory(), count);
  if (!profiles || k > count)
  {
    for (long i = 0; profiles && i < count; ++i)
      if (profiles[i])
        Remove(profiles[i]);
    delete[] profiles;
    KORFrFRaise(0x20003, __FILE__, __LINE__, kSweepExtrusionName,
                "profile de la topologie non trouve dans section geometrique");
  }
  KORCurve* moved = profiles[k - 1];
  for (long i = 0; i < count; ++i)
    if (i != k - 1 && profiles[i])
      Remove(profiles[i]);
  delete[] profiles;
  SetResult(iProfile, iCenter, moved, KORExtrudeParametrization{0, 1, 1, 1});
  return nullptr;
}
