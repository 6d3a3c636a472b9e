#include "KORGeometricMatchSurfaceMk2.h"

#include "KORCloneManager.h"
#include "KORCrvLimits.h"
#include "KORConstantLaw.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFCreateBlextShape.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORFrFGeneralBlextShape.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFShapeConstraint.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORIsoParameter.h"
#include "KORKnotVector.h"
#include "KORLaw.h"
#include "KORLinearLaw.h"
#include "KORMarchingOperator.h"
#include "KORMatchFormWriter.h"
#include "KORMatchRows.h"
#include "KORMathAttrNames.h"
#include "KORMathAttrPointerValue.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathNurbsBipar.h"
#include "KORMathNurbsMultiForm.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORNurbsDegreeLimits.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "Support/KORFrFRunAtCreation.h"
#include "Utilities/KORFrFFactoryTools.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace
{
long GeoMatchClamp(long iContinuity) { return std::clamp(iContinuity, 0L, 2L); }
} // namespace

KORGeometricMatchSurfaceMk2::KORGeometricMatchSurfaceMk2(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                         const KORFrFCompositeCurve* iReference)
  : _factory(iFactory)
  , _implicit(iFactory->GetImplicitGeoFactory() ? iFactory->GetImplicitGeoFactory() : iFactory)
  , _reference(iReference)
{
  try
  {
    TakeSurface(iBorder);
    ComputeBorderData();
    ComputeSupported();
    BuildMatchData();
    ComputeDefaultConfiguration();
    _referenceOrientation = _defaultOrientation;
    _referenceSide = _defaultSide;
    ApplyOrientations();
    SetTangentDirection(0, 0, nullptr);
    BuildMarchingData();
    _ready = true;
  }
  catch (...)
  {
    CleanMarchingData();
    CleanMatchData();
    RemoveClone();
    throw;
  }
}

KORGeometricMatchSurfaceMk2::~KORGeometricMatchSurfaceMk2()
{
  KORFrFRemoveFromFactory(_factory, _tangencyLaw);
  KORFrFRemoveFromFactory(_factory, _directionLaw);
  CleanMarchingData();
  CleanMatchData();
  RemoveClone();
}

// ---- Border data ----

void KORGeometricMatchSurfaceMk2::TakeSurface(const KORPLine* iBorder)
{
  auto* surface = iBorder ? dynamic_cast<KORNurbsSurface*>(iBorder->GetSurface()) : nullptr;
  if (!surface)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  RemoveClone();
  _border = iBorder;
  _matched = surface;
  KORCloneManager manager(_factory, KORCloneManager::KORCloneShareInvariant);
  manager.Add(surface, nullptr);
  manager.Run();
  auto* image = dynamic_cast<KORNurbsSurface*>(manager.ReadImage(surface));
  _clone = image && image != surface ? image : nullptr;
  _form = std::make_unique<KORMathNurbsBipar>(_clone ? _clone : surface, nullptr);
}

void KORGeometricMatchSurfaceMk2::RemoveClone()
{
  KORFrFRemoveFromFactory(_factory, _clone);
  _form.reset();
  _elevated.reset();
}

void KORGeometricMatchSurfaceMk2::ComputeBorderData()
{
  const KORIsoParameter iso = _border->IsIsoParametric();
  if (iso != KORIsoParameterU && iso != KORIsoParameterV)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _isoType = iso == KORIsoParameterU ? 1 : 2;
  KORSurLimits limits;
  (_clone ? _clone : _matched)->GetLimits(limits);
  double u0 = 0.0, v0 = 0.0, u1 = 0.0, v1 = 0.0;
  limits.GetExtremities(u0, v0, u1, v1);
  double u = 0.0, v = 0.0;
  _border->GetStart().GetParams(u, v);
  if (_isoType == 2)
    _side = 0.5 * (v0 + v1) > v ? 0 : 2;
  else
    _side = 0.5 * (u0 + u1) > u ? 1 : 3;
  const bool acrossV = _side == 0 || _side == 2;
  const KORKnotVector* across = acrossV ? _form->GetKnotVectorV() : _form->GetKnotVectorU();
  const KORKnotVector* along = acrossV ? _form->GetKnotVectorU() : _form->GetKnotVectorV();
  _transversalDegree = across->GetDegree();
  _longitudinalDegree = along->GetDegree();
  _transversalCount = acrossV ? _form->GetNumberOfCPsV() : _form->GetNumberOfCPsU();
  _transversalArcs = across->GetNumberOfArcs();
  _longitudinalArcs = along->GetNumberOfArcs();
  const double* knots = nullptr;
  along->GetKnots(knots);
  _range[0] = knots[0];
  _range[1] = knots[along->GetNumberOfKnots() - 1];
}

