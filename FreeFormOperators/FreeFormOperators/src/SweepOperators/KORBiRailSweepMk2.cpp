#include "KORBiRailSweepMk2.h"

#include "KORBiRailProfilePlacement.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathDirection.h"

#include <cstring>
#include <memory>

namespace
{
const char* const BiRailSweepName = "KORBiRailSweep";
} // namespace

KORBiRailSweepMk2::KORBiRailSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve** iGuides,
                                     KORFrFCompositeCurve* iProfile, long iPositionType)
  : KORSweepShell(iFactory, BiRailSweepName),
    _factory(iFactory),
    _rails{iGuides[0], iGuides[1]},
    _profile(iProfile),
    _positionType(iPositionType),
    _snapProfileEnds(iPositionType == 5)
{
}

KORBiRailSweepMk2::KORBiRailSweepMk2(KORBiRailSweepMk2& iSource)
  : KORSweepShell(iSource._factory, BiRailSweepName),
    _factory(iSource._factory),
    _rails{iSource._rails[0], iSource._rails[1]},
    _spine(iSource._spine),
    _profile(iSource._profile),
    _positionType(0),
    _angle(iSource._angle),
    _snapProfileEnds(iSource._snapProfileEnds)
{
  // A source not built yet has no frame to duplicate: the copy then builds its own.
  if (!iSource._frame)
    return;
  _frame = CreateMovingFrame(iSource._frame, 1);
  // The source's domains are its own shapes' cut: the copy's shapes cut the frame again.
  if (_frame)
    _frame->SetDomains(nullptr, 0, nullptr, nullptr);
  _ownsFrame = _frame != nullptr;
}

KORBiRailSweepMk2::~KORBiRailSweepMk2()
{
  ClearDefinition(false);
  DestroyInner();
  delete _viewingDirection;
}

void KORBiRailSweepMk2::BringUpToDate()
{
  if (HasShape())
    Parametrize();
  else
    BuildDefinition();
}

void KORBiRailSweepMk2::CheckInputs() const
{
  if (!_rails[0] || !_rails[1] || !_profile)
    KORFrFRaise(0x20003, __FILE__, __LINE__, BiRailSweepName, "KORFrFCompositeCurve");
}

void KORBiRailSweepMk2::BuildDefinition()
{
  CheckInputs();
  try
  {
    _guides = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 2, _rails, 0, nullptr);
    _ownsGuides = true;
    _baseCurves = CreateSetOfBaseCurves(_factory, 1, &_profile, -1);
    _ownsBaseCurves = true;
    if (_snapProfileEnds)
      KORBiRailSnapProfileEnds(_factory, _profile, _rails[0], _rails[1], _baseCurves->GetOneBaseCurve(0));
    if (!_frame)
    {
      _frame = CreateOrthoMovingFrame(_spine ? _spine : _rails[0]);
      _ownsFrame = true;
    }
    KORListPtrKORFrFCompositeCurve rails;
    rails.Append(_rails[0]);
    rails.Append(_rails[1]);
    _coupling = CreateIntersectCoupling(_factory, &rails, _frame, 1);
    KeepCutsForRun(_coupling);
    // An intersection coupling is of the intersection type from its making.
    _inner->SetSweepShape(CreateBiRailShape(_factory, _guides, _baseCurves, _frame, _coupling, nullptr));
    Parametrize();
    BuildMultiShape();
  }
  catch (...)
  {
    // A half-made definition would pass for a built one at the next query: start again from nothing.
    ClearDefinition(true);
    throw;
  }
}

void KORBiRailSweepMk2::BuildMultiShape()
{
  KORFrFSweepShape* multiShape = CreateBiRailMultiShape(_factory, _guides, _baseCurves, _frame, _coupling, nullptr);
  _inner->SetMultiShape(multiShape);
  multiShape->SetMasterProfileOrientation(_masterProfileOrientation);
  multiShape->RefreshDatas();
  _inner->CanonicShapeConstruction(_rails[0], _profile, _spine);
}

void KORBiRailSweepMk2::Parametrize()
{
  if (_viewingDirection)
    _frame->SetViewingDirection(*_viewingDirection);
  if (!_refreshPositioning)
    return;
  if (_profileAxis)
    _baseCurves->SetAxis(0, _profileAxis);
  KORBiRailPlacement placement;
  placement.factory = _factory;
  placement.baseCurves = _baseCurves;
  placement.shape = _inner->GetSweepShape();
  placement.multiShape = _inner->GetMultiShape();
  placement.masterGuide = _rails[0];
  placement.frame = _frame;
  _masterProfileOrientation = KORBiRailPlaceProfile(placement, _positionType, _masterProfileOrientation);
  _refreshPositioning = false;
}

