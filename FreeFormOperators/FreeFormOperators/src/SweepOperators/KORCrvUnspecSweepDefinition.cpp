#include "KORCrvUnspecSweepMk2.h"

#include "KORBiRailProfilePlacement.h"
#include "KORConstantLaw.h"
#include "KORCurve.h"
#include "KORExtrudedSweepSurface.h"
#include "KORExtrudedSweepSurfaceResult.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateIntersectCoupling.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFCreateSweepShape.h"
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
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORListPtrKORFrFCompositeCurve.h"
#include "KORMathAxis.h"
#include "KORMathCircle.h"
#include "KORMathCurve.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr const char* KORCrvUnspecSweepDefName = "KORCrvUnspecSweep";

// A guide or profile must exist, have curves and a length above the resolution (a NaN length included).
void KORCrvUnspecSweepCheckCurve(const KORFrFCompositeCurve* iCurve, double iResolution, const char* iWhat)
{
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORCrvUnspecSweepDefName, "KORFrFCompositeCurve");
  if (iCurve->GetNumberOfCurves() < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, KORCrvUnspecSweepDefName, iWhat);
  KORFrFCCvParam start, end;
  iCurve->GetExtremities(start, end);
  const double length = iCurve->GetSignedLength(start, end);
  if (!(std::fabs(length) > iResolution))
    KORFrFRaise(0x20008, __FILE__, __LINE__, KORCrvUnspecSweepDefName, iWhat);
}

bool KORCrvUnspecSweepIsConstant(const KORLaw* iLaw)
{
  return dynamic_cast<const KORConstantLaw*>(iLaw) != nullptr;
}
} // namespace

void KORCrvUnspecSweepMk2::CheckInputs() const
{
  const double resolution = _factory->GetResolution();
  KORCrvUnspecSweepCheckCurve(_guide, resolution, "guide length");
  KORCrvUnspecSweepCheckCurve(_profile, resolution, "profile length");
  if (_spine)
    KORCrvUnspecSweepCheckCurve(_spine, resolution, "spine length");
}

void KORCrvUnspecSweepMk2::BuildDefinition()
{
  CheckInputs();
  try
  {
    if (!_frame)
    {
      _frame = CreateMovingFrame(_spine ? _spine : _guide, _frameDescription);
      if (!_frame)
        KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvUnspecSweepDefName);
      _ownsFrame = true;
    }
    _guides = CreateSetOfGuides(0, static_cast<KORFrFCompositeCurve**>(nullptr), 1, &_guide, 0, nullptr);
    _ownsGuides = true;
    _baseCurves = CreateSetOfBaseCurves(_factory, 1, &_profile, -1);
    _ownsBaseCurves = true;
    BuildShape();
    _refreshMultiConstraints = false;
    Parametrize();
    if (_canonic)
      BuildMultiShape();
  }
  catch (...)
  {
    // A half-made definition would pass for a built one at the next query: start again from nothing.
    ClearDefinition();
    throw;
  }
}

void KORCrvUnspecSweepMk2::BuildShape()
{
  const KORMathInterval* movingDomain = nullptr;
  if (_spine)
  {
    KORListPtrKORFrFCompositeCurve coupled;
    coupled.Append(_spine);
    coupled.Append(_guide);
    _coupling = CreateIntersectCoupling(_factory, &coupled, _frame, 1);
    // The domain runs from the guide's start to the end of its last curve.
    KORMathPoint start = _guide->GetOneStartPoint(0);
    KORMathPoint end = _guide->GetOneEndPoint(_guide->GetNumberOfCurves() - 1);
    _frame->ComputeMovingDomain(_factory, start, end);
    movingDomain = _frame->GetMovingDomain();
  }
  KORFrFSweepShape* shape =
    CreateCrvUnspecShape(_factory, _guides, _baseCurves, _frame, _coupling, nullptr, 0, nullptr);
  _inner->SetSweepShape(shape);
  if (movingDomain)
  {
    KORMathInterval domain(*movingDomain);
    shape->SetDomains(&domain, 1);
  }
}