void KORGeometricMatchSurfaceMk2::ComputeSupported()
{
  _supported = _reference->GetNumberOfCurves() > 0;
  for (long i = 0; i < _reference->GetNumberOfCurves(); ++i)
    if (!dynamic_cast<KORPCurve*>(_reference->GetOneCurve(i)))
      _supported = false;
}

long KORGeometricMatchSurfaceMk2::PoleU(long iAlong, long iRow) const
{
  return KORMatchPole(_side, iAlong, iRow, _elevated->GetNumberOfCPsU(), _elevated->GetNumberOfCPsV()).u;
}

long KORGeometricMatchSurfaceMk2::PoleV(long iAlong, long iRow) const
{
  return KORMatchPole(_side, iAlong, iRow, _elevated->GetNumberOfCPsU(), _elevated->GetNumberOfCPsV()).v;
}

// ---- Match data ----

void KORGeometricMatchSurfaceMk2::CleanMatchData()
{
  if (_shape)
    Remove(_shape);
  if (_constraint)
    Remove(_constraint);
  _constraints[0] = nullptr;
  if (_coupling)
    Remove(_coupling);
  for (KORFrFCompositeCurve** curve : {&_borderLineCurve, &_borderRowCurve, &_freeRowCurve})
    if (*curve)
      Remove(*curve);
  for (KORLaw** law : {&_radius, &_phi, &_dsdu, &_d2sdu2})
    KORFrFRemoveFromFactory(_factory, *law);
  // The theta law is the caller's, the built direction law or the zero law made here.
  if (_theta != _angleLaw && _theta != _directionLaw)
    KORFrFRemoveFromFactory(_factory, _theta);
  _theta = nullptr;
  KORFrFRemoveFromFactory(_factory, _borderRow);
  KORFrFRemoveFromFactory(_factory, _freeRow);
  KORFrFRemoveFromFactory(_implicit, _borderLine);
  KORFrFRemoveFromFactory(_implicit, _temporary);
}

