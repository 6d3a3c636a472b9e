#include "KORCrvFittingToNurbsCrvMk2.h"

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvFittingTrace.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORCurveMarching.h"
#include "KOREdgeCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORKnotVector.h"
#include "KORLiss.h"
#include "KORMassProperties1D.h"
#include "KORMathAttrList.h"
#include "KORMathAttrRepartition.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORPCurve.h"
#include "KORPNurbs.h"

#include "Support/KORFrFRequireNonNegative.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace
{
void CrvFittingCheckDeviation(double iDeviation)
{
  if (!(iDeviation >= 0.0) || !std::isfinite(iDeviation))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MaxDeviation");
}

// Removes a smoothing operator on every exit.
struct CrvFittingLissGuard
{
  KORLiss* _liss = nullptr;
  CrvFittingLissGuard() = default;
  CrvFittingLissGuard(const CrvFittingLissGuard&) = delete;
  CrvFittingLissGuard& operator=(const CrvFittingLissGuard&) = delete;
  ~CrvFittingLissGuard() { Remove(_liss); }
};

const KORKnotVector* CrvFittingKnots(const KORCurve* iCurve)
{
  return iCurve ? iCurve->GetKnotVector() : nullptr;
}
} // namespace

KORCrvFittingToNurbsCrvMk2::KORCrvFittingToNurbsCrvMk2(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                       double iMaxDeviation, long iRationalAllowed)
  : _factory(iFactory), _curve(&iCurve), _rationalAllowed(iRationalAllowed), _maxDeviation(iMaxDeviation)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "CreateCrvFittingToNurbsCrv", "KORGeoFactory");
  CrvFittingCheckDeviation(iMaxDeviation);
  if (const auto* pCurve = dynamic_cast<const KORPCurve*>(&iCurve))
  {
    _outputDimension = 2;
    _support = pCurve->GetSurface();
  }
  _conversion = CreateConvertCrvToNurbsCrv(iFactory, iCurve, ADVANCED);
  _conversion->SetOutputDimension(_outputDimension);
}

void KORCrvFittingToNurbsCrvMk2::SetInternalMinLength(double iLength)
{
  KORFrFRequireNonNegative(iLength, "InternalMinLength");
  _internalMinLength = iLength;
}

KORCrvFittingToNurbsCrvMk2::~KORCrvFittingToNurbsCrvMk2()
{
  DiscardResults();
  Remove(_conversion);
}

void KORCrvFittingToNurbsCrvMk2::Set3DCurveCreation()
{
  _outputDimension = 3;
  const long dimension = 3;
  _conversion->SetOutputDimension(dimension);
}

void KORCrvFittingToNurbsCrvMk2::ForbidPeriodicity()
{
  _conversion->ForbidPeriodicity();
}

void KORCrvFittingToNurbsCrvMk2::ImposeSameParametrization(KORCrvLimits* iLimits)
{
  _sameParametrization = 1;
  _rationalAllowed = 0;
  if (iLimits)
    _imposedLimits = iLimits;
}

void KORCrvFittingToNurbsCrvMk2::SetMaxDeviation(double iDeviation)
{
  CrvFittingCheckDeviation(iDeviation);
  _maxDeviation = iDeviation;
}

void KORCrvFittingToNurbsCrvMk2::ImposeKnotVector(const KORKnotVector* iKnots)
{
  _imposedKnots = iKnots;
  _forceFitting = 1;
}

// ----------------------------------------------------------------------------------------------------
// Run

void KORCrvFittingToNurbsCrvMk2::Run()
{
  if (CrvFittingTestOfSmoothing(_outputDimension))
  {
    _forceFitting = 1;
    _internalMinLength = 0.0;
    _imposedKnots = nullptr;
    _sameParametrization = 0;
    _rationalAllowed = 0;
  }
  // A new Run starts from nothing; a failed one leaves nothing behind.
  DiscardResults();
  _exact = 1;
  _obtainedDeviation = 0.0;
  try
  {
    RunSteps();
  }
  catch (...)
  {
    DiscardResults();
    _exact = 0;
    _obtainedDeviation = 0.0;
    throw;
  }
}

