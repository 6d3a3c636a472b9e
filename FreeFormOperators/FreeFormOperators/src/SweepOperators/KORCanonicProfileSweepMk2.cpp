#include "KORCanonicProfileSweepMk2.h"

#include "KORCanonicProfileCase.h"
#include "KORCurve.h"
#include "KORExtrudedSweepSurface.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
#include "KORFrFImplicitProfile.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFRefElement.h"
#include "KORFrFSetOfGuides.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFSweepChecker.h"
#include "KORFrFSweepShape.h"
#include "KORGeneralizedSweepSurfaceMk2.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORListPtrKORFrFCompositeCurve.h"

#include <cmath>
#include <string>
#include <memory>

namespace
{
constexpr const char* KORCanonSweepName = "KORCanonicProfileSweep";

// An owned copy of a caller's array; none for a null array or a count below 1.
template <class T>
T** KORCanonSweepCopyArray(T** iArray, long iCount, long& oCount)
{
  oCount = iArray && iCount > 0 ? iCount : 0;
  if (oCount == 0)
    return nullptr;
  T** copy = new T*[oCount];
  for (long i = 0; i < oCount; ++i)
    copy[i] = iArray[i];
  return copy;
}

// A guide must exist, have curves and a length above the resolution (a not-a-number length included).
void KORCanonSweepCheckGuide(const KORFrFCompositeCurve* iGuide, double iResolution)
{
  if (!iGuide)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCanonSweepName, "KORFrFCompositeCurve");
  if (iGuide->GetNumberOfCurves() < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, KORCanonSweepName, "guide without curve");
  KORFrFCCvParam start, end;
  iGuide->GetExtremities(start, end);
  const double length = iGuide->GetSignedLength(start, end);
  if (!(std::fabs(length) > iResolution))
    KORFrFRaise(0x20008, __FILE__, __LINE__, KORCanonSweepName, "guide length");
}

struct KORCanonSweepCcvDeleter
{
  void operator()(KORFrFCompositeCurve* iCurve) const { Remove(iCurve); }
};
} // namespace

KORCanonicProfileSweepMk2::KORCanonicProfileSweepMk2(
  KORGeoFactory* iFactory, KORFrFCompositeCurve* iMasterGuide, long iProfileType, KORFrFCompositeCurve** iLimitGuides,
  long iNbLimitGuides, KORFrFCompositeCurve* iMiddleGuide, KORFrFCompositeCurve* iFunctionalGuide,
  KORGeometry** iLimitSurfaces, long iNbLimitSurfaces, KORGeometry* iMiddleSurface, KORGeometry* iFunctionalSurface)
  : KORSweepShell(iFactory, KORCanonSweepName), _factory(iFactory), _masterGuide(iMasterGuide), _middleGuide(iMiddleGuide), _middleSurface(iMiddleSurface),
    _functionalGuide(iFunctionalGuide), _functionalSurface(iFunctionalSurface), _profileType(iProfileType)
{
  CopyLimitGuides(iLimitGuides, iNbLimitGuides);
  CopyLimitSurfaces(iLimitSurfaces, iNbLimitSurfaces);
}

KORCanonicProfileSweepMk2::KORCanonicProfileSweepMk2(KORCanonicProfileSweepMk2& iSource)
  : KORSweepShell(iSource._factory, KORCanonSweepName), _factory(iSource._factory),
    _masterGuide(iSource._masterGuide), _spine(iSource._spine),
    _middleGuide(iSource._middleGuide), _middleSurface(iSource._middleSurface),
    _functionalGuide(iSource._functionalGuide), _functionalSurface(iSource._functionalSurface),
    _profileType(iSource._profileType), _angularLaws{iSource._angularLaws[0], iSource._angularLaws[1]},
    _lengthLaws{iSource._lengthLaws[0], iSource._lengthLaws[1]}, _radiusLaw(iSource._radiusLaw)
{
  CopyLimitGuides(iSource._limitGuides, iSource._nbLimitGuides);
  CopyLimitSurfaces(iSource._limitSurfaces, iSource._nbLimitSurfaces);
  if (iSource._frame)
  {
    _frame = CreateMovingFrame(iSource._frame, 1);
    _ownsFrame = _frame != nullptr;
  }
}

KORCanonicProfileSweepMk2::~KORCanonicProfileSweepMk2()
{
  RemoveShapes(true);
  DestroyInner();
  RemoveOwnedObjects();
  delete[] _limitGuides;
  delete[] _limitSurfaces;
}