void KORGeometricMatchSurfaceMk2::BuildMatchData()
{
  CleanMatchData();
  _elevated = std::make_unique<KORMathNurbsBipar>(*_form);
  const bool acrossV = _side == 0 || _side == 2;
  const long need = (_connection + 1) + (_opposite + 1) - _transversalCount;
  const long arcs = std::max(1L, _transversalArcs);
  const long e = need > 0 ? (need + arcs - 1) / arcs : 0;
  const long elevation = std::max(e, _requestedTransversal - _transversalDegree);
  if (elevation > 0)
    acrossV ? _elevated->IncreaseDegreeV(elevation) : _elevated->IncreaseDegreeU(elevation);
  if (_requestedLongitudinal > _longitudinalDegree)
    acrossV ? _elevated->IncreaseDegreeU(_requestedLongitudinal - _longitudinalDegree)
            : _elevated->IncreaseDegreeV(_requestedLongitudinal - _longitudinalDegree);

  _temporary = _elevated->ConvertToNurbsSurface(_implicit);
  const long rowDirection = KORMatchRowDirection(_side);
  KORMathNurbsMultiForm rows(_elevated.get(), rowDirection);
  const long countAcross = acrossV ? _elevated->GetNumberOfCPsV() : _elevated->GetNumberOfCPsU();
  const auto formOf = [&](long iRow) { return static_cast<int>(_side < 2 ? iRow : countAcross - 1 - iRow); };
  _borderRow = rows.ConvertToNthNurbsCurve(_factory, formOf(0));
  _freeRow = rows.ConvertToNthNurbsCurve(_factory, formOf(std::min(_connection + 1, countAcross - 1)));

  _borderLine = KORMatchCreateBorderLine(_implicit, _temporary, _side);

  _borderLineCurve = CreateCompositeCurve(_borderLine);
  _borderRowCurve = CreateCompositeCurve(_borderRow);
  _freeRowCurve = CreateCompositeCurve(_freeRow);
  _coupled[0] = const_cast<KORFrFCompositeCurve*>(_reference);
  _coupled[1] = _borderLineCurve;
  _coupled[2] = _borderRowCurve;
  _coupled[3] = _freeRowCurve;
  // The match shape couples the reference and the border line; the rows share the border line's
  // longitudinal parameter.
  _coupling = CreateCurvilinearCoupling(2, _coupled);
  _coupling->SetCurveOrientation(0, _referenceOrientation);
  _coupling->SetCurveOrientation(1, 1);
  const KORMathInterval* domain = _coupling->GetCouplingDomain();
  const double low = domain->GetLow(), high = domain->GetHigh();
  _radius = _factory->CreateConstantLaw(low, high, 1.0);
  _phi = _factory->CreateConstantLaw(low, high, 0.0);
  _theta = _factory->CreateConstantLaw(low, high, 0.0);
  _dsdu = _factory->CreateConstantLaw(low, high, 1.0);
  _d2sdu2 = _factory->CreateConstantLaw(low, high, 0.0);
  _constraint = CreateShapeConstraint(_borderLine, _phi, _theta, _radius, _dsdu, _d2sdu2, ContinuityModeOfOrder(0),
                                      _referenceOrientation, _referenceSide);
  _constraint->SetContinuity(static_cast<ContinuityMode>(ContinuityCode()));
  if (_tensionLaw)
    static_cast<KORFrFGeneralBlextConstraintMk2*>(_constraint)->SetTensionLawDsDu(const_cast<KORLaw*>(_tensionLaw));
  _constraints[0] = _constraint;
  _shape = CreateMatchShape(_coupling, _constraints, 1);
}

long KORGeometricMatchSurfaceMk2::ContinuityCode() const { return 2 * _connection + 1; }

void KORGeometricMatchSurfaceMk2::ApplyOrientations()
{
  if (_constraint)
  {
    _constraint->SetCurveOrientation(_referenceOrientation);
    _constraint->SetSupportOrientation(_referenceSide);
  }
  if (_coupling)
    _coupling->SetCurveOrientation(0, _referenceOrientation);
  if (_shape)
    _shape->SetShapeConstraints(1, _constraints);
}

// ---- Default configuration ----

