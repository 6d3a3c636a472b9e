#include "KORSegmentationMk2.h"

#include "KORBezierArcPolynomials.h"

#include "KORSegmentationDeviation.h"
#include "KORSegmentationKnots.h"

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORFrFHomogenization.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFParamUtilities.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORInterpolPtToNurbsCrv.h"
#include "KORKnotVector.h"
#include "KORMassProperties1D.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsNDTwoTangents.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace
{
// Counts beyond this cannot be held by a knot vector.
constexpr long SegMaxArcs = 10000;
constexpr double SegNeighbourRatio = 1.5;
constexpr long SegMaxRegularisations = 100;

void SegCheckArcs(long iNbArcs)
{
  if (iNbArcs < 1 || iNbArcs > SegMaxArcs)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbArcs");
}

// A temporary curve of the factory, removed when it goes out of scope.
class SegTemporaryCurve
{
public:
  SegTemporaryCurve(KORGeoFactory* iFactory, const KORFrFNurbsMultiForm& iForm)
    : _factory(iFactory), _curve(iForm.ConvertToNurbsCurve(iFactory))
  {
  }
  ~SegTemporaryCurve()
  {
    if (_curve)
      _factory->Remove(_curve, KORITOVContainer::KORRemoveObjectOnly);
  }
  SegTemporaryCurve(const SegTemporaryCurve&) = delete;
  SegTemporaryCurve& operator=(const SegTemporaryCurve&) = delete;
  KORNurbsCurve* Get() const { return _curve; }
  KORCrvParam Param(double iValue) const
  {
    KORCrvParam param;
    _curve->CreateParam(iValue, param);
    return param;
  }

private:
  KORGeoFactory* _factory;
  KORNurbsCurve* _curve;
};

// |C'| of one arc from its coordinate polynomials (flat, degree + 1 coefficients each, constant
// first, in the arc's local parameter iLocal = t - origin): the sums of KOREquationNormDerivCrv over
// the arc's polynomials, or over the one-piece functions of a one-arc curve, with one virtual call per
// point instead of seven. The slope terms i c_i, which every evaluation of a polynomial's derivative
// forms again, are formed once (the same products).
class SegArcSpeed final : public KORMathFunctionX
{
public:
  SegArcSpeed(const double* iCoefficients, long iDegree, double iOrigin)
    : _coefficients(iCoefficients), _degree(static_cast<int>(iDegree)), _origin(iOrigin)
  {
    if (_degree < 1 || _degree > MaxDegree)
      return;
    for (int c = 0; c < 3; ++c)
      for (int i = 1; i <= _degree; ++i)
        _slopes[c][i] = static_cast<double>(i) * iCoefficients[c * (_degree + 1) + i];
  }

  int IsOption(long) const override { return 0; }
  using KORMathFunctionX::Eval;
  double Eval(const double& iT) const override
  {
    const double local = iT - _origin;
    if (_degree == 3)
      return Speed<3>(local);
    if (_degree >= 1 && _degree <= MaxDegree)
      return Speed<0>(local);
    const size_t size = static_cast<size_t>(_degree + 1);
    double square = 0.0;
    for (size_t c = 0; c < 3; ++c)
    {
      const double* coefficients = _coefficients + c * size;
      double derivative = 0.0;
      for (int i = _degree; i >= 1; --i)
        derivative = derivative * local + static_cast<double>(i) * coefficients[i];
      square += derivative * derivative;
    }
    return std::sqrt(square);
  }
  KORMathFunctionX* Duplicate() const override { return new SegArcSpeed(*this); }

private:
  static constexpr int MaxDegree = 7;

  template <int Degree>
  double Speed(double iLocal) const
  {
    const int degree = Degree ? Degree : _degree;
    double derivative[3] = {0.0, 0.0, 0.0};
    for (int i = degree; i >= 1; --i)
      for (int c = 0; c < 3; ++c)
        derivative[c] = derivative[c] * iLocal + _slopes[c][i];
    double square = 0.0;
    for (int c = 0; c < 3; ++c)
      square += derivative[c] * derivative[c];
    return std::sqrt(square);
  }

  const double* _coefficients;
  int _degree;
  double _origin;
  double _slopes[3][MaxDegree + 1] = {};
};

// One arc as a one-arc NURBS curve made of it would hold it: its speed in the global parameter (from
// the arc's start), its maximal limits [start, start + (end - start)] and its parameter round trip
// (global to local and back adds and removes the start), so that a length is walked on the arc's
// polynomials with the values such a curve gives. The coefficients are borrowed.
class SegArcWalk
{
public:
  SegArcWalk(const double* iCoefficients, long iDegree, double iStart, double iEnd)
    : _start(iStart), _low(iStart), _high(iStart + (iEnd - iStart)), _speed(iCoefficients, iDegree, iStart)
  {
  }

  // A global value as the curve's parameter on an arc starting at iStart gives it back.
  static double RoundTrip(double iStart, double iValue) { return iStart + (iValue - iStart); }
  double RoundTrip(double iValue) const { return RoundTrip(_start, iValue); }
  // A walk too short to move gives the start back as it is.
  static bool Moves(double iLength) { return !(std::fabs(iLength) < KOREpsg); }

  // The value reached from iStart by walking iLength.
  double ParamFromLength(double iStart, double iLength, double iResolution) const
  {
    const double start = RoundTrip(iStart);
    if (!Moves(iLength))
      return start;
    return RoundTrip(KORMassProperties1D::ParamFromLength(_speed, 1, _low, _high, start, iLength, iResolution));
  }

private:
  double _start = 0.0;
  double _low = 0.0;
  double _high = 0.0;
  SegArcSpeed _speed;
};

// The arcs' polynomials of a form, each as the form's piece of that arc alone gives it: the inner
// knots raised to full multiplicity (a Bezier arc's basis and poles are then the piece's own). Empty
// when the form's knots are not ones that cutting at every inner knot keeps (periodic, or knots so
// close that the cut would merge or refuse them): the caller then cuts the form apart.
class SegBezierArcs
{
public:
  explicit SegBezierArcs(const KORFrFNurbsMultiForm& iForm)
  {
    const KORKnotVector& vector = *iForm.GetKnotVector();
    if (vector.IsPeriodic() || iForm.IsRational())
      return;
    const double* k = nullptr;
    vector.GetKnots(k);
    const long arcs = vector.GetNumberOfArcs();
    for (long i = 1; i <= arcs; ++i)
      if (!(k[i] - k[i - 1] > KOREpsg) || (i < arcs && (std::fabs(k[i] - k[0]) < KORSqrtEpsg ||
                                                          std::fabs(k[i] - k[arcs]) < KORSqrtEpsg)))
        return;
    // Raised arc by arc as the walks ask: half the arcs or more keep their lengths and are never read.
    _lazy = std::make_unique<KORBezierArcPolynomials>(iForm);
    if (!_lazy->Empty())
    {
      _knots.assign(_lazy->Knots(), _lazy->Knots() + arcs + 1);
      _degree = _lazy->Degree();
      _arcs = arcs;
      return;
    }
    _lazy.reset();
    KORFrFNurbsMultiForm work(iForm);
    const long degree = vector.GetDegree();
    if (arcs > 1)
    {
      const std::vector<long> multiplicities(static_cast<size_t>(arcs - 1), degree);
      work.MultipleKnotInsertion(k + 1, multiplicities.data(), arcs - 1);
    }
    if (work.GetKnotVector()->GetNumberOfArcs() != arcs || !work.GetArcCoefficients(0, _coefficients))
      return;
    const double* inserted = nullptr;
    work.GetKnotVector()->GetKnots(inserted);
    _knots.assign(inserted, inserted + arcs + 1);
    _degree = degree;
    _arcs = arcs;
  }

  bool Empty() const { return _arcs == 0; }
  // The walk of arc iArc into oWalk (held by the caller: no allocation per arc); the coefficients it
  // reads are held until the next walk.
  void Walk(long iArc, std::optional<SegArcWalk>& oWalk)
  {
    const size_t arc = static_cast<size_t>(iArc);
    const double* coefficients =
      _lazy ? _lazy->Arc(iArc) : _coefficients.data() + arc * 3 * static_cast<size_t>(_degree + 1);
    oWalk.emplace(coefficients, _degree, _knots[arc], _knots[arc + 1]);
  }
  // A value as the walk of arc iArc gives it back.
  double RoundTrip(long iArc, double iValue) const
  {
    return SegArcWalk::RoundTrip(_knots[static_cast<size_t>(iArc)], iValue);
  }

private:
  std::unique_ptr<KORBezierArcPolynomials> _lazy;
  // Per arc, x, y and z of degree + 1 coefficients each.
  std::vector<double> _coefficients;
  std::vector<double> _knots;
  long _degree = 0;
  long _arcs = 0;
};

// The length of a non-rational curve as KORMassProperties1D::GetLength measures it, on the arc
// polynomials of the form the curve holds (its own equations), without an equation object per arc. A
// curve relimited inside its knots, or a form whose arcs cannot be read, is measured on the curve.
double SegCurveLength(KORNurbsCurve* iCurve, const KORFrFNurbsMultiForm& iForm, double iResolution)
{
  const KORKnotVector& vector = *iForm.GetKnotVector();
  const double* k = nullptr;
  vector.GetKnots(k);
  const long arcs = vector.GetNumberOfArcs();
  KORCrvParam start, end;
  iCurve->GetStartLimit(start);
  iCurve->GetEndLimit(end);
  std::vector<double> coefficients;
  if (iForm.IsRational() || iForm.GetNumberOfForms() != 1 || vector.IsPeriodic() ||
      iCurve->GetNumberOfComponent() != arcs || start.GetParam() != k[0] || end.GetParam() != k[arcs] ||
      start.GetArcNumber() != 1 || end.GetArcNumber() != arcs || !iForm.GetArcCoefficients(0, coefficients))
    return KORMassProperties1D(iCurve).GetLength();
  const long degree = vector.GetDegree();
  const size_t stride = 3 * static_cast<size_t>(degree + 1);
  std::vector<SegArcSpeed> speeds;
  speeds.reserve(static_cast<size_t>(arcs));
  std::vector<const KORMathFunctionX*> functions(static_cast<size_t>(arcs), nullptr);
  std::vector<double> ends(static_cast<size_t>(arcs), 0.0);
  for (long arc = 0; arc < arcs; ++arc)
  {
    speeds.emplace_back(coefficients.data() + static_cast<size_t>(arc) * stride, degree, 0.0);
    functions[static_cast<size_t>(arc)] = &speeds.back();
    ends[static_cast<size_t>(arc)] = k[arc + 1] - k[arc];
  }
  return KORMassProperties1D::LengthOfArcSpeeds(functions.data(), ends.data(), arcs, iResolution);
}

double SegKnotFirst(const KORKnotVector& iKnots)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  return k[0];
}