void KORBiRailSweepMk2::ClearDefinition(bool iKeepCallerFrame)
{
  // The checker measures surfaces of the definition that goes.
  _inner->SetSweepChecker(nullptr);
  delete _checker;
  _checker = nullptr;
  // The shapes go first: the multi-domain shape's frame copies share the frame's mapping.
  if (KORFrFSweepShape* multiShape = _inner->GetMultiShape())
  {
    _inner->CanonicShapeDestruction();
    _inner->SetMultiShape(nullptr);
    Remove(multiShape);
  }
  if (KORFrFSweepShape* shape = _inner->GetSweepShape())
  {
    _inner->SetSweepShape(nullptr);
    Remove(shape);
  }
  Remove(_coupling);
  if (_ownsBaseCurves)
    Remove(_baseCurves);
  _baseCurves = nullptr;
  if (_ownsGuides)
    Remove(_guides);
  _guides = nullptr;
  if (_ownsFrame)
    Remove(_frame);
  if (!iKeepCallerFrame)
    _frame = nullptr;
  _ownsGuides = _ownsBaseCurves = _ownsFrame = false;
  // The next build places the profile afresh.
  _refreshPositioning = true;
}

void KORBiRailSweepMk2::GetLocalFrame(const KORFrFCCvParam& iParam, KORMathAxis& oAxis)
{
  if (!HasShape())
    BuildDefinition();
  _inner->GetLocalFrame(iParam, oAxis);
}

void KORBiRailSweepMk2::GetLocalFrame(double iW, KORMathAxis& oAxis)
{
  if (!HasShape())
    BuildDefinition();
  KORBiRailWorkOnDomainOf(_inner->GetMultiShape(), iW);
  _inner->GetLocalFrame(iW, oAxis);
}

void KORBiRailSweepMk2::SetProfilePosition(KORMathAxis* iAxis)
{
  _profileAxis = iAxis;
  _positionType = 0;
  _refreshPositioning = true;
}

const KORMathDirection* KORBiRailSweepMk2::GetViewingDirection()
{
  BringUpToDate();
  return _frame->GetViewingDirection();
}

void KORBiRailSweepMk2::SetViewingDirection(const KORMathDirection& iDirection)
{
  if (_viewingDirection)
    *_viewingDirection = iDirection;
  else
    _viewingDirection = new KORMathDirection(iDirection);
  if (_frame)
    _frame->SetViewingDirection(*_viewingDirection);
  _refreshPositioning = true;
}

void KORBiRailSweepMk2::SetMasterGuide(KORFrFCompositeCurve* iGuide)
{
  if (HasShape())
    ClearDefinition(false);
  FrameFollowsGuide(_frame, _ownsFrame, _rails[0], iGuide);
  _rails[0] = iGuide;
  _refreshPositioning = true;
}

void KORBiRailSweepMk2::SetGuide(KORFrFCompositeCurve** iGuides)
{
  if (!iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, BiRailSweepName, "KORFrFCompositeCurve");
  if (HasShape())
    ClearDefinition(false);
  FrameFollowsGuide(_frame, _ownsFrame, _rails[0], iGuides[0]);
  _rails[0] = iGuides[0];
  _rails[1] = iGuides[1];
  _refreshPositioning = true;
}

void KORBiRailSweepMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  if (HasShape())
    ClearDefinition(false);
  // A copy's duplicate frame is its own even before any build.
  if (_ownsFrame)
    Remove(_frame);
  _ownsFrame = false;
  _frame = iFrame;
  KORFrFCompositeCurve* curve = iFrame ? iFrame->GetCcvMasterGuide() : nullptr;
  _spine = curve == _rails[0] ? nullptr : curve;
}

KORFrFMovingFrame* KORBiRailSweepMk2::GetMovingFrame()
{
  if (!_frame)
    BuildDefinition();
  return _frame;
}

KORFrFProfile* KORBiRailSweepMk2::GetProfile()
{
  if (!_baseCurves)
    BuildDefinition();
  return _baseCurves->GetOneBaseCurve(0);
}

void KORBiRailSweepMk2::SetProfilePositionType(long iType)
{
  if (iType == _positionType || iType < 0 || iType > 5)
    return;
  _positionType = iType;
  _snapProfileEnds = iType == 5;
  _refreshPositioning = true;
}

void KORBiRailSweepMk2::SetAngle(double iAngle)
{
  _angle = iAngle;
  _refreshPositioning = true;
}

KORFrFSweepChecker* KORBiRailSweepMk2::GetSweepChecker()
{
  if (!HasShape())
    return nullptr;
  _checkerOrientation = 1;
  _checkerRow = KORBiRailProfileRow(_inner->GetMultiShape(), _baseCurves->GetOneBaseCurve(0)->GetParameter());
  auto* checker = new KORFrFSweepChecker(_factory, 2, _rails, 1, &_profile, &_checkerOrientation, 1, 0, 0,
                                         &_checkerRow, 0, 0, nullptr);
  // The inner sweep reads the grid's width from the extruded sweep its iterator stands on: every one
  // has a piece per profile curve, so the first will do.
  _inner->BeginningExtrudedSweep();
  _inner->NextExtrudedSweep();
  _inner->SetSweepChecker(checker);
  // The inner sweep now holds the new checker; the previous one is no longer reachable.
  delete _checker;
  _checker = checker;
  return _inner->GetSweepChecker();
}