void KORGeometricMatchSurfaceMk2::ComputeDefaultConfiguration()
{
  const long savedOrientation = _referenceOrientation;
  const long savedSide = _referenceSide;
  const long relative = RelativeCurveOrientation(_reference->GetOneCurve(0), _reference->GetOneCrvLimits(0),
                                                 _borderLine, _borderLine->GetLimits());
  _defaultOrientation = relative * _reference->GetOneCrvOrientation(0) < 0 ? -1 : 1;
  _defaultSide = 1;
  _defaultAngles[0] = _defaultAngles[1] = 0.0;
  if (_supported)
  {
    _referenceOrientation = _defaultOrientation;
    _referenceSide = 1;
    ApplyOrientations();
    _constraint->SetContinuity(ContinuityTangency);
    _shape->SetShapeConstraints(1, _constraints);
    _shape->SetWorkingDomain(0);
    const KORMathInterval* domain = _shape->GetOneDomain(0);
    const long count = _shape->GetNumberOfPoints();
    std::vector<double> values(static_cast<std::size_t>(3 * count));
    const auto section = [&](double iW, KORMathPoint& oP0, KORMathVector& oLeg, KORMathPoint& oLast)
    {
      _shape->Eval(iW, values.data());
      oP0 = KORMathPoint(values[0], values[1], values[2]);
      oLeg = KORMathPoint(values[3], values[4], values[5]) - oP0;
      const std::size_t k = static_cast<std::size_t>(3 * (count - 1));
      oLast = KORMathPoint(values[k], values[k + 1], values[k + 2]);
    };
    // The leg must run into the matched surface: compare it with the surface's cross derivative at its
    // border point (a rule that does not hang on how the reference's support is parameterised).
    KORMathPoint p0, last;
    KORMathVector leg;
    const double middle = 0.5 * (domain->GetLow() + domain->GetHigh());
    section(middle, p0, leg, last);
    KORFrFCCvParam onBorderPair[2];
    _coupling->EvalCouplingParameters(middle, onBorderPair);
    const KORFrFCCvParam onBorder = onBorderPair[1];
    KORSurParam uv;
    _borderLineCurve->EvalPointUVOnSupport(onBorder, uv);
    KORMathVector su, sv;
    _temporary->EvalFirstDeriv(uv, su, sv);
    const KORMathVector inward = _side == 0 ? sv : _side == 1 ? su : _side == 2 ? -sv : -su;
    _defaultSide = inward * leg >= 0.0 ? 1 : -1;
    // Extremity angles: from the leg to the support's parameter direction best aligned with it.
    for (int end = 0; end < 2; ++end)
    {
      const double w = end == 0 ? domain->GetLow() : domain->GetHigh();
      section(w, p0, leg, last);
      KORFrFCCvParam onReferencePair[2];
      _coupling->EvalCouplingParameters(w, onReferencePair);
      const KORFrFCCvParam onReference = onReferencePair[0];
      KORSurface* support = nullptr;
      KORSurParam at;
      KORMathDirection normal;
      _reference->EvalNormalOnSupport(onReference, support, at, normal);
      if (!support || leg.SquareNorm() <= KORSquareEpsg)
        continue;
      KORMathVector du, dv;
      support->EvalFirstDeriv(at, du, dv);
      const double cu = du.SquareNorm() > 0.0 ? std::fabs(du * leg) / du.Norm() : 0.0;
      const double cv = dv.SquareNorm() > 0.0 ? std::fabs(dv * leg) / dv.Norm() : 0.0;
      KORMathVector direction = cu >= cv ? du : dv;
      if (direction * leg < 0.0)
        direction = -direction;
      if (direction.SquareNorm() <= KORSquareEpsg)
        continue;
      double angle = leg.GetAngleTo(direction, normal) * KORRadianToDegree;
      if (angle > 180.0)
        angle -= 360.0;
      _defaultAngles[end] = angle;
    }
  }
  _referenceOrientation = savedOrientation;
  _referenceSide = savedSide;
  _constraint->SetContinuity(static_cast<ContinuityMode>(ContinuityCode()));
  ApplyOrientations();
}

// ---- Tangent direction ----

void KORGeometricMatchSurfaceMk2::BuildTangentDirectionLaw()
{
  if (!_coupling || !_constraint)
    return;
  const KORMathInterval* domain = _coupling->GetCouplingDomain();
  KORLaw* previous = _directionLaw;
  if (_startDefault || _endDefault)
  {
    const auto angle = [&](long iFlag, int iEnd, double iAt)
    { return iFlag ? _defaultAngles[iEnd] : _angleLaw ? _angleLaw->Eval(iAt) * KORRadianToDegree : 0.0; };
    const double start = angle(_startDefault, 0, 0.0);
    const double end = angle(_endDefault, 1, 1.0);
    _directionLaw = _factory->CreateLinearLaw(domain->GetLow(), start * KORDegreeToRadian, domain->GetHigh(),
                                              end * KORDegreeToRadian);
    _constraint->SetAngularLawTheta(_directionLaw);
  }
  else
  {
    _directionLaw = nullptr;
    _constraint->SetAngularLawTheta(_angleLaw ? const_cast<KORLaw*>(_angleLaw) : _theta);
  }
  if (_shape)
    _shape->SetShapeConstraints(1, _constraints);
  KORFrFRemoveFromFactory(_factory, previous);
}