double SegKnotLast(const KORKnotVector& iKnots)
{
  const double* k = nullptr;
  iKnots.GetKnots(k);
  return k[iKnots.GetNumberOfArcs()];
}

// The largest ratio between neighbouring gaps of the values (either way round).
double SegLargestNeighbourRatio(const double* iValues, long iCount)
{
  double largest = 1.0;
  for (long k = 0; k + 1 < iCount; ++k)
  {
    const double a = iValues[k + 1] - iValues[k], b = iValues[k + 2] - iValues[k + 1];
    if (!(a > 0.0) || !(b > 0.0))
      return HUGE_VAL;
    largest = std::max(largest, std::max(a / b, b / a));
  }
  return largest;
}

// Lets neighbouring gaps of iCount + 1 increasing values differ by at most the factor 1.5.
void SegRegulariseInterval(long iCount, double* ioValues)
{
  if (iCount < 2)
    return;
  const double base = std::pow(SegNeighbourRatio, 0.99);
  double ratio = base;
  for (long iteration = 0; iteration < SegMaxRegularisations; ++iteration)
  {
    double measure = 0.0;
    long count = iCount;
    OneStepQB(ratio, measure, count, ioValues);
    if (SegLargestNeighbourRatio(ioValues, iCount) <= SegNeighbourRatio || !(measure > 0.0))
      return;
    ratio = std::pow(base, static_cast<double>(iCount) / measure);
  }
}
} // namespace