void KORCanonicProfileSweepMk2::CopyLimitGuides(KORFrFCompositeCurve** iGuides, long iCount)
{
  delete[] _limitGuides;
  _limitGuides = KORCanonSweepCopyArray(iGuides, iCount, _nbLimitGuides);
}

void KORCanonicProfileSweepMk2::CopyLimitSurfaces(KORGeometry** iSurfaces, long iCount)
{
  delete[] _limitSurfaces;
  _limitSurfaces = KORCanonSweepCopyArray(iSurfaces, iCount, _nbLimitSurfaces);
}

void KORCanonicProfileSweepMk2::ClearIfBuilt()
{
  if (HasShape())
    ClearDefinition();
}

void KORCanonicProfileSweepMk2::BringUpToDate()
{
  if (!HasShape())
    BuildDefinition();
}

// ---- options ----

void KORCanonicProfileSweepMk2::SetProfileType(long iType)
{
  ClearIfBuilt();
  _profileType = iType;
}

void KORCanonicProfileSweepMk2::SetLimitGuides(KORFrFCompositeCurve** iGuides, long iCount)
{
  ClearIfBuilt();
  CopyLimitGuides(iGuides, iCount);
}

void KORCanonicProfileSweepMk2::SetMiddleGuides(KORFrFCompositeCurve* iGuide)
{
  ClearIfBuilt();
  _middleGuide = iGuide;
}

void KORCanonicProfileSweepMk2::SetFunctionalGuides(KORFrFCompositeCurve* iGuide)
{
  ClearIfBuilt();
  _functionalGuide = iGuide;
}

void KORCanonicProfileSweepMk2::SetLimitSurfaces(KORGeometry** iSurfaces, long iCount)
{
  ClearIfBuilt();
  CopyLimitSurfaces(iSurfaces, iCount);
}

void KORCanonicProfileSweepMk2::SetMiddleSurfaces(KORGeometry* iSurface)
{
  ClearIfBuilt();
  _middleSurface = iSurface;
}

void KORCanonicProfileSweepMk2::SetFunctionalSurfaces(KORGeometry* iSurface)
{
  ClearIfBuilt();
  _functionalSurface = iSurface;
}

void KORCanonicProfileSweepMk2::SetAngularLaws(KORLaw** iLaws, long iCount)
{
  ClearIfBuilt();
  if (iCount <= 0 || !iLaws)
    return;
  _angularLaws[0] = iLaws[0];
  if (iCount > 1)
    _angularLaws[1] = iLaws[1];
}

void KORCanonicProfileSweepMk2::SetLengthLaws(KORLaw** iLaws, long iCount)
{
  ClearIfBuilt();
  if (iCount <= 0 || !iLaws)
    return;
  _lengthLaws[0] = iLaws[0];
  if (iCount > 1)
    _lengthLaws[1] = iLaws[1];
}

void KORCanonicProfileSweepMk2::SetRadiusLaw(KORLaw* iLaw)
{
  ClearIfBuilt();
  _radiusLaw = iLaw;
}

void KORCanonicProfileSweepMk2::SetReference(KORFrFRefElement* iElement)
{
  if (!iElement)
    return;
  const KORGeometry* geometry = iElement->GetGeometry();
  if (!geometry || !geometry->IsAKindOf("KORPlane"))
    return;
  ClearIfBuilt();
  _reference = iElement;
}

void KORCanonicProfileSweepMk2::SetSolutionChoice(long iChoice)
{
  if (_profileType != 2 || iChoice < 1 || iChoice > 4)
    return;
  ClearIfBuilt();
  _solutionChoice = iChoice;
}

void KORCanonicProfileSweepMk2::SetMasterGuide(KORFrFCompositeCurve* iGuide)
{
  ClearIfBuilt();
  FrameFollowsGuide(_frame, _ownsFrame, _masterGuide, iGuide);
  KORFrFCompositeCurve* old = _masterGuide;
  _masterGuide = iGuide;
  // The new guide also takes the old one's place among the other guides.
  if (!old)
    return;
  if (_middleGuide == old)
  {
    _middleGuide = iGuide;
    return;
  }
  if (_functionalGuide == old)
  {
    _functionalGuide = iGuide;
    return;
  }
  for (long i = 0; i < _nbLimitGuides; ++i)
  {
    if (_limitGuides[i] == old)
    {
      _limitGuides[i] = iGuide;
      return;
    }
  }
}