// ---- Marching data ----

void KORGeometricMatchSurfaceMk2::CleanMarchingData()
{
  if (_marching)
    Remove(_marching);
  _knotParams.clear();
  _knotDeficits.clear();
}

void KORGeometricMatchSurfaceMk2::BuildMarchingData()
{
  CleanMarchingData();
  const KORFrFGeneratingShape* shapes[1] = {_shape};
  _marching = CreateMarchingOperator(_factory, 1, shapes);
  const bool acrossV = _side == 0 || _side == 2;
  const KORKnotVector* along = acrossV ? _elevated->GetKnotVectorU() : _elevated->GetKnotVectorV();
  _marching->SetMinNumberOfSample(acrossV ? _elevated->GetNumberOfCPsU() : _elevated->GetNumberOfCPsV());
  const long k = along->GetNumberOfKnots();
  if (k < 3)
    return;
  const double* knots = nullptr;
  along->GetKnots(knots);
  KORMathSetOfPointsND stops(1);
  for (long rank = 2; rank < k; ++rank)
  {
    const double w = CouplingOfLongitudinal(knots[rank - 1]);
    _knotParams.push_back(w);
    _knotDeficits.push_back(along->GetDegree() - along->GetKnotMultiplicity(rank));
    stops.AddPoint(&w);
  }
  KORMathAttrPointerValue attribute(AttrStopParam, &stops);
  _marching->SetAttribute(&attribute);
}

double KORGeometricMatchSurfaceMk2::CouplingOfLongitudinal(double iValue) const
{
  // The border line runs linearly from corner to corner of the longitudinal range.
  const KORCrvLimits limits = _borderLine->GetLimits();
  const double low = limits.GetLowParam(), high = limits.GetHighParam();
  const double t = low + (iValue - _range[0]) / (_range[1] - _range[0]) * (high - low);
  KORCrvParam param;
  _borderLine->CreateParam(t, param);
  KORFrFCCvParam onLine(0, param, 0.0);
  _coupling->InvEvalCouplingParameters(1, onLine);
  return onLine.GetParameter();
}

double KORGeometricMatchSurfaceMk2::LongitudinalOfCoupling(double iW) const
{
  KORFrFCCvParam onLinePair[2];
  _coupling->EvalCouplingParameters(iW, onLinePair);
  const KORFrFCCvParam onLine = onLinePair[1];
  KORSurParam uv;
  _borderLineCurve->EvalPointUVOnSupport(onLine, uv);
  double u = 0.0, v = 0.0;
  uv.GetParams(u, v);
  return _side == 0 || _side == 2 ? u : v;
}

void KORGeometricMatchSurfaceMk2::Refresh(bool iWithDefaults)
{
  CleanMarchingData();
  BuildMatchData();
  if (iWithDefaults)
    ComputeDefaultConfiguration();
  BuildTangentDirectionLaw();
  BuildMarchingData();
}

void KORGeometricMatchSurfaceMk2::RequireReady() const
{
  if (!_ready)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
}

// ---- Setters ----

void KORGeometricMatchSurfaceMk2::SetCurveToBeMatched(const KORPLine* iBorder)
{
  _ready = false;
  CleanMarchingData();
  CleanMatchData();
  if (!iBorder)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeometricMatchSurface", "KORPLine");
  TakeSurface(iBorder);
  ComputeBorderData();
  BuildMatchData();
  ComputeDefaultConfiguration();
  BuildTangentDirectionLaw();
  BuildMarchingData();
  _ready = true;
}

