#include "KORCrvUnspecSweepMk2.h"

#include "KORBiRailProfilePlacement.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProfile.h"
#include "KORFrFRefElement.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORGeometry.h"
#include "KORMathDirection.h"

#include <cstring>

namespace
{
constexpr const char* KORCrvUnspecSweepMk2Name = "KORCrvUnspecSweep";

// The orthogonal frame, with the frame computing its own viewing direction.
KORMovingFrameStruct KORCrvUnspecSweepDefaultFrame()
{
  KORMovingFrameStruct description;
  description._type = KORMovingFrameOrthogonal;
  return description;
}
} // namespace

KORCrvUnspecSweepMk2::KORCrvUnspecSweepMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iGuide,
                                           KORFrFCompositeCurve* iProfile, long iPositionType, bool iCanonic)
  : KORSweepShell(iFactory, KORCrvUnspecSweepMk2Name),
    _factory(iFactory),
    _positionType(iPositionType >= 0 && iPositionType <= 4 ? iPositionType : 1),
    _canonic(iCanonic),
    _canonicRecognition(iCanonic ? 1 : 0),
    _guide(iGuide),
    _frameDescription(KORCrvUnspecSweepDefaultFrame())
{
  if (!_canonic)
  {
    _profile = iProfile;
    return;
  }
  UseProfile(iProfile);
}

KORCrvUnspecSweepMk2::KORCrvUnspecSweepMk2(KORCrvUnspecSweepMk2& iSource)
  : KORSweepShell(iSource._factory, KORCrvUnspecSweepMk2Name),
    _factory(iSource._factory),
    _positionType(0),
    _guide(iSource._guide),
    _spine(iSource._spine),
    _profile(iSource._profile),
    _frameDescription(KORCrvUnspecSweepDefaultFrame())
{
  _frame = CreateMovingFrame(iSource.GetMovingFrame(), 1);
  // The source's domains are its own shapes' cut: the copy's shapes cut the frame again.
  if (_frame)
    _frame->SetDomains(nullptr, 0, nullptr, nullptr);
  _ownsFrame = _frame != nullptr;
  if (_frame)
    _frameDescription = _frame->GetMFStruct();
  // The description must not point at the source's direction.
  _frameDescription._viewingDirection = nullptr;
}

KORCrvUnspecSweepMk2::~KORCrvUnspecSweepMk2()
{
  ClearDefinition();
  RemoveConstraint();
  if (_ownsFrame)
    Remove(_frame);
  DestroyInner();
  if (_ownsProfile)
    Remove(_profile);
  delete _viewingDirection;
}

void KORCrvUnspecSweepMk2::UseProfile(KORFrFCompositeCurve* iProfile)
{
  if (_ownsProfile)
    Remove(_profile);
  _ownsProfile = false;
  _profile = iProfile;
  if (!iProfile)
    return;
  KORFrFCompositeCurve* packed = nullptr;
  CreateCompositeCurve_PackCcv(iProfile, packed);
  if (!packed)
    return;
  _profile = packed;
  _ownsProfile = true;
}

void KORCrvUnspecSweepMk2::BringUpToDate()
{
  if (HasShape())
    Parametrize();
  else
    BuildDefinition();
}

const long* KORCrvUnspecSweepMk2::GetCanonicTypes() const
{
  return _canonic ? _inner->GetCanonicType() : nullptr;
}

// ---- options ----