KORSegmentationMk2::KORSegmentationMk2(KORGeoFactory* iFactory, KORCurve* iCurve, long iNbArcs, long iNbImposed,
                                       const KORCrvParam* iImposed)
  : _factory(iFactory), _curve(iCurve), _nbArcs(iNbArcs)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORGeoFactory");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  SegCheckArcs(iNbArcs);
  if (iNbImposed < 0 || (iNbImposed > 0 && !iImposed))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCrvParam");
  StoreImposed(iCurve, iNbImposed, iImposed);
  _originals.push_back(iCurve);
  KORNurbsCurve* working = WorkingCurve(iCurve);
  AddForm(working);
  KORFrFNurbsMultiForm& form = *_forms.front();
  _inputFirst = SegKnotFirst(*form.GetKnotVector());
  _inputLast = SegKnotLast(*form.GetKnotVector());
  form.ChangeParametricSpace(0.0, _inputLast - _inputFirst);
  // A non-rational NURBS input is itself reparameterised from 0, as the working curve.
  form.SetGlobalNurbsCurve(working);
  _referenceLength = SegCurveLength(working, form, _factory->GetResolution(KORResolutionC0));
  RaiseDegree();
}

KORSegmentationMk2::KORSegmentationMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves, long iNbArcs)
  : _factory(iFactory), _nbArcs(iNbArcs)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORGeoFactory");
  if (iCurves.Size() == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  SegCheckArcs(iNbArcs);
  for (int i = 1; i <= iCurves.Size(); ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  for (int i = 1; i <= iCurves.Size(); ++i)
  {
    _originals.push_back(iCurves[i]);
    AddForm(WorkingCurve(iCurves[i]));
  }
  std::vector<KORFrFNurbsMultiForm*> forms;
  for (auto& form : _forms)
    forms.push_back(form.get());
  const long count = static_cast<long>(forms.size());
  KORFrFHomogenization(forms.data(), count, nullptr, 0, nullptr, BASIC);
  _inputFirst = SegKnotFirst(*forms.front()->GetKnotVector());
  _inputLast = SegKnotLast(*forms.front()->GetKnotVector());
  double total = 0.0;
  for (KORFrFNurbsMultiForm* form : forms)
  {
    {
      SegTemporaryCurve curve(_factory, *form);
      total += KORMassProperties1D(curve.Get()).GetLength();
    }
    form->ChangeParametricSpace(0.0, _inputLast - _inputFirst);
  }
  _referenceLength = total / static_cast<double>(count);
  RaiseDegree();
}

KORSegmentationMk2::~KORSegmentationMk2() = default;

const KORFrFNurbsMultiForm* KORSegmentationMk2::GetForm(long iIndex) const
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_forms.size()))
    return nullptr;
  return _forms[static_cast<size_t>(iIndex)].get();
}

