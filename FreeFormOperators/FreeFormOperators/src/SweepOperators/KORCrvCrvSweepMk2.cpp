#include "KORCrvCrvSweepMk2.h"

#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"

#include <cstring>
#include <memory>

namespace
{
const char kCrvCrvSweepName[] = "KORCrvCrvSweep";

// The end's normal from a plane, written into the existing vector or a new one.
void KORCrvCrvStoreNormal(KORMathVector*& ioNormal, const KORMathPlane& iPlane)
{
  const KORMathDirection& normal = iPlane.GetNormal();
  const KORMathVector value(normal.GetX(), normal.GetY(), normal.GetZ());
  if (ioNormal)
    *ioNormal = value;
  else
    ioNormal = new KORMathVector(value);
}

// A -1 orientation turns the piece's profile direction.
void KORCrvCrvTurnProfile(KORExtrudedSweepSurface& ioPiece)
{
  int regular = 0;
  int linear = 0;
  int profile = 1;
  int guide = 1;
  unsigned char swap = 0;
  KORMathTransformation2D* map = nullptr;
  ioPiece.GetParametrization(regular, linear, profile, guide, swap, map);
  delete map;
  ioPiece.SetParametrizationToLinear(-profile, guide, swap);
}
} // namespace

KORCrvCrvSweepMk2::KORCrvCrvSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides, long iNbGuides,
                                     KORFrFCompositeCurve** iProfiles, long iNbProfiles)
  : KORSweepShell(iFactory, kCrvCrvSweepName), _factory(iFactory)
{
  CopyInputs(iGuides, iNbGuides, iProfiles, iNbProfiles);
  _masterGuide = _guides.empty() ? nullptr : _guides.front();
  _masterProfile = _profiles.empty() ? nullptr : _profiles.front();
}

KORCrvCrvSweepMk2::KORCrvCrvSweepMk2(KORCrvCrvSweepMk2& iSource)
  : KORSweepShell(iSource._factory, kCrvCrvSweepName), _factory(iSource._factory), _spine(iSource._spine), _masterGuide(iSource._masterGuide),
    _masterProfile(iSource._masterProfile), _guides(iSource._guides), _profiles(iSource._profiles),
    _masterProfileOrientation(iSource._masterProfileOrientation), _guidePlanes(iSource._guidePlanes)
{
  if (iSource._frame)
  {
    _frame = CreateMovingFrame(iSource._frame, 1);
    _ownsFrame = true;
    _copiedFrame = true;
  }
}

KORCrvCrvSweepMk2::~KORCrvCrvSweepMk2()
{
  ClearDefinition();
  DestroyInner();
  delete _firstNormal;
  delete _lastNormal;
}

void KORCrvCrvSweepMk2::CopyInputs(KORFrFCompositeCurve** iGuides, long iNbGuides, KORFrFCompositeCurve** iProfiles,
                                   long iNbProfiles)
{
  if (iGuides && iNbGuides > 0)
    _guides.assign(iGuides, iGuides + iNbGuides);
  if (iProfiles && iNbProfiles > 0)
    _profiles.assign(iProfiles, iProfiles + iNbProfiles);
}

void KORCrvCrvSweepMk2::BringUpToDate()
{
  if (!HasShape())
    BuildDefinition();
}

// ---- Options ----

void KORCrvCrvSweepMk2::SetTangency(long iType, const KORMathPlane* iPlane)
{
  if (iType < 0 || iType > 2)
    return;
  if (HasShape())
    ClearDefinition();
  if (iType == 0)
  {
    _firstTangency = 1;
    _lastTangency = 1;
    return;
  }
  (iType == 1 ? _firstTangency : _lastTangency) = 1;
  if (!iPlane)
  {
    delete _firstNormal;
    delete _lastNormal;
    _firstNormal = nullptr;
    _lastNormal = nullptr;
    return;
  }
  KORCrvCrvStoreNormal(iType == 1 ? _firstNormal : _lastNormal, *iPlane);
}

void KORCrvCrvSweepMk2::SetTangencyOnGuide(long iIndex, const KORMathPlane* iPlane)
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_guides.size()))
    return;
  if (HasShape())
    ClearDefinition();
  if (_guidePlanes.empty())
    _guidePlanes.assign(_guides.size(), nullptr);
  _guidePlanes[static_cast<size_t>(iIndex)] = iPlane;
}