void KORCrvUnspecSweepMk2::SetMasterGuide(KORFrFCompositeCurve* iGuide)
{
  if (HasShape())
    ClearDefinition();
  FrameFollowsGuide(_frame, _ownsFrame, _guide, iGuide);
  _guide = iGuide;
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetMasterProfile(KORFrFCompositeCurve* iProfile)
{
  if (HasShape())
    ClearDefinition();
  UseProfile(iProfile);
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  if (HasShape())
    ClearDefinition();
  if (_ownsFrame)
    Remove(_frame);
  _ownsFrame = false;
  _frame = iFrame;
  KORFrFCompositeCurve* curve = iFrame ? iFrame->GetCcvMasterGuide() : nullptr;
  _spine = curve == _guide ? nullptr : curve;
  if (iFrame)
    _frameDescription = iFrame->GetMFStruct();
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetProfilePosition(KORMathAxis* iAxis)
{
  _profileAxis = iAxis;
  _positionType = 0;
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetProfilePositionType(long iType)
{
  if (iType == _positionType || iType < 0 || iType > 4)
    return;
  _positionType = iType;
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetViewingDirection(const KORMathDirection& iDirection)
{
  if (_viewingDirection)
    *_viewingDirection = iDirection;
  else
    _viewingDirection = new KORMathDirection(iDirection);
  if (_frame)
    _frame->SetViewingDirection(*_viewingDirection);
  _frameDescription._viewingDirection = _viewingDirection;
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetReference(KORFrFRefElement* iReference)
{
  if (HasShape())
    RemoveConstraint();
  if (_ownsReference)
    Remove(_reference);
  _ownsReference = false;
  _reference = iReference;
  _applyReference = true;
  _refreshPositioning = true;
}

void KORCrvUnspecSweepMk2::SetReference(KORGeometry* iReference)
{
  if (!iReference || !iReference->IsAKindOf("KORSurface"))
    return;
  KORFrFRefElement* element = CreateGeomRefElement(_factory, iReference);
  SetReference(element);
  _ownsReference = true;
}

void KORCrvUnspecSweepMk2::SetAngleLaw(KORLaw* iLaw, KORGeometry* iReference)
{
  if (HasShape())
    RemoveConstraint();
  SetReference(iReference);
  _angleLaw = iLaw;
  _applyAngleLaw = true;
}

void KORCrvUnspecSweepMk2::SetAngleLaw(KORLaw* iLaw, KORFrFRefElement* iReference)
{
  if (HasShape())
    RemoveConstraint();
  SetReference(iReference);
  _angleLaw = iLaw;
  _applyAngleLaw = true;
}

void KORCrvUnspecSweepMk2::SetCanonicMode(long iMode)
{
  if (!_canonic)
    return;
  _canonicRecognition = iMode;
  _refreshMultiConstraints = true;
}

// ---- queries ----

KORFrFProfile* KORCrvUnspecSweepMk2::GetProfile()
{
  BringUpToDate();
  return _baseCurves->GetOneBaseCurve(0);
}

KORFrFMovingFrame* KORCrvUnspecSweepMk2::GetMovingFrame()
{
  BringUpToDate();
  return _frame;
}

const KORMathDirection* KORCrvUnspecSweepMk2::GetViewingDirection()
{
  BringUpToDate();
  return _frame->GetViewingDirection();
}

void KORCrvUnspecSweepMk2::GetLocalFrame(double iW, KORMathAxis& oAxis)
{
  BringUpToDate();
  _inner->GetLocalFrame(iW, oAxis);
}

KORFrFSweepChecker* KORCrvUnspecSweepMk2::GetSweepChecker()
{
  if (!HasShape())
    return nullptr;
  const long* types = _inner->GetCanonicType();
  const long count = _guide->GetNumberOfCurves();
  for (long i = 0; types && i < count; ++i)
    if (types[i] != 0)
      return nullptr;
  _checkerOrientation = 1;
  _checkerRow = KORBiRailProfileRow(_inner->GetMultiShape(), _baseCurves->GetOneBaseCurve(0)->GetParameter());
  auto* checker = new KORFrFSweepChecker(_factory, 1, &_guide, 1, &_profile, &_checkerOrientation, _guideOrientation,
                                         0, 0, &_checkerRow, 0, 0, nullptr);
  _inner->BeginningExtrudedSweep();
  _inner->NextExtrudedSweep();
  _inner->SetSweepChecker(checker);
  // The inner sweep now holds the new checker; the previous one is no longer reachable.
  delete _checker;
  _checker = checker;
  return _inner->GetSweepChecker();
}