void KORCanonicProfileSweepMk2::SetMovingFrame(KORFrFMovingFrame* iFrame)
{
  ClearIfBuilt();
  if (_ownsFrame)
    Remove(_frame);
  _frame = iFrame;
  _ownsFrame = false;
  KORFrFCompositeCurve* curve = iFrame ? iFrame->GetCcvMasterGuide() : nullptr;
  _spine = curve == _masterGuide ? nullptr : curve;
}

void KORCanonicProfileSweepMk2::SetViewingDirection(const KORMathDirection& iDirection)
{
  if (_frame)
    _frame->SetViewingDirection(iDirection);
}

const KORMathDirection* KORCanonicProfileSweepMk2::GetViewingDirection()
{
  return _frame ? _frame->GetViewingDirection() : nullptr;
}

void KORCanonicProfileSweepMk2::Reset(long iMode)
{
  ClearIfBuilt();
  if (iMode == 0)
  {
    _angularLaws[0] = _angularLaws[1] = nullptr;
    _lengthLaws[0] = _lengthLaws[1] = nullptr;
    _radiusLaw = nullptr;
    return;
  }
  if (iMode != 1)
    return;
  _masterGuide = nullptr;
  _spine = nullptr;
  CopyLimitGuides(nullptr, 0);
  CopyLimitSurfaces(nullptr, 0);
  _middleGuide = _functionalGuide = nullptr;
  _middleSurface = _functionalSurface = nullptr;
}

long KORCanonicProfileSweepMk2::ValidateCaseNumber(long iRequested)
{
  KORCanonicProfileCaseInputs inputs;
  inputs.profileType = _profileType;
  inputs.nbLimitGuides = _nbLimitGuides;
  inputs.firstLimitGuide = _nbLimitGuides > 0 ? _limitGuides[0] : nullptr;
  inputs.middleGuide = _middleGuide;
  inputs.functionalGuide = _functionalGuide;
  inputs.angularLaw1 = _angularLaws[0] != nullptr;
  inputs.angularLaw2 = _angularLaws[1] != nullptr;
  inputs.lengthLaw1 = _lengthLaws[0] != nullptr;
  inputs.lengthLaw2 = _lengthLaws[1] != nullptr;
  inputs.radiusLaw = _radiusLaw != nullptr;
  inputs.reference = _reference != nullptr;
  const long computed = KORCanonicProfileCase(inputs);
  return iRequested != 0 && iRequested != computed ? 0 : computed;
}

// ---- definition build ----

void KORCanonicProfileSweepMk2::CheckGuides() const
{
  const double resolution = _factory->GetResolution();
  KORCanonSweepCheckGuide(_masterGuide, resolution);
  // The master guide in a second role (a tube's middle guide often is) is not measured again.
  const auto check = [&](const KORFrFCompositeCurve* iGuide)
  {
    if (iGuide != _masterGuide)
      KORCanonSweepCheckGuide(iGuide, resolution);
  };
  if (_spine)
    check(_spine);
  for (long i = 0; i < _nbLimitGuides; ++i)
    check(_limitGuides[i]);
  if (_middleGuide)
    check(_middleGuide);
  if (_functionalGuide)
    check(_functionalGuide);
}

void KORCanonicProfileSweepMk2::BuildDefinition()
{
  const long caseNumber = ValidateCaseNumber(0);
  if (caseNumber == 0)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCanonicProfileSweep(Bad Case Number)");
  CheckGuides();
  try
  {
    BuildGuides();
    if (!_frame)
    {
      _frame = CreateOrthoMovingFrame(_spine ? _spine : _masterGuide);
      _ownsFrame = true;
    }
    BuildCoupling();
    BuildConstraint();
    BuildProfile(caseNumber);
    _inner->SetSweepShape(
      CreateCanonicProfileShape(_factory, _guides, _profile, _frame, _coupling, nullptr, 0, nullptr));
    BuildMultiShape();
  }
  catch (...)
  {
    // A failed build leaves the operator unbuilt, with nothing half made.
    ClearDefinition();
    throw;
  }
}

void KORCanonicProfileSweepMk2::BuildGuides()
{
  KORFrFCompositeCurve* middles[2] = {nullptr, nullptr};
  long count = 0;
  if (_middleGuide)
    middles[count++] = _middleGuide;
  if (_functionalGuide)
    middles[count++] = _functionalGuide;
  _guides = CreateSetOfGuides(_nbLimitGuides, _limitGuides, count, middles, 0, nullptr);
  _ownsGuides = true;
  _ownsProfile = true;
}