void KORGeometricMatchSurfaceMk2::SetReferenceCurve(const KORFrFCompositeCurve* iReference)
{
  if (!iReference)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeometricMatchSurface", "KORCompCurve");
  RequireReady();
  _ready = false;
  _reference = iReference;
  ComputeBorderData();
  ComputeSupported();
  if (!_supported)
    _connection = 0;
  Refresh(true);
  _ready = true;
}

void KORGeometricMatchSurfaceMk2::UseTheLastRunResult()
{
  RequireReady();
  _ready = false;
  CleanMarchingData();
  CleanMatchData();
  TakeSurface(_border);
  ComputeBorderData();
  Refresh(false);
  _ready = true;
}

void KORGeometricMatchSurfaceMk2::SetConnectionContinuity(long iContinuity)
{
  if (iContinuity > 0 && !_supported)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "GeoMatchContinuity");
  RequireReady();
  _connection = GeoMatchClamp(iContinuity);
  Refresh(false);
}

long KORGeometricMatchSurfaceMk2::GetConnectionContinuity() const { return _connection; }

void KORGeometricMatchSurfaceMk2::SetOppositeSideContinuity(long iContinuity)
{
  RequireReady();
  _opposite = GeoMatchClamp(iContinuity);
  Refresh(false);
}

long KORGeometricMatchSurfaceMk2::GetOppositeSideContinuity() const { return _opposite; }

void KORGeometricMatchSurfaceMk2::SetTransitionContinuity(long iContinuity) { SetConnectionContinuity(iContinuity - 1); }

long KORGeometricMatchSurfaceMk2::GetTransitionContinuity() const { return _connection + 1; }

void KORGeometricMatchSurfaceMk2::SetOppositeConstraint(long iContinuity) { SetOppositeSideContinuity(iContinuity - 1); }

long KORGeometricMatchSurfaceMk2::GetOppositeConstraint() const { return _opposite + 1; }

void KORGeometricMatchSurfaceMk2::SetLongitudinalDegree(long iDegree)
{
  // The elevated patch is never raised above the bound: such a request is ignored.
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree)
    return;
  _requestedLongitudinal = iDegree;
  if (_ready && iDegree > _longitudinalDegree)
    Refresh(true);
}

void KORGeometricMatchSurfaceMk2::SetTransversalDegree(long iDegree)
{
  if (iDegree > KORNurbsDegreeLimits::kMaxRaisedDegree)
    return;
  _requestedTransversal = iDegree;
  if (_ready && iDegree > _transversalDegree)
    Refresh(true);
}

void KORGeometricMatchSurfaceMk2::GetDegrees(long& oLongitudinal, long& oTransversal) const
{
  oLongitudinal = _resultLongitudinal;
  oTransversal = _resultTransversal;
}

void KORGeometricMatchSurfaceMk2::SetDefaultReferenceOrientation()
{
  _referenceOrientation = _defaultOrientation;
  ApplyOrientations();
}

void KORGeometricMatchSurfaceMk2::ReverseReferenceOrientation()
{
  _referenceOrientation = -_referenceOrientation;
  ApplyOrientations();
}

void KORGeometricMatchSurfaceMk2::SetDefaultReferenceSide()
{
  _referenceSide = _defaultSide;
  ApplyOrientations();
}

void KORGeometricMatchSurfaceMk2::ReverseReferenceSide()
{
  _referenceSide = -_referenceSide;
  ApplyOrientations();
}

void KORGeometricMatchSurfaceMk2::SetDefaultOrientation() { SetDefaultReferenceOrientation(); }

void KORGeometricMatchSurfaceMk2::SetOppositeOrientation() { ReverseReferenceOrientation(); }

void KORGeometricMatchSurfaceMk2::SetDefaultSideRefSurface() { SetDefaultReferenceSide(); }

void KORGeometricMatchSurfaceMk2::SetOppositeSideRefSurface() { ReverseReferenceSide(); }

void KORGeometricMatchSurfaceMk2::ReverseCurveOrientation(long iSide)
{
  if (iSide == 2)
    ReverseReferenceOrientation();
}