void KORCrvUnspecSweepMk2::BuildMultiShape()
{
  // The shapes keep the array's address: it must be the member, not a local copy.
  KORFrFSweepShape* multiShape = CreateCrvUnspecMultiShape(_factory, _guides, _baseCurves, _frame, _coupling,
                                                           _constraint ? &_constraint : nullptr, _constraint ? 1 : 0);
  _inner->SetMultiShape(multiShape);
  CanonicShapeConstruction();
}

void KORCrvUnspecSweepMk2::ApplyConstraint()
{
  if (_applyReference)
  {
    if (_ownsConstraint)
      Remove(_constraint);
    _constraint = CreateSweepConstraint(_reference, nullptr, nullptr, nullptr, ContinuityPosition, 1, 1);
    _ownsConstraint = true;
    _applyReference = false;
    if (_canonic)
      _refreshMultiConstraints = true;
  }
  if (_angleLaw && _applyAngleLaw)
  {
    if (!_constraint)
    {
      _constraint = CreateSweepConstraint(_reference, nullptr, nullptr, nullptr, ContinuityPosition, 1, 1);
      _ownsConstraint = true;
    }
    _constraint->SetAngularLawPhi(_angleLaw);
    _applyAngleLaw = false;
  }
  if (_constraint)
    _inner->GetSweepShape()->SetShapeConstraints(1, &_constraint);
}

void KORCrvUnspecSweepMk2::Parametrize()
{
  if (_viewingDirection)
    _frame->SetViewingDirection(*_viewingDirection);
  ApplyConstraint();
  if (_refreshPositioning)
    PlaceProfile();
  KORFrFSweepShape* multiShape = _inner->GetMultiShape();
  if (!_canonic || !_refreshMultiConstraints || !multiShape)
    return;
  _refreshMultiConstraints = false;
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> shapes(multiShape->GetAllShapes(count));
  for (long i = 0; _constraint && i < count; ++i)
    shapes[i]->SetShapeConstraints(1, &_constraint);
  CanonicShapeConstruction();
}

// The frame parameter 0, or with a spine the nearest parameter of the moving domain: a spine that starts
// before the guide has no section there.
double KORCrvUnspecSweepMk2::StartOfSweep() const
{
  const KORMathInterval* domain = _spine && _frame ? _frame->GetMovingDomain() : nullptr;
  if (!domain)
    return 0.0;
  const double low = std::min(domain->GetLow(), domain->GetHigh());
  const double high = std::max(domain->GetLow(), domain->GetHigh());
  return std::clamp(0.0, low, high);
}

void KORCrvUnspecSweepMk2::PlaceProfile()
{
  KORFrFProfile* profile = _baseCurves->GetOneBaseCurve(0);
  KORFrFSweepShape* shape = _inner->GetSweepShape();
  if (_profileAxis)
    _baseCurves->SetAxis(0, _profileAxis);
  // The angle law must not turn the profile while it is placed.
  KORLaw* phi = _constraint ? const_cast<KORLaw*>(_constraint->GetAngularLawPhi()) : nullptr;
  if (phi)
    _constraint->SetAngularLawPhi(nullptr);
  double t = -1.0;
  KORMathAxis frame;
  switch (_positionType)
  {
  case 1:
    t = StartOfSweep();
    shape->GetLocalFrame(t, frame);
    _baseCurves->SetAxis(0, &frame);
    break;
  case 2:
    if (!profile->ComputeIntersectAxis(_factory, _guide, _frame, t) || !std::isfinite(t))
    {
      if (phi)
        _constraint->SetAngularLawPhi(phi);
      KORFrFRaise(0x20018, __FILE__, __LINE__);
    }
    shape->GetLocalFrame(t, frame);
    _baseCurves->SetAxis(0, &frame);
    break;
  case 3:
    profile->ComputeDefaultAxis();
    break;
  case 4:
    profile->ComputeMinDistanceAxis(_factory, _guide, _frame, t);
    shape->GetLocalFrame(t, frame);
    _baseCurves->SetAxis(0, &frame);
    break;
  default:
    break;
  }
  if (phi)
    _constraint->SetAngularLawPhi(phi);
  profile->SetParameter(t);
  shape->RefreshDatas();
  _refreshPositioning = false;
}