void KORCanonicProfileSweepMk2::BuildCoupling()
{
  KORListPtrKORFrFCompositeCurve coupled;
  for (long i = 0; i < _nbLimitGuides; ++i)
    coupled.Append(_limitGuides[i]);
  if (_middleGuide)
    coupled.Append(_middleGuide);
  if (_functionalGuide)
    coupled.Append(_functionalGuide);
  _coupling = CreateIntersectCoupling(_factory, &coupled, _frame, 1);
  KeepCutsForRun(_coupling);
}

void KORCanonicProfileSweepMk2::BuildConstraint()
{
  const bool laws = _angularLaws[0] || _angularLaws[1] || _lengthLaws[0] || _lengthLaws[1] || _radiusLaw;
  if (!laws)
    return;
  if (_reference)
    _constraint = CreateSweepConstraint(_reference, _angularLaws[0], _angularLaws[1], _lengthLaws[0], _lengthLaws[1],
                                        _radiusLaw, ContinuityPosition);
  else
    _constraint = CreateSweepConstraint(_functionalSurface, _angularLaws[0], _angularLaws[1], _lengthLaws[0],
                                        _lengthLaws[1], _radiusLaw, ContinuityPosition);
  _ownsConstraint = true;
}

void KORCanonicProfileSweepMk2::BuildProfile(long iCase)
{
  if (_profileType == 1)
    _profile = CreateSegmentProfile(_factory, _guides, _frame, _coupling, nullptr, 0);
  else
    _profile = CreateCircleProfile(_factory, _guides, _frame, _coupling, _solutionChoice, nullptr, 0);
  if (!_profile)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCanonSweepName);
  // The profile reads the constraint through this member, which outlives it.
  if (_constraint)
    _profile->SetShapeConstraints(1, &_constraint);
  _profile->SetProfileType(iCase);
  _profileCurve = _profile->GetOneCurve(0);
}

void KORCanonicProfileSweepMk2::BuildMultiShape()
{
  KORFrFSweepShape* multiShape =
    CreateCanonicProfileMultiShape(_factory, _guides, _profile, _frame, _coupling, nullptr, 0);
  if (_spine)
    multiShape->SetSpine();
  _inner->SetMultiShape(multiShape);
  std::unique_ptr<KORFrFCompositeCurve, KORCanonSweepCcvDeleter> profile(CreateCompositeCurve(_profileCurve));
  _inner->CanonicShapeConstruction(_masterGuide, profile.get(), _spine);
  // The first piece removes the profile's composite curve with itself.
  _inner->BeginningExtrudedSweep();
  if (!_inner->NextExtrudedSweep() || _inner->GetNumberOfExtrudedSurfaces() < 1)
    return;
  _inner->GetExtrudedSurfaces()[0]->RemoveProfile();
  profile.release();
}

// ---- clearing ----

void KORCanonicProfileSweepMk2::DropChecker()
{
  if (!_checker)
    return;
  _inner->SetSweepChecker(nullptr);
  delete _checker;
  _checker = nullptr;
}

void KORCanonicProfileSweepMk2::RemoveShapes(bool iDestroying)
{
  // The checker measures surfaces of the shapes that go.
  DropChecker();
  KORFrFSweepShape* multiShape = _inner ? _inner->GetMultiShape() : nullptr;
  if (multiShape)
  {
    if (iDestroying)
      _inner->SetCanonicType(nullptr);
    else
    {
      _inner->BeginningExtrudedSweep();
      _inner->CanonicShapeDestruction();
    }
    _inner->SetMultiShape(nullptr);
    Remove(multiShape);
  }
  KORFrFSweepShape* shape = _inner ? _inner->GetSweepShape() : nullptr;
  if (shape)
  {
    _inner->SetSweepShape(nullptr);
    Remove(shape);
  }
}

// The pieces and shapes refer to these, so they go last; a caller's frame stays recorded.
void KORCanonicProfileSweepMk2::RemoveOwnedObjects()
{
  _profileCurve = nullptr;
  if (_ownsProfile && _profile)
    Remove(_profile);
  _profile = nullptr;
  if (_ownsConstraint && _constraint)
    Remove(_constraint);
  _constraint = nullptr;
  if (_coupling)
    Remove(_coupling);
  if (_ownsFrame && _frame)
  {
    Remove(_frame);
    _frame = nullptr;
  }
  if (_ownsGuides && _guides)
    Remove(_guides);
  _guides = nullptr;
  _ownsGuides = _ownsProfile = _ownsFrame = _ownsConstraint = false;
}

void KORCanonicProfileSweepMk2::ClearDefinition()
{
  RemoveShapes(false);
  RemoveOwnedObjects();
}