void KORGeometricMatchSurfaceMk2::SetTransitionOrientation(long iSide, long iOrientation)
{
  if (iSide != 2 || iOrientation == 0)
    return;
  _referenceSide = iOrientation < 0 ? -1 : 1;
  ApplyOrientations();
}

void KORGeometricMatchSurfaceMk2::SetDefaultConfiguration(long& oOrientation1, long& oOrientation2,
                                                          long& oTransition1, long& oTransition2)
{
  oOrientation1 = 1;
  oOrientation2 = _defaultOrientation;
  oTransition1 = 1;
  oTransition2 = _defaultSide;
}

void KORGeometricMatchSurfaceMk2::SetTangentParameter(const KORLaw* iLaw)
{
  _tensionLaw = iLaw;
  if (_constraint)
    static_cast<KORFrFGeneralBlextConstraintMk2*>(_constraint)
        ->SetTensionLawDsDu(const_cast<KORLaw*>(iLaw ? iLaw : _dsdu));
}

void KORGeometricMatchSurfaceMk2::GetTangentParameter(KORLaw*& oLaw) const
{
  oLaw = _constraint ? const_cast<KORLaw*>(static_cast<KORFrFGeneralBlextConstraintMk2*>(_constraint)->GetTensionLawDsDu())
                     : nullptr;
}

void KORGeometricMatchSurfaceMk2::SetTangencyParameter(long iIndex, double iValue)
{
  if (iIndex != 1 && iIndex != 2)
    return;
  _tangency[iIndex - 1] = iValue;
  KORLaw* previous = _tangencyLaw;
  _tangencyLaw = _factory->CreateLinearLaw(0.0, _tangency[0], 1.0, _tangency[1]);
  SetTangentParameter(_tangencyLaw);
  KORFrFRemoveFromFactory(_factory, previous);
}

void KORGeometricMatchSurfaceMk2::SetCurvatureParameter(long, double) {}

void KORGeometricMatchSurfaceMk2::SetTangentDirection(long iStartDefault, long iEndDefault, const KORLaw* iLaw)
{
  _startDefault = iStartDefault;
  _endDefault = iEndDefault;
  _angleLaw = iLaw;
  BuildTangentDirectionLaw();
}

void KORGeometricMatchSurfaceMk2::GetTangentDirection(long& oStartDefault, long& oEndDefault, KORLaw*) const
{
  oStartDefault = _startDefault;
  oEndDefault = _endDefault;
}

void KORGeometricMatchSurfaceMk2::SetDiffusion(long iDiffusion) { _diffusion = iDiffusion; }

long KORGeometricMatchSurfaceMk2::GetDiffusion() const { return _diffusion; }

void KORGeometricMatchSurfaceMk2::SetHomogenization(long iHomogenization) { _homogenization = iHomogenization; }

long KORGeometricMatchSurfaceMk2::GetHomogenization() const { return _homogenization; }

void KORGeometricMatchSurfaceMk2::SetPlanarOption(long iOption, KORMathDirection* iDirection)
{
  _planarOption = iOption;
  if (iOption == 2 && iDirection)
    _planarDirection = *iDirection;
}

void KORGeometricMatchSurfaceMk2::Run()
{
  RequireReady();
  if (_planarOption == 0)
    RunFitting();
  else
    RunPlanar();
}

// ---- Creation ----

KORGeometricMatchSurface* CreateGeometricMatchSurface(KORGeoFactory* iFactory, const KORPLine* iBorder,
                                                      const KORFrFCompositeCurve* iReference, KORSkillValue iMode)
{
  if (!iBorder)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeometricMatchSurface", "KORPLine");
  if (!iReference)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeometricMatchSurface", "KORCompCurve");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeometricMatchSurface", "KORGeoFactory");
  auto* match = new (std::nothrow) KORGeometricMatchSurfaceMk2(iFactory, iBorder, iReference);
  if (!match)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORGeometricMatchSurface");
  return KORFrFRunAtCreation(match, iMode);
}

void Remove(KORGeometricMatchSurface*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