KORNurbsCurve* KORSegmentationMk2::WorkingCurve(KORCurve* iCurve)
{
  auto* nurbs = dynamic_cast<KORNurbsCurve*>(iCurve);
  if (nurbs && !nurbs->IsRational())
    return nurbs;
  // Fitted within the factory's resolution, so that the segmentation is measured against the curve.
  KORCrvFittingToNurbsCrv* fitting =
    CreateCrvFittingToNurbsCrv(_factory, *iCurve, _factory->GetResolution(KORResolutionC0), 0, ADVANCED);
  KORNurbsCurve* fitted = nullptr;
  try
  {
    fitting->SetRationalAllowed(0);
    fitting->Run();
    fitted = fitting->GetNurbsCurve();
  }
  catch (...)
  {
    Remove(fitting);
    throw;
  }
  Remove(fitting);
  if (!fitted)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  return fitted;
}

void KORSegmentationMk2::AddForm(KORNurbsCurve* iCurve)
{
  auto form = std::make_unique<KORFrFNurbsMultiForm>(iCurve, nullptr);
  const KORKnotVector* knots = form->GetKnotVector();
  const double span = knots ? SegKnotLast(*knots) - SegKnotFirst(*knots) : 0.0;
  if (!(span > 0.0) || !std::isfinite(span))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCurve");
  _forms.push_back(std::move(form));
}