void KORCrvFittingToNurbsCrvMk2::RunSteps()
{
  if (_forceFitting)
    Approximate();
  else
    RunConversion();
  KeepMinimumLength();
  KeepPolynomial();
  KeepDegreeLimit();
  KeepArcLimit();
}

void KORCrvFittingToNurbsCrvMk2::RunConversion()
{
  try
  {
    if (_sameParametrization)
      _conversionKeptParametrization = _conversion->RunWithSameParametrisation();
    else
      _conversion->Run();
    if (_outputDimension == 3)
      _nurbs = _conversion->GetNurbsCurve();
    else
      _pNurbs = _conversion->GetPNurbs();
  }
  catch (const KORFrFOpeInputError&)
  {
    _nurbs = nullptr;
    _pNurbs = nullptr;
    Approximate();
    return;
  }
  if (!ExactResult())
    Approximate();
}

KORCurve* KORCrvFittingToNurbsCrvMk2::ExactResult() const
{
  if (!_exact)
    return nullptr;
  return _outputDimension == 3 ? static_cast<KORCurve*>(_nurbs) : static_cast<KORCurve*>(_pNurbs);
}

bool KORCrvFittingToNurbsCrvMk2::HasShortKnotInterval(const KORCurve* iCurve) const
{
  const KORKnotVector* knots = CrvFittingKnots(iCurve);
  if (!(_internalMinLength > 0.0) || !knots)
    return false;
  const double* values = nullptr;
  knots->GetKnots(values);
  for (long i = 1; i < knots->GetNumberOfKnots(); ++i)
    if (values[i] - values[i - 1] < _internalMinLength)
      return true;
  return false;
}

void KORCrvFittingToNurbsCrvMk2::ReplaceExactResult(KORCurve* iNew)
{
  KORCurve* old = ExactResult();
  if (old != iNew)
    RemoveOwnCurve(old);
  if (_outputDimension == 3)
    _nurbs = static_cast<KORNurbsCurve*>(iNew);
  else
    _pNurbs = static_cast<KORPNurbs*>(iNew);
}

void KORCrvFittingToNurbsCrvMk2::KeepMinimumLength()
{
  KORCurve* exact = ExactResult();
  if (!exact || !HasShortKnotInterval(exact) || _maxDeviation == 0.0)
    return;
  std::unique_ptr<KORFrFNurbsMultiForm> form(FormOfExactResult(false));
  form->OptimiseContinuities(_maxDeviation, 0, 0, nullptr);
  KORCurve* optimised = _outputDimension == 3 ? static_cast<KORCurve*>(form->ConvertToNurbsCurve(_factory))
                                              : static_cast<KORCurve*>(form->ConvertToPNurbs(_factory, _support));
  ReplaceExactResult(optimised);
  if (HasShortKnotInterval(optimised))
    Approximate();
}

void KORCrvFittingToNurbsCrvMk2::KeepPolynomial()
{
  KORCurve* exact = ExactResult();
  if (!exact || _rationalAllowed)
    return;
  const bool rational = _outputDimension == 3 ? _nurbs->IsRational() : _pNurbs->IsRational();
  if (rational || (_sameParametrization && !_conversionKeptParametrization))
    Approximate();
}