// ---- canonic pieces ----

bool KORCrvUnspecSweepMk2::RecognitionAllowed()
{
  if (!_canonicRecognition || _spine)
    return false;
  if (_angleLaw && !KORCrvUnspecSweepIsConstant(_angleLaw))
    return false;
  if (_reference)
  {
    const KORGeometry* geometry = _reference->GetGeometry();
    if (!geometry || !geometry->IsAKindOf("KORPlane"))
      return false;
  }
  return _frame && _frame->IsATypeOf(KORMovingFrameOrthogonal);
}

long KORCrvUnspecSweepMk2::CanonicTypeOf(long iIndex, bool iConstantLaw)
{
  KORCurve* curve = _guide->GetOneCurve(iIndex);
  if (!curve || !curve->HasMathCurve())
    return 0;
  const std::unique_ptr<KORMathCurve> math(curve->GetMathCurve());
  if (!math)
    return 0;
  if (math->IsAKindOf("KORMathLine"))
    return 1;
  if (!math->IsAKindOf("KORMathCircle"))
    return 0;
  const auto* circle = static_cast<const KORMathCircle*>(math.get());
  const KORMathVector normal = KORMathVector(circle->GetFirstDirection()) ^ KORMathVector(circle->GetSecondDirection());
  const KORMathDirection* viewing = _frame->GetViewingDirection();
  if (!viewing || !normal.IsParallel(KORMathVector(*viewing)))
    return 0;
  // A constant law measured from a curved support does not revolve with the circle.
  if (iConstantLaw && curve->IsAKindOf("KORPCurve"))
  {
    const KORSurface* support = static_cast<const KORPCurve*>(curve)->GetSurface();
    if (!support || !support->IsAKindOf("KORPlane"))
      return 0;
  }
  return 2;
}

void KORCrvUnspecSweepMk2::ComputeGuideOrientation()
{
  _guideOrientation = 1;
  KORFrFSweepShape* multiShape = _inner->GetMultiShape();
  if (!_coupling || !multiShape)
    return;
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> shapes(multiShape->GetAllShapes(count));
  if (count <= 0 || !shapes[0] || shapes[0]->GetNumberOfDomains() <= 0)
    return;
  const KORMathInterval* domain = shapes[0]->GetOneDomain(0);
  shapes[0]->SetWorkingDomain(0);
  // Slightly inside the domain, where the coupling is sure to meet the guide.
  const double a = domain->GetLow();
  const double b = domain->GetHigh();
  const double t0 = a + (b - a) / 10.;
  const double t1 = b - (b - a) / 10.;
  long arc0 = 0, arc1 = 0;
  KORCrvParam p0, p1;
  _coupling->EvalCouplingParameters(t0, 1, arc0, p0);
  _coupling->EvalCouplingParameters(t1, 1, arc1, p1);
  _guideOrientation = _guide->IsSuperior(KORFrFCCvParam(arc1, p1, t1), KORFrFCCvParam(arc0, p0, t0)) ? 1 : -1;
}