void KORSegmentationMk2::StoreImposed(KORCurve* iCurve, long iNbImposed, const KORCrvParam* iImposed)
{
  if (iNbImposed == 0)
    return;
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  KORCrvParam low;
  limits.GetLow(low);
  KORMassProperties1D lengths(iCurve);
  for (long i = 0; i < iNbImposed; ++i)
  {
    if (!std::isfinite(iImposed[i].GetParam()))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCrvParam");
    KORMathPoint point;
    iCurve->Eval(iImposed[i], KORCrvEvalCommand::EvalPoint, &point, nullptr, nullptr, nullptr);
    _imposedParams.push_back(iImposed[i].GetParam());
    _imposedLengths.push_back(lengths.GetLengthFromParams(low, iImposed[i]));
    _imposedPoints.push_back(point);
  }
}

void KORSegmentationMk2::RaiseDegree()
{
  // Inner knots of multiplicity d - 2 need a degree of at least 3.
  for (auto& form : _forms)
  {
    const long degree = form->GetKnotVector()->GetDegree();
    if (degree < 3)
      form->IncreaseDegree(3 - degree);
  }
  for (const auto& form : _forms)
  {
    _inputs.push_back(std::make_unique<KORFrFNurbsMultiForm>(*form));
    std::vector<double> arcs;
    if (form->GetNumberOfForms() != 1 || form->IsRational() || !form->GetArcCoefficients(0, arcs))
      arcs.clear();
    _inputArcs.push_back(std::move(arcs));
  }
  _span = _inputLast - _inputFirst;
  if (!(_referenceLength > _factory->GetResolution(KORResolutionC0)) || !std::isfinite(_referenceLength))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCurve");
}

void KORSegmentationMk2::SetNewKVValues()
{
  const long degree = _forms.front()->GetKnotVector()->GetDegree();
  const long count = static_cast<long>(_knotValues.size());
  std::vector<long> multiplicities(static_cast<size_t>(count), degree - 2);
  multiplicities.front() = multiplicities.back() = degree + 1;
  _newKnots = std::make_unique<KORKnotVector>(degree, 0, count, _knotValues.data(), multiplicities.data());
}

void KORSegmentationMk2::SetNbArcs(long iNbArcs)
{
  SegCheckArcs(iNbArcs);
  _nbArcs = iNbArcs;
}

void KORSegmentationMk2::Run()
{
  for (size_t i = 0; i < _forms.size(); ++i)
    *_forms[i] = *_inputs[i];
  if (_nbArcs <= 1)
  {
    _knotValues = SegmentationUniformKnots(0.0, _span, 1);
    SetNewKVValues();
    for (size_t i = 0; i < _forms.size(); ++i)
    {
      _forms[i]->ChangeKnotVector(_newKnots.get(), 0, 0, _inputArcs[i]);
      _forms[i]->ChangeParametricSpace(_inputFirst, _inputLast);
    }
    return;
  }
  std::vector<KORFrFNurbsMultiForm*> forms;
  for (auto& form : _forms)
    forms.push_back(form.get());
  if (!_measure)
    _measure = std::make_unique<KORSegmentationKnots>(forms);
  _knotValues = _measure->IsoChord(_nbArcs, _referenceLength, 100, _footSearch == SegFootSearch::BoundedConverged);
  SetNewKVValues();
  for (size_t i = 0; i < _forms.size(); ++i)
    Regularise(*_forms[i], *_inputs[i], _inputArcs[i]);
}