void KORCrvFittingToNurbsCrvMk2::KeepDegreeLimit()
{
  KORCurve* exact = ExactResult();
  const KORKnotVector* knots = CrvFittingKnots(exact);
  const long degree = knots ? knots->GetDegree() : _degree;
  if (!exact || _maxDegree <= 0 || degree <= _maxDegree)
    return;
  if (_maxArcs <= 0 || !knots || knots->GetNumberOfArcs() != _maxArcs)
  {
    Approximate();
    return;
  }
  std::unique_ptr<KORFrFNurbsMultiForm> form(FormOfExactResult(false));
  form->DecreaseDegree(degree - _maxDegree, 2, 2);
  const long rest = form->GetKnotVector()->GetDegree() - _maxDegree;
  if (rest > 0)
    form->DecreaseDegree(rest, 0, 0);
  if (IsHeldByInput(exact))
  {
    // The input is never changed: the lower degree goes into a curve of the operator's own.
    ReplaceExactResult(_outputDimension == 3 ? static_cast<KORCurve*>(form->ConvertToNurbsCurve(_factory))
                                             : static_cast<KORCurve*>(form->ConvertToPNurbs(_factory, _support)));
    return;
  }
  if (_outputDimension == 3)
    form->SetGlobalNurbsCurve(_nurbs);
  else
    form->SetGlobalPNurbs(_pNurbs);
}

void KORCrvFittingToNurbsCrvMk2::KeepArcLimit()
{
  const KORKnotVector* knots = CrvFittingKnots(ExactResult());
  if (knots && _maxArcs > 0 && knots->GetNumberOfArcs() > _maxArcs)
    Approximate();
}

// ----------------------------------------------------------------------------------------------------
// Approximation

void KORCrvFittingToNurbsCrvMk2::Approximate()
{
  _exact = 0;
  RemoveOwnCurve(_nurbs);
  RemoveOwnCurve(_pNurbs);
  _nurbs = nullptr;
  _pNurbs = nullptr;
  if (ApproximateDegenerate())
    return;
  KORMathSetOfPointsND points(_outputDimension), parameters(1);
  Sample(points, parameters);
  const long n = points.GetNumberOfPoints();
  const double* p = parameters.GetPoints();
  if (n > 2 && (p[n - 1] - p[n - 2]) / (p[n - 1] - p[0]) <= 0.001)
  {
    points.RemovePoint(n - 2);
    parameters.RemovePoint(n - 2);
  }
  Smooth(points, parameters);
  if (_imposedKnots)
    _multiForm->ChangeKnotVector(_imposedKnots, 0, 0);
}

bool KORCrvFittingToNurbsCrvMk2::ApproximateDegenerate()
{
  KORCrvParam start, end;
  _curve->GetStartLimit(start);
  _curve->GetEndLimit(end);
  KORMathPoint ends[2];
  _curve->Eval(start, KORCrvEvalCommand::EvalPoint, &ends[0], nullptr, nullptr, nullptr);
  _curve->Eval(end, KORCrvEvalCommand::EvalPoint, &ends[1], nullptr, nullptr, nullptr);
  if (ends[0].DistanceTo(ends[1]) > _maxDeviation)
    return false;
  KORMassProperties1D length(_curve);
  if (length.GetLength() > _maxDeviation)
    return false;
  const double t0 = start.GetParam();
  double t1 = end.GetParam();
  if (!(t1 > t0 + KOREpsg))
    t1 = t0 + KOREpsg;
  const double knots[2] = {t0, t1};
  const long multiplicities[2] = {2, 2};
  const KORKnotVector vector(1, 0, 2, knots, multiplicities);
  // The poles in the output dimension: (u, v) for a p-curve.
  const KORCurveMarching marching(_curve, _outputDimension);
  double coordinates[2][3] = {};
  marching.Eval(start.GetParam(), coordinates[0]);
  marching.Eval(end.GetParam(), coordinates[1]);
  const KORMathPoint poleArray[2] = {KORMathPoint(coordinates[0][0], coordinates[0][1], coordinates[0][2]),
                                     KORMathPoint(coordinates[1][0], coordinates[1][1], coordinates[1][2])};
  const KORMathSetOfPoints poles(2, poleArray);
  _multiForm = new KORFrFNurbsMultiForm(&poles, 0, &vector, _outputDimension, 1, nullptr);
  _obtainedDeviation = _maxDeviation;
  return true;
}