void KORCrvUnspecSweepMk2::CanonicShapeConstruction()
{
  KORFrFSweepShape* multiShape = _inner->GetMultiShape();
  if (!multiShape)
    return;
  _inner->CanonicShapeDestruction();
  long count = 0;
  std::unique_ptr<KORFrFSweepShape*[]> shapes(multiShape->GetAllShapes(count));
  const long g = _guide->GetNumberOfCurves();
  if (count < g)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORCrvUnspecSweepDefName);
  ComputeGuideOrientation();
  const bool allowed = RecognitionAllowed();
  const bool constantLaw = _angleLaw && KORCrvUnspecSweepIsConstant(_angleLaw);
  auto types = std::make_unique<long[]>(static_cast<std::size_t>(g));
  for (long i = 0; i < g; ++i)
    types[i] = allowed ? CanonicTypeOf(i, constantLaw) : 0;
  const long p = _profile->GetNumberOfCurves();
  KORExtrudedSweepSurfaceResult* head = nullptr;
  try
  {
    for (long i = g - 1; i >= 0; --i)
    {
      KORFrFSweepShape* shape = shapes[i];
      KORExtrudedSweepSurface** pieces = nullptr;
      if (types[i] == 0)
        pieces = CreateExtrudedSweepSurface(_factory, _profile, _guide, i, shape, 0);
      else
      {
        double at = 0.0;
        if (shape->GetNumberOfDomains() > 0)
        {
          const KORMathInterval* domain = shape->GetOneDomain(0);
          at = _guide->GetOneCrvOrientation(i) < 0 ? domain->GetHigh() : domain->GetLow();
          shape->SetWorkingDomain(0);
        }
        KORMathTransformation placement;
        shape->GetTransformation(at, placement);
        if (types[i] == 1)
          pieces = CreateExtrudedSweepSurfaceByLine(_factory, _profile, _guide, i, &placement);
        else
        {
          KORMathAxis frame;
          shape->GetLocalFrame(at, frame);
          pieces = CreateExtrudedSweepSurfaceByCircle(_factory, _profile, _guide, i, &placement, frame);
        }
      }
      for (long j = 0; _guideOrientation < 0 && j < p; ++j)
        pieces[j]->NegateGuideOrientation();
      auto* result = new KORExtrudedSweepSurfaceResult(pieces, p);
      head = head ? head->Add(result) : result;
    }
  }
  catch (...)
  {
    // The inner sweep frees the pieces made so far.
    _inner->SetCanonicShape(head);
    _inner->CanonicShapeDestruction();
    throw;
  }
  _inner->SetCanonicShape(head);
  _inner->SetCanonicType(types.release());
}

// ---- clearing ----

void KORCrvUnspecSweepMk2::ClearDefinition()
{
  // The checker measures surfaces of the definition that goes.
  _inner->SetSweepChecker(nullptr);
  delete _checker;
  _checker = nullptr;
  // The shapes go first: the multi-domain shape's frame copies share the frame's mapping, and the shapes
  // made for each domain own their guides, frame copies and couplings.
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
  {
    Remove(_frame);
    _frame = nullptr;
  }
  _ownsGuides = _ownsBaseCurves = _ownsFrame = false;
  _refreshMultiConstraints = false;
  // The next build places the profile afresh and applies the constraint again.
  _refreshPositioning = true;
  if (_reference)
    _applyReference = true;
  if (_angleLaw)
    _applyAngleLaw = true;
}

void KORCrvUnspecSweepMk2::RemoveConstraint()
{
  // The shapes read the constraint through the member: they must not keep reading a removed one.
  if (KORFrFSweepShape* shape = _inner->GetSweepShape())
    shape->SetShapeConstraints(0, nullptr);
  if (KORFrFSweepShape* multiShape = _inner->GetMultiShape())
  {
    long count = 0;
    std::unique_ptr<KORFrFSweepShape*[]> shapes(multiShape->GetAllShapes(count));
    for (long i = 0; i < count; ++i)
      shapes[i]->SetShapeConstraints(0, nullptr);
    _refreshMultiConstraints = true;
  }
  if (_ownsConstraint)
    Remove(_constraint);
  _constraint = nullptr;
  _ownsConstraint = false;
  if (_ownsReference)
    Remove(_reference);
  _ownsReference = false;
  if (_reference)
    _applyReference = true;
  if (_angleLaw)
    _applyAngleLaw = true;
}