std::vector<double> KORSegmentationMk2::KnotLengths(const KORFrFNurbsMultiForm& iForm) const
{
  // The form's knots are the knot values: each gap is one arc, measured on that arc's polynomials
  // (the forms are polynomial, as the working curves are) as a curve of the form measures it.
  const KORKnotVector& vector = *iForm.GetKnotVector();
  const long arcs = vector.GetNumberOfArcs();
  if (arcs + 1 != static_cast<long>(_knotValues.size()))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  std::vector<double> coefficients;
  if (!iForm.GetArcCoefficients(0, coefficients))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  const long degree = vector.GetDegree();
  const size_t stride = 3 * static_cast<size_t>(degree + 1);
  const double* knots = nullptr;
  vector.GetKnots(knots);
  const double resolution = _factory->GetResolution(KORResolutionC0);
  std::vector<double> values(_knotValues.size(), 0.0);
  for (long arc = 0; arc < arcs; ++arc)
  {
    const SegArcSpeed speed(coefficients.data() + static_cast<size_t>(arc) * stride, degree, 0.0);
    values[static_cast<size_t>(arc) + 1] =
      values[static_cast<size_t>(arc)] +
      KORMassProperties1D::LengthOfArc(speed, 0.0, knots[arc + 1] - knots[arc], resolution);
  }
  return values;
}

void KORSegmentationMk2::LengthsToParams(const KORFrFNurbsMultiForm& iForm, const std::vector<double>& iKnotLengths,
                                         std::vector<double>& ioValues) const
{
  // Each length is reached within the arc of the form that holds it, on that arc's polynomials alone,
  // so that no search integrates the whole curve and no curve is made per arc.
  const double total = ioValues.back();
  SegBezierArcs bezier(iForm);
  // Forms whose knots a cut could merge are cut apart as they always were.
  std::vector<std::unique_ptr<KORFrFNurbsMultiForm>> arcs;
  std::vector<double> arcCoefficients;
  if (bezier.Empty())
  {
    KORFrFNurbsMultiForm work(iForm);
    const long cuts = static_cast<long>(_knotValues.size()) - 2;
    KORFrFNurbsMultiForm** raw = work.Explode(_knotValues.data() + 1, cuts);
    for (long i = 0; raw && raw[i]; ++i)
      arcs.emplace_back(raw[i]);
    delete[] raw;
    if (arcs.size() + 1 != _knotValues.size())
      KORFrFRaise(0x2000c, __FILE__, __LINE__);
  }
  else if (iForm.GetKnotVector()->GetNumberOfArcs() + 1 != static_cast<long>(_knotValues.size()))
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  std::optional<SegArcWalk> piece;
  const auto walkOf = [&](size_t iArc) {
    if (!bezier.Empty())
    {
      bezier.Walk(static_cast<long>(iArc), piece);
      return;
    }
    const KORFrFNurbsMultiForm& arc = *arcs[iArc];
    if (!arc.GetArcCoefficients(0, arcCoefficients))
      KORFrFRaise(0x2000c, __FILE__, __LINE__);
    const double* k = nullptr;
    arc.GetKnotVector()->GetKnots(k);
    piece.emplace(arcCoefficients.data(), arc.GetKnotVector()->GetDegree(), k[0], k[1]);
  };
  const double resolution = _factory->GetResolution(KORResolutionC0);
  size_t pieceArc = 0;
  for (size_t k = 1; k + 1 < ioValues.size(); ++k)
  {
    const double length = std::clamp(ioValues[k], ioValues[k - 1], total);
    const size_t arc = std::min<size_t>(
      static_cast<size_t>(std::upper_bound(iKnotLengths.begin(), iKnotLengths.end(), length) - iKnotLengths.begin()),
      iKnotLengths.size() - 1) - 1;
    // A walk too short to move gives the arc's start back: no arc to raise.
    if (!bezier.Empty() && !SegArcWalk::Moves(length - iKnotLengths[arc]))
    {
      ioValues[k] = bezier.RoundTrip(static_cast<long>(arc), _knotValues[arc]);
      continue;
    }
    if (!piece || pieceArc != arc)
    {
      piece.reset();
      walkOf(arc);
      pieceArc = arc;
    }
    try
    {
      ioValues[k] = piece->ParamFromLength(_knotValues[arc], length - iKnotLengths[arc], resolution);
    }
    catch (const KORError&)
    {
      // Rounding of the lengths past the arc's end: the knot goes to that end.
      ioValues[k] = _knotValues[arc + 1];
    }
  }
  ioValues.front() = 0.0;
  ioValues.back() = _span;
}