void KORCrvFittingToNurbsCrvMk2::Sample(KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oParameters) const
{
  KORCrvLimits limits;
  _curve->GetLimits(limits);
  const double a = limits.GetStartParam().GetParam();
  const double b = limits.GetEndParam().GetParam();
  KORCurveMarching marching(_curve, _outputDimension);
  const KORMathInterval domain(a, b);
  const KORMathAttrRepartition repartition(_maxDeviation, 0.001 * (b - a), 0.05 * (b - a));
  const KORMathAttrList options(repartition);
  if (marching.Sample(domain, oPoints, oParameters, &options) == 0)
    return;
  if (marching.Sample(domain, oPoints, oParameters) == 0)
    return;
  KORFrFRaise(0x2000a, __FILE__, __LINE__);
}

void KORCrvFittingToNurbsCrvMk2::Smooth(KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioParameters)
{
  CrvFittingTraceSmoothingStart();
  double tolerance = _maxDeviation;
  CrvFittingLissGuard guard;
  guard._liss = CreateLiss(_factory, &ioPoints, tolerance, ADVANCED);
  if (!guard._liss)
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORLiss");
  KORLiss& liss = *guard._liss;
  liss.SetImposedParametrization(ioParameters.GetPoints());
  const long maxDegree = _maxDegree > 0 ? _maxDegree : _degree;
  // A maximum below the default starting degree caps it, or no attempt would be made; a starting degree
  // the caller set above the maximum still asks for none.
  const long firstDegree = _degreeImposed ? _degree : std::min(_degree, maxDegree);
  // More arcs than sample intervals bring nothing: the loop ends there at the latest.
  const long arcLimit = _maxArcs > 0 ? std::min(_maxArcs, ioPoints.GetNumberOfPoints() - 1) : 0;
  long d = firstDegree;
  long k = 1;
  bool accepted = false;
  while (!accepted && d <= maxDegree)
  {
    long degree = d;
    try
    {
      liss.SetDegree(degree);
      if (arcLimit > 0)
        liss.SetMaxNumberOfArcs(k);
      liss.Run();
    }
    catch (const KORFrFOpeInputError&)
    {
      ++d;
      continue;
    }
    _obtainedDeviation = liss.GetMaxDeviation();
    if (_obtainedDeviation < _maxDeviation || (d >= maxDegree && (arcLimit <= 0 || k >= arcLimit)))
      accepted = true;
    else if (d < maxDegree)
      ++d;
    else
    {
      ++k;
      d = firstDegree;
    }
  }
  if (!accepted)
    KORFrFRaise(0x2000a, __FILE__, __LINE__);
  _multiForm = liss.GetMultiForm();
  CrvFittingTraceSmoothingEnd(*_multiForm, _maxDeviation, _obtainedDeviation);
}

// ----------------------------------------------------------------------------------------------------
// Results

KORFrFNurbsMultiForm* KORCrvFittingToNurbsCrvMk2::FormOfExactResult(bool iTrimmed) const
{
  const KORCurve* exact = _outputDimension == 2 ? static_cast<const KORCurve*>(_pNurbs) : _nurbs;
  if (!exact)
    return nullptr;
  if (!iTrimmed)
    return new KORFrFNurbsMultiForm(exact, nullptr);
  KORCrvLimits limits;
  exact->GetLimits(limits);
  return new KORFrFNurbsMultiForm(exact, &limits);
}

KORNurbsCurve* KORCrvFittingToNurbsCrvMk2::GetNurbsCurve()
{
  if (!_nurbs && _multiForm && _multiForm->GetDimension() == 3)
    _nurbs = _multiForm->ConvertToNurbsCurve(_factory);
  if (_nurbs)
    _nurbsHandedOver = 1;
  return _nurbs;
}