const KORMathVector* KORCrvCrvSweepMk2::GetTangencyNormal(long iEnd) const
{
  return iEnd == 1 ? _firstNormal : iEnd == 2 ? _lastNormal : nullptr;
}

void KORCrvCrvSweepMk2::SetMasterGuide(KORFrFCompositeCurve* iGuide)
{
  // A null guide would leave a hole in the guides.
  if (!iGuide)
    return;
  if (HasShape())
    ClearDefinition();
  FrameFollowsGuide(_frame, _ownsFrame, _masterGuide, iGuide);
  for (KORFrFCompositeCurve*& guide : _guides)
  {
    if (guide == _masterGuide)
    {
      guide = iGuide;
      break;
    }
  }
  _masterGuide = iGuide;
}

void KORCrvCrvSweepMk2::SetMasterProfile(KORFrFCompositeCurve* iProfile)
{
  if (!iProfile)
    return;
  if (_implicitProfile)
  {
    RemoveImplicitProfile();
    _implicitProfile = iProfile;
  }
  _masterProfile = iProfile;
  if (!HasShape())
    return;
  CanonicShapeDestruction();
  CanonicShapeConstruction();
}

void KORCrvCrvSweepMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  if (HasShape())
    ClearDefinition();
  if (_ownsFrame)
    Remove(_frame);
  _ownsFrame = false;
  _copiedFrame = false;
  _frame = iFrame;
  KORFrFCompositeCurve* curve = iFrame ? iFrame->GetCcvMasterGuide() : nullptr;
  const bool isFirstGuide = !_guides.empty() && curve == _guides.front();
  _spine = isFirstGuide ? nullptr : curve;
  if (!_masterGuide)
    _masterGuide = curve;
}

void KORCrvCrvSweepMk2::SetViewingDirection(const KORMathDirection& iDirection)
{
  if (_frame)
    _frame->SetViewingDirection(iDirection);
}

const KORMathDirection* KORCrvCrvSweepMk2::GetViewingDirection()
{
  return _frame ? _frame->GetViewingDirection() : nullptr;
}

// ---- Queries ----

KORFrFMovingFrame* KORCrvCrvSweepMk2::GetMovingFrame()
{
  if (!_frame)
    BuildDefinition();
  return _frame;
}

KORFrFSetOfBaseCurves* KORCrvCrvSweepMk2::GetBaseCurves()
{
  BringUpToDate();
  return _baseCurves;
}

KORFrFCompositeCurve* KORCrvCrvSweepMk2::GetImplicitProfileCcv()
{
  if (_implicitProfile || _profiles.size() < 2)
    return _implicitProfile;
  BringUpToDate();
  const double t0 = _baseCurves->GetOneBaseCurve(0)->GetParameter();
  const double t1 = _baseCurves->GetOneBaseCurve(1)->GetParameter();
  const std::unique_ptr<KORCurve*[]> curves(GetAllProfiles(0.5 * (t0 + t1), _factory));
  const long count = GetNumberOfAllProfiles();
  if (!curves || count <= 0)
    return nullptr;
  _implicitProfile = CreateCompositeCurve(count, curves.get());
  // The section's curves go with the composite curve.
  _implicitCurves.assign(curves.get(), curves.get() + count);
  _ownsImplicitProfile = true;
  CanonicShapeDestruction();
  CanonicShapeConstruction();
  return _implicitProfile;
}

// ---- Checker ----