void KORSegmentationMk2::RegulariseLengths(std::vector<double>& ioValues) const
{
  const long n = static_cast<long>(ioValues.size()) - 1;
  if (_imposedLengths.empty())
  {
    SegRegulariseInterval(n, ioValues.data());
    return;
  }
  double ratio = std::pow(SegNeighbourRatio, 0.99), measure = 0.0;
  long count = n;
  OneStepQB(ratio, measure, count, ioValues.data());
  // The imposed lengths that fall strictly inside, in order, split the arcs into intervals.
  std::vector<double> breaks;
  for (double length : _imposedLengths)
    if (length > ioValues.front() && length < ioValues.back())
      breaks.push_back(length);
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  if (breaks.empty())
  {
    SegRegulariseInterval(n, ioValues.data());
    return;
  }
  const long degree = _newKnots->GetDegree();
  std::vector<long> multiplicities(ioValues.size(), degree - 2);
  multiplicities.front() = multiplicities.back() = degree + 1;
  KORKnotVector lengthKnots(degree, 0, n + 1, ioValues.data(), multiplicities.data());
  long breakCount = static_cast<long>(breaks.size()), stride = 0;
  std::vector<long> arcs(breaks.size() + 1, 0);
  std::vector<double> lists((breaks.size() + 1) * static_cast<size_t>(2 * n + 2), 0.0);
  GetNumberOfSegmentsForBreakPointInterval(&lengthKnots, breaks.data(), breakCount, arcs.data(), stride, lists.data());
  size_t at = 0;
  for (size_t j = 0; j < arcs.size(); ++j)
  {
    double* list = lists.data() + j * static_cast<size_t>(2 * stride + 2);
    SegRegulariseInterval(arcs[j], list);
    for (long k = 0; k <= arcs[j] && at + static_cast<size_t>(k) < ioValues.size(); ++k)
      ioValues[at + static_cast<size_t>(k)] = list[k];
    at += static_cast<size_t>(arcs[j]);
  }
}

void KORSegmentationMk2::Regularise(KORFrFNurbsMultiForm& ioForm, const KORFrFNurbsMultiForm& iInput,
                                    const std::vector<double>& iInputArcs)
{
  // The form is the input as Run copied it: both projections read the input's arc polynomials.
  ioForm.ChangeKnotVector(_newKnots.get(), 0, 0, iInputArcs);
  std::vector<double> values = KnotLengths(ioForm);
  const std::vector<double> knotLengths = values;
  RegulariseLengths(values);
  LengthsToParams(ioForm, knotLengths, values);
  // Knots that merged (a degenerate stretch) keep the previous placement.
  for (size_t k = 1; k < values.size(); ++k)
    if (!(values[k] > values[k - 1]))
      values = _knotValues;
  // Knots the regularisation gives back to the bit are those of the projection just made.
  if (std::memcmp(values.data(), _knotValues.data(), values.size() * sizeof(double)) != 0)
  {
    _knotValues = values;
    SetNewKVValues();
    ioForm = iInput;
    ioForm.ChangeKnotVector(_newKnots.get(), 0, 0, iInputArcs);
  }
  ioForm.ChangeParametricSpace(_inputFirst, _inputLast);
}