KORPNurbs* KORCrvFittingToNurbsCrvMk2::GetPNurbs()
{
  if (!_pNurbs && _multiForm && _multiForm->GetDimension() == 2)
    _pNurbs = _multiForm->ConvertToPNurbs(_factory, _support);
  if (_pNurbs)
    _pNurbsHandedOver = 1;
  return _pNurbs;
}

KORFrFNurbsMultiForm* KORCrvFittingToNurbsCrvMk2::GetNurbsMultiForm()
{
  if (!_multiForm)
    _multiForm = FormOfExactResult(true);
  if (_multiForm)
    _multiFormHandedOver = 1;
  return _multiForm;
}

KORFrFNurbsMultiForm* KORCrvFittingToNurbsCrvMk2::GetUntrimmedNurbsMultiForm()
{
  if (!_multiForm)
    _multiForm = FormOfExactResult(false);
  if (_multiForm)
    _multiFormHandedOver = 1;
  return _multiForm;
}

KORCrvParam KORCrvFittingToNurbsCrvMk2::ComputeNewParameter(const KORCrvParam& iParam)
{
  if (_exact && ExactResult())
    return _conversion->ComputeNewParameter(iParam);
  KORCurve* target = _outputDimension == 3 ? static_cast<KORCurve*>(_nurbs) : static_cast<KORCurve*>(_pNurbs);
  if (!target && _multiForm)
  {
    // Made for the mapping: removed with the operator unless a getter hands it over later.
    if (_outputDimension == 3)
      target = _nurbs = _multiForm->ConvertToNurbsCurve(_factory);
    else
      target = _pNurbs = _multiForm->ConvertToPNurbs(_factory, _support);
  }
  if (!target)
    KORFrFRaise(0x20001, __FILE__, __LINE__, "Run", "ComputeNewParameter");
  KORCrvParam mapped;
  target->CreateParam(iParam.GetParam(), mapped);
  return mapped;
}

bool KORCrvFittingToNurbsCrvMk2::IsHeldByInput(const KORCurve* iCurve) const
{
  if (!iCurve || iCurve == _curve)
    return true;
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(_curve);
  if (!edge)
    return false;
  for (const KORCurve* held = edge->Next(nullptr); held; held = edge->Next(held))
    if (held == iCurve)
      return true;
  return false;
}

void KORCrvFittingToNurbsCrvMk2::RemoveOwnCurve(KORCurve* iCurve)
{
  if (!IsHeldByInput(iCurve))
    _factory->Remove(iCurve, KORITOVContainer::KORRemoveObjectOnly);
}

void KORCrvFittingToNurbsCrvMk2::DiscardResults()
{
  if (!_multiFormHandedOver)
    delete _multiForm;
  if (!_nurbsHandedOver)
    RemoveOwnCurve(_nurbs);
  if (!_pNurbsHandedOver)
    RemoveOwnCurve(_pNurbs);
  _multiForm = nullptr;
  _nurbs = nullptr;
  _pNurbs = nullptr;
  _multiFormHandedOver = _nurbsHandedOver = _pNurbsHandedOver = 0;
}

// ----------------------------------------------------------------------------------------------------
// Creation

KORCrvFittingToNurbsCrv* CreateCrvFittingToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    double iMaxDeviation, long iRationalAllowed, KORSkillValue iSkill)
{
  std::unique_ptr<KORCrvFittingToNurbsCrv> fitting;
  try
  {
    fitting = std::make_unique<KORCrvFittingToNurbsCrvMk2>(iFactory, iCurve, iMaxDeviation, iRationalAllowed);
  }
  catch (const std::bad_alloc&)
  {
    KORFrFRaise(0x20002, __FILE__, __LINE__, "KORCrvFittingToNurbsCrv");
  }
  if (iSkill == BASIC)
    fitting->Run();
  return fitting.release();
}

void Remove(KORCrvFittingToNurbsCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