KORFrFSweepChecker* KORCrvCrvSweepMk2::GetSweepChecker()
{
  if (!HasShape())
    return nullptr;
  const KORFrFSweepShape* multi = _inner->GetMultiShape();
  const long count = static_cast<long>(_orderedProfiles.size());
  std::vector<long> rows(static_cast<size_t>(count), -1);
  for (long j = 0; j < count; ++j)
  {
    const double t = _baseCurves->GetOneBaseCurve(j)->GetParameter();
    const long domains = multi ? multi->GetNumberOfDomains() : 0;
    for (long i = 0; i < domains; ++i)
    {
      const KORMathInterval* domain = multi->GetOneDomain(i);
      if (domain && domain->DistanceTo(t) < KOREpsg)
      {
        rows[static_cast<size_t>(j)] = i;
        break;
      }
    }
  }
  // The checker is the operator's: the previous one goes once the inner sweep has let it go.
  KORFrFSweepChecker* previous = _checker;
  _checker = new KORFrFSweepChecker(_factory, static_cast<long>(_orderedGuides.size()), _orderedGuides.data(), count,
                                    _orderedProfiles.data(), _orientations.data(), 1, _masterProfileIndex,
                                    _masterGuideIndex, rows.data(), 0, 0, nullptr);
  if (_firstTangency)
    _checker->ActivateTangencyDeviation(1, nullptr);
  if (_lastTangency)
    _checker->ActivateTangencyDeviation(2, nullptr);
  // The grid's width is read where the iterator stands: put it on the last extruded sweep, whatever the
  // caller's own iteration left.
  long extruded = 0;
  for (_inner->BeginningExtrudedSweep(); _inner->NextExtrudedSweep();)
    ++extruded;
  _inner->BeginningExtrudedSweep();
  for (long i = 0; i < extruded; ++i)
    _inner->NextExtrudedSweep();
  _inner->SetSweepChecker(_checker);
  delete previous;
  return _inner->GetSweepChecker();
}

// ---- Canonic shapes ----

void KORCrvCrvSweepMk2::CanonicShapeConstruction()
{
  KORFrFCompositeCurve* profile = _implicitProfile ? _implicitProfile : _masterProfile;
  _inner->CanonicShapeConstruction(_masterGuide, profile, _spine);
  _inner->BeginningExtrudedSweep();
  while (_inner->NextExtrudedSweep())
  {
    KORExtrudedSweepSurface** pieces = _inner->GetExtrudedSurfaces();
    const long count = _inner->GetNumberOfExtrudedSurfaces();
    for (long i = 0; pieces && i < count; ++i)
    {
      KORExtrudedSweepSurface* piece = pieces[i];
      if (!piece)
        continue;
      if (_implicitProfile)
        piece->SetImplicitProfile(1);
      if (profile && i < profile->GetNumberOfCurves() && profile->GetOneCrvOrientation(i) == -1)
        KORCrvCrvTurnProfile(*piece);
    }
  }
  _inner->BeginningExtrudedSweep();
}

void KORCrvCrvSweepMk2::CanonicShapeDestruction()
{
  DropChecker();
  _inner->CanonicShapeDestruction();
}

// ---- Clearing ----

void KORCrvCrvSweepMk2::DropChecker()
{
  if (!_checker)
    return;
  _inner->SetSweepChecker(nullptr);
  delete _checker;
  _checker = nullptr;
}

// The shapes go before the frame: the multi-shape's frame copies share its mapping.
void KORCrvCrvSweepMk2::ClearShapes()
{
  DropChecker();
  KORFrFSweepShape* shape = _inner->GetSweepShape();
  Remove(shape);
  _inner->SetSweepShape(nullptr);
  KORFrFSweepShape* multi = _inner->GetMultiShape();
  if (multi)
  {
    CanonicShapeDestruction();
    Remove(multi);
  }
  _inner->SetMultiShape(nullptr);
}

void KORCrvCrvSweepMk2::ClearDefinition(bool iKeepCopiedFrame)
{
  // Users before what they use: shapes, coupling, then guides, profiles and frame.
  ClearShapes();
  Remove(_coupling);
  if (_ownsConstraint)
    Remove(_constraint);
  _constraint = nullptr;
  if (_ownsBaseCurves)
    Remove(_baseCurves);
  _baseCurves = nullptr;
  if (_ownsGuides)
    Remove(_guideSet);
  _guideSet = nullptr;
  const bool keepFrame = iKeepCopiedFrame && _copiedFrame;
  if (_ownsFrame && !keepFrame)
  {
    Remove(_frame);
    _copiedFrame = false;
  }
  _ownsGuides = false;
  _ownsBaseCurves = false;
  _ownsFrame = keepFrame;
  _ownsConstraint = false;
  _orderedGuides.clear();
  _orderedProfiles.clear();
  RemoveImplicitProfile();
}

void KORCrvCrvSweepMk2::RemoveImplicitProfile()
{
  if (!_ownsImplicitProfile)
    return;
  Remove(_implicitProfile);
  for (KORCurve* curve : _implicitCurves)
    _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  _implicitCurves.clear();
  _ownsImplicitProfile = false;
}