KORNurbsCurve* KORSegmentationMk2::Interpolate(const KORFrFNurbsMultiForm& iForm) const
{
  const KORKnotVector& knots = *iForm.GetKnotVector();
  const double* k = nullptr;
  knots.GetKnots(k);
  const long count = knots.GetNumberOfKnots();
  KORMathSetOfPointsNDTwoTangents points(3, count);
  size_t next = 0;
  for (long i = 0; i < count; ++i)
  {
    const long arc = std::min<long>(i + 1, knots.GetNumberOfArcs());
    double xyz[3] = {0.0, 0.0, 0.0}, d1[3] = {0.0, 0.0, 0.0};
    iForm.Eval(k[i] - k[arc - 1], arc, 1, KORCrvEvalCommand(KORCrvEvalCommand::PointFlag | KORCrvEvalCommand::FirstDerivFlag),
               xyz, d1, nullptr);
    while (next < _imposedParams.size() && _imposedParams[next] < k[i] - 0.1)
      ++next;
    if (next < _imposedParams.size() && std::fabs(_imposedParams[next] - k[i]) <= 0.1)
    {
      xyz[0] = _imposedPoints[next].GetX();
      xyz[1] = _imposedPoints[next].GetY();
      xyz[2] = _imposedPoints[next].GetZ();
    }
    points.AddPoint(xyz);
    if (i == 0)
      points.SetFirstTangent(d1);
    if (i == count - 1)
      points.SetLastTangent(d1);
  }
  const long x = 0, y = 1, z = 2;
  KORInterpolPtToNurbsCrv* interpolation = CreateInterpolPtToNurbsCrv(_factory, &points, x, y, z, ADVANCED);
  KORNurbsCurve* curve = nullptr;
  try
  {
    interpolation->SetImposedKnotVector(&knots);
    interpolation->Run();
    curve = interpolation->GetNurbsCurve();
  }
  catch (...)
  {
    Remove(interpolation);
    throw;
  }
  Remove(interpolation);
  return curve;
}

KORNurbsCurve** KORSegmentationMk2::GetResult()
{
  if (_nbArcs <= 1)
    _interpolation = 0;
  _results.assign(_forms.size(), nullptr);
  for (size_t i = 0; i < _forms.size(); ++i)
    _results[i] = _interpolation ? Interpolate(*_forms[i]) : _forms[i]->ConvertToNurbsCurve(_factory);
  return _results.data();
}

double KORSegmentationMk2::GetMaxDistance(long& iIndex)
{
  if (_results.empty())
    return 0.0;
  if (iIndex < 0 || iIndex >= static_cast<long>(_results.size()) || !_results[static_cast<size_t>(iIndex)])
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Index");
  const size_t index = static_cast<size_t>(iIndex);
  const KORFrFNurbsMultiForm result(_results[index], nullptr);
  // The working curve follows a rational or non-NURBS input to the resolution only: the result is
  // measured against the input itself, exactly converted.
  KORCurve* original = _originals[index];
  auto* nurbs = dynamic_cast<KORNurbsCurve*>(original);
  KORNurbsCurve* exact = nurbs && nurbs->IsRational() ? nurbs : nullptr;
  if (!nurbs)
    exact = ExactCurve(original);
  if (!exact)
  {
    KORFrFNurbsMultiForm input(*_inputs[index]);
    input.ChangeParametricSpace(_inputFirst, _inputLast);
    _maxDistance = SegmentationDeviation(_factory, result, input, _footSearch);
    return _maxDistance;
  }
  try
  {
    KORFrFNurbsMultiForm input(exact, nullptr);
    _maxDistance = SegmentationDeviation(_factory, result, input, _footSearch);
  }
  catch (...)
  {
    if (exact != nurbs)
      _factory->Remove(exact, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  if (exact != nurbs)
    _factory->Remove(exact, KORITOVContainer::KORRemoveObjectOnly);
  return _maxDistance;
}

KORNurbsCurve* KORSegmentationMk2::ExactCurve(KORCurve* iCurve) const
{
  KORConvertCrvToNurbsCrv* conversion = nullptr;
  KORNurbsCurve* exact = nullptr;
  try
  {
    conversion = CreateConvertCrvToNurbsCrv(_factory, *iCurve, BASIC);
    exact = conversion->GetNurbsCurve();
  }
  catch (const KORError&)
  {
    exact = nullptr;
  }
  Remove(conversion);
  return exact;
}
