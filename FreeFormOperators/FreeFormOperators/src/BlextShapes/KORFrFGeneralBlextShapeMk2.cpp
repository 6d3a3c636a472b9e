#include "KORFrFGeneralBlextShapeMk2.h"

#include "KORCurve.h"
#include "KORFrFBlextVectors.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurveMk2.h"
#include "KORFrFCouplingMk2.h"
#include "KORFrFGeneralBlextConstraintMk2.h"
#include "KORFrFImposedPointsCoupling.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNormalCurvature.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLaw.h"
#include "KORMathDirection.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Largest section the general path keeps on the stack (the styling fillet has 7 points).
constexpr std::size_t FrFGenBlextMaxPoints = 8;
constexpr std::size_t FrFGenBlextMaxCurves = 4;

double FrFGenBlextLawAt(const KORLaw* iLaw, double iT, double iDefault)
{
  return iLaw ? iLaw->Eval(iT) : iDefault;
}
} // namespace

KORFrFGeneralBlextShapeMk2::KORFrFGeneralBlextShapeMk2(KORFrFCoupling* iCoupling,
                                                       KORFrFShapeConstraint** iConstraints, long iCount)
  : _coupling(iCoupling), _constraints(iConstraints), _nConstraints(iCount)
{
  _continuity = new long[2]{0, 0};
  ResolveCoupling();
  SetWorkingDomain(0);
  ComputeDataDependingOnConstraints();
}

KORFrFGeneralBlextShapeMk2::~KORFrFGeneralBlextShapeMk2()
{
  CleanDomainsAndIndex();
  delete[] _curves;
  delete[] _curvesMk2;
  delete[] _continuity;
  _coupling = nullptr;
  _constraints = nullptr;
}

// The casts are made here once, never in the evaluations.
void KORFrFGeneralBlextShapeMk2::ResolveCoupling()
{
  delete[] _curves;
  delete[] _curvesMk2;
  _curves = nullptr;
  _curvesMk2 = nullptr;
  _couplingMk2 = dynamic_cast<KORFrFCouplingMk2*>(_coupling);
  _imposedCoupling = dynamic_cast<KORFrFImposedPointsCoupling*>(_coupling);
  _nCurves = _coupling ? std::max(0L, _coupling->GetNumberOfCurve()) : 0;
  _resolution = 0.0;
  if (_nCurves == 0)
    return;
  _curves = new KORFrFCompositeCurve*[_nCurves];
  _curvesMk2 = new KORFrFCompositeCurveMk2*[_nCurves];
  for (long j = 0; j < _nCurves; ++j)
  {
    _curves[j] = const_cast<KORFrFCompositeCurve*>(_coupling->GetOneCompositeCurve(j));
    _curvesMk2[j] = dynamic_cast<KORFrFCompositeCurveMk2*>(_curves[j]);
  }
  if (_curves[0] && _curves[0]->GetNumberOfCurves() > 0 && _curves[0]->GetOneCurve(0))
  {
    const KORGeoFactory* factory = _curves[0]->GetOneCurve(0)->GetContainer();
    _resolution = factory ? factory->GetResolution(KORResolutionC0) : 0.0;
  }
}

void KORFrFGeneralBlextShapeMk2::ResolveLaws()
{
  for (long i = 0; i < 2; ++i)
    _blextConstraints[i] = dynamic_cast<const KORFrFGeneralBlextConstraintMk2*>(GetShapeConstraints(i));
}

// ------------------------------------------------------------------------------------------ domains

long KORFrFGeneralBlextShapeMk2::GetNumberOfDomains() const { return _nDomains; }

KORMathInterval* KORFrFGeneralBlextShapeMk2::GetOneDomain(long iIndex) const
{
  if (_domainsFromCoupling)
    return _coupling ? const_cast<KORMathInterval*>(_coupling->GetCouplingDomain()) : nullptr;
  if (iIndex < 0 || iIndex >= _nDomains)
    return nullptr;
  return _domains + iIndex;
}

void KORFrFGeneralBlextShapeMk2::SetDomains(KORMathInterval*, long) {}

void KORFrFGeneralBlextShapeMk2::SetWorkingDomain(long iIndex)
{
  if (iIndex < 0 || iIndex >= _nDomains)
    return;
  _workingDomain = iIndex;
  const KORMathInterval* domain = GetOneDomain(iIndex);
  if (!domain)
    return;
  const double lo = domain->GetLow();
  const double hi = domain->GetHigh();
  _innerInterval[0] = lo + 0.1 * (hi - lo);
  _innerInterval[1] = hi - 0.1 * (hi - lo);
}

long KORFrFGeneralBlextShapeMk2::GetWorkingDomain() const { return _workingDomain; }

void KORFrFGeneralBlextShapeMk2::SetDomains(long iCount, KORMathInterval* iDomains, long* iStarts, long* iEnds)
{
  if (iCount < 1 || !iDomains)
    return;
  const long entries = _nCurves * iCount;
  auto domains = std::make_unique<KORMathInterval[]>(static_cast<std::size_t>(iCount));
  auto starts = std::make_unique<long[]>(static_cast<std::size_t>(std::max(1L, entries)));
  auto ends = std::make_unique<long[]>(static_cast<std::size_t>(std::max(1L, entries)));
  std::copy(iDomains, iDomains + iCount, domains.get());
  for (long k = 0; k < entries; ++k)
  {
    starts[k] = iStarts ? iStarts[k] : 0;
    ends[k] = iEnds ? iEnds[k] : 0;
  }
  CleanDomainsAndIndex();
  _domainsFromCoupling = 0;
  _nDomains = iCount;
  _domains = domains.release();
  _startIndices = starts.release();
  _endIndices = ends.release();
  _indexedCurves = _nCurves;
}

void KORFrFGeneralBlextShapeMk2::SetDomains(long iCount, KORMathInterval* iDomains, long** iStarts, long** iEnds)
{
  SetDomains(iCount, iDomains, iStarts ? *iStarts : nullptr, iEnds ? *iEnds : nullptr);
}

void KORFrFGeneralBlextShapeMk2::CleanDomainsAndIndex()
{
  delete[] _domains;
  delete[] _startIndices;
  delete[] _endIndices;
  _domains = nullptr;
  _startIndices = nullptr;
  _endIndices = nullptr;
  _indexedCurves = 0;
}

long KORFrFGeneralBlextShapeMk2::StartIndex(long iCurve) const
{
  return _startIndices && iCurve < _indexedCurves ? _startIndices[_workingDomain + iCurve * _nDomains] : 0;
}

long KORFrFGeneralBlextShapeMk2::EndIndex(long iCurve) const
{
  return _endIndices && iCurve < _indexedCurves ? _endIndices[_workingDomain + iCurve * _nDomains] : 0;
}

void KORFrFGeneralBlextShapeMk2::CheckParameter(double iW)
{
  if (!std::isfinite(iW))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iW");
}

double KORFrFGeneralBlextShapeMk2::NormalisedParameter(double iW) const
{
  const KORMathInterval* domain = GetOneDomain(_workingDomain);
  if (!domain)
    return iW;
  const double length = domain->GetHigh() - domain->GetLow();
  return length > 0.0 ? (iW - domain->GetLow()) / length : 0.0;
}

// ------------------------------------------------------------------------------------- plain answers

double KORFrFGeneralBlextShapeMk2::GetTotalLength() const { return _coupling ? _coupling->GetTotalLength() : 0.0; }
long KORFrFGeneralBlextShapeMk2::GetNumberOfSurfaces() const { return 1; }
long KORFrFGeneralBlextShapeMk2::GetNumberOfPoints() const { return _nPoints; }
void KORFrFGeneralBlextShapeMk2::EvalFirstDeriv(double, double*) const {}
void KORFrFGeneralBlextShapeMk2::EvalFirstDeriv(double, KORMathSetOfVectors*) const {}
void KORFrFGeneralBlextShapeMk2::EvalSecondDeriv(double, double*) const {}
void KORFrFGeneralBlextShapeMk2::EvalSecondDeriv(double, KORMathSetOfVectors*) const {}
unsigned char KORFrFGeneralBlextShapeMk2::IsEvalFirstDerivAvailable() const { return 0; }
unsigned char KORFrFGeneralBlextShapeMk2::IsEvalSecondDerivAvailable() const { return 0; }
unsigned char KORFrFGeneralBlextShapeMk2::GetFirstDeriv(double, double*) const { return 0; }
unsigned char KORFrFGeneralBlextShapeMk2::IsRational() const { return 0; }
void KORFrFGeneralBlextShapeMk2::EvalRational(double, double*) const {}
void KORFrFGeneralBlextShapeMk2::SetInversions(long, double*, long*) {}
long KORFrFGeneralBlextShapeMk2::GetNbInversions() const { return 0; }
void KORFrFGeneralBlextShapeMk2::GetInversions(double*, long*) const {}
void KORFrFGeneralBlextShapeMk2::RemoveInversions() {}

// --------------------------------------------------------------------------- coupling and constraints

KORFrFCoupling* KORFrFGeneralBlextShapeMk2::GetCoupling() const { return _coupling; }

void KORFrFGeneralBlextShapeMk2::SetCoupling(KORFrFCoupling* iCoupling)
{
  if (iCoupling == _coupling)
    return;
  _coupling = iCoupling;
  ResolveCoupling();
}

long KORFrFGeneralBlextShapeMk2::GetNumberOfShapeConstraints() const { return _nConstraints; }
KORFrFShapeConstraint** KORFrFGeneralBlextShapeMk2::GetShapeConstraints() const { return _constraints; }

KORFrFShapeConstraint* KORFrFGeneralBlextShapeMk2::GetShapeConstraints(long iIndex) const
{
  if (!_constraints || iIndex < 0 || iIndex >= _nConstraints)
    return nullptr;
  return _constraints[iIndex];
}

void KORFrFGeneralBlextShapeMk2::SetShapeConstraints(long iCount, KORFrFShapeConstraint** iConstraints)
{
  _nConstraints = iCount;
  _constraints = iConstraints;
  delete[] _continuity;
  _continuity = new long[2]{0, 0};
  ComputeDataDependingOnConstraints();
}

// A missing constraint counts as a position constraint.
void KORFrFGeneralBlextShapeMk2::ComputeDataDependingOnConstraints()
{
  const KORFrFShapeConstraint* first = GetShapeConstraints(0);
  const KORFrFShapeConstraint* second = _nConstraints == 2 ? GetShapeConstraints(1) : nullptr;
  _continuity[0] = first ? first->GetContinuity() : ContinuityPosition;
  _continuity[1] = _nConstraints == 2 ? (second ? second->GetContinuity() : ContinuityPosition) : 0;
  _nPoints = std::min(_nCurves, 2L) + _continuity[0] / 2 + _continuity[1] / 2;
  if (_nPoints < 2)
    ++_nPoints;
  _countG1Plus = (_continuity[0] > 2 ? 1 : 0) + (_continuity[1] > 2 ? 1 : 0);
  ResolveLaws();
}

const KORLaw* KORFrFGeneralBlextShapeMk2::DsDuLaw(long iIndex) const
{
  const KORFrFGeneralBlextConstraintMk2* blext = iIndex >= 0 && iIndex < 2 ? _blextConstraints[iIndex] : nullptr;
  return blext ? blext->GetTensionLawDsDu() : nullptr;
}

const KORLaw* KORFrFGeneralBlextShapeMk2::D2sDu2Law(long iIndex) const
{
  const KORFrFGeneralBlextConstraintMk2* blext = iIndex >= 0 && iIndex < 2 ? _blextConstraints[iIndex] : nullptr;
  return blext ? blext->GetTensionLawD2sDu2() : nullptr;
}

KORFrFCompositeCurveMk2* KORFrFGeneralBlextShapeMk2::CurveMk2(long iIndex) const
{
  return iIndex >= 0 && iIndex < _nCurves ? _curvesMk2[iIndex] : nullptr;
}

// ----------------------------------------------------------------------------------------- evaluation

// Only the imposed-points coupling refines on given curves; the others answer the plain evaluation.
void KORFrFGeneralBlextShapeMk2::CouplingParameters(double iW, KORFrFCCvParam* oParams) const
{
  if (!_coupling)
    return;
  if (_domainsFromCoupling || IsInner(iW) || !_imposedCoupling)
  {
    _coupling->EvalCouplingParameters(iW, oParams);
    return;
  }
  const bool atStart = iW <= _innerInterval[0];
  for (long j = 0; j < std::min(_nCurves, 3L); ++j)
    oParams[j].SetCrvIndex(atStart ? StartIndex(j) : EndIndex(j));
  _imposedCoupling->SubEvalCouplingParameters(iW, oParams);
}

void KORFrFGeneralBlextShapeMk2::Eval(double iW, double* oValues) const
{
  CheckParameter(iW);
  if (!oValues)
    return;
  if (_nConstraints == 2)
  {
    double tn[12] = {};
    FastEval(iW, oValues, tn, tn + 6);
    FastG2OptimumBiDir(tn, oValues);
    FastApplyG2Laws(iW, oValues);
    return;
  }
  KORFrFBlext::Scratch<KORMathPoint, FrFGenBlextMaxPoints> points(_nPoints);
  GeneralEval(iW, points.Data(), nullptr);
  for (long i = 0; i < _nPoints; ++i)
    points[i].GetCoord(oValues + 3 * i);
}

void KORFrFGeneralBlextShapeMk2::Eval(double iW, KORMathSetOfPoints* oPoints) const { Eval(iW, oPoints, nullptr); }

void KORFrFGeneralBlextShapeMk2::Eval(double iW, KORMathSetOfPoints* oPoints, KORMathDirection* oNormals) const
{
  KORFrFBlext::Scratch<KORMathPoint, FrFGenBlextMaxPoints> points(_nPoints);
  GeneralEval(iW, points.Data(), oNormals);
  if (!oPoints)
    return;
  if (oPoints->GetNumberOfPoints() != _nPoints)
    oPoints->SetNumberOfElements(_nPoints);
  for (long i = 0; i < _nPoints; ++i)
    oPoints->SetPoint(points[i], i);
}

// With no border above G0 nothing gives a normal: the normals are zero vectors then.
void KORFrFGeneralBlextShapeMk2::GeneralEval(double iW, KORMathPoint* oPoints, KORMathDirection* oNormals) const
{
  CheckParameter(iW);
  const long normalCount = std::min(_nConstraints, 2L);
  if (oNormals && _countG1Plus == 0)
    for (long i = 0; i < normalCount; ++i)
      oNormals[i] = KORMathDirection(0.0, 0.0, 0.0);
  if (_nConstraints == 2)
  {
    KORFrFBlext::Scratch<double, 3 * FrFGenBlextMaxPoints> flat(3 * _nPoints);
    double tangents[6] = {};
    double normals[6] = {};
    FastEval(iW, flat.Data(), tangents, normals);
    for (long i = 0; i < _nPoints; ++i)
      oPoints[i].SetCoord(flat.Data() + 3 * i);
    if (oNormals && _countG1Plus > 0)
      for (long i = 0; i < 2; ++i)
        oNormals[i] = KORMathDirection(normals + 3 * i);
    return;
  }
  KORFrFBlext::Scratch<KORFrFCCvParam, FrFGenBlextMaxCurves> params(_nCurves);
  CouplingParameters(iW, params.Data());
  EvalG0Points(params.Data(), oPoints);
  if (_countG1Plus == 0)
    return;
  KORFrFBlext::Scratch<KORSurface*, FrFGenBlextMaxCurves> supports(_nCurves);
  KORFrFBlext::Scratch<KORSurParam, FrFGenBlextMaxCurves> uvs(_nCurves);
  KORMathDirection pairStore[2][2];
  KORMathDirection* pairs[2] = {pairStore[0], pairStore[1]};
  double length = 0.0;
  ComputeData(iW, params.Data(), oPoints, supports.Data(), uvs.Data(), pairs, length);
  if (oNormals)
    for (long i = 0; i < normalCount; ++i)
      oNormals[i] = pairs[i][1];
  for (long i = 0; i < normalCount; ++i)
    if (_continuity[i] > 1)
      EvalG1G2Points(iW, i, pairs[i], length, i < _nCurves ? supports[i] : nullptr,
                     i < _nCurves ? uvs[i] : KORSurParam(), oPoints);
  G2OptimumBiDir(pairs, oPoints);
  for (long i = 0; i < normalCount; ++i)
    if (_continuity[i] > 3)
      ApplyG2Laws(iW, i, pairs[i], oPoints);
}

// ---------------------------------------------------------------------------------- G1 and G2 points

double KORFrFGeneralBlextShapeMk2::OrientedParameter(double iW, long iIndex) const
{
  const double t = NormalisedParameter(iW);
  const KORFrFShapeConstraint* constraint = GetShapeConstraints(iIndex);
  return constraint && constraint->GetCurveOrientation() < 0 ? 1.0 - t : t;
}

void KORFrFGeneralBlextShapeMk2::EvalG1G2Points(double iW, long iIndex, KORMathDirection* iPair, double iLength,
                                               KORSurface* iSupport, KORSurParam iUV,
                                               KORMathPoint* ioPoints) const
{
  double c = 1.0;
  if (_nConstraints > 1)
    c = FrFGenBlextLawAt(DsDuLaw(iIndex), OrientedParameter(iW, iIndex), 1.0);
  else if (_nCurves > 1)
    c = FrFGenBlextLawAt(DsDuLaw(iIndex), iW, 1.0);
  const long e = iIndex == 1 ? _nPoints - 1 : 0;
  const long s = iIndex == 1 ? -1 : 1;
  const KORMathVector& d = iPair[0];
  ioPoints[e + s] = ioPoints[e] + (iLength * c) * d;
  if (_continuity[iIndex] <= 3 || _nPoints < 3)
    return;
  const double k = EvalNormalCurvature(iSupport, iUV, &iPair[0]);
  const KORMathVector& normal = iPair[1];
  const double ratio = _h2 / _h1;
  const double scale = c * c * iLength * iLength * k;
  // The reference degree p gives the first form only above 1 (it divides by p - 1).
  if (_nCurves == 4 && (_nPoints == 3 || _p > 1))
  {
    const double big = _nPoints == 3 ? 2.0 * scale : _p * scale * ratio / static_cast<double>(_p - 1);
    ioPoints[e + 2 * s] = ioPoints[e] + 2.0 * (ioPoints[e + s] - ioPoints[e]) + big * normal;
    return;
  }
  const double big = (_nPoints - 1) * scale * ratio / static_cast<double>(_nPoints - 2);
  ioPoints[e + 2 * s] = ioPoints[e + s] + (ratio * c * iLength) * d + big * normal;
}

void KORFrFGeneralBlextShapeMk2::ApplyG2Laws(double iW, long iIndex, KORMathDirection*, KORMathPoint* ioPoints) const
{
  if (_nConstraints < 2 || _nPoints < 3)
    return;
  const double b = FrFGenBlextLawAt(D2sDu2Law(iIndex), OrientedParameter(iW, iIndex), 0.0);
  const long e = iIndex == 1 ? _nPoints - 1 : 0;
  const long s = iIndex == 1 ? -1 : 1;
  ioPoints[e + 2 * s] = ioPoints[e + 2 * s] + b * (ioPoints[e + s] - ioPoints[e]);
}

void KORFrFGeneralBlextShapeMk2::FastApplyG2Laws(double iW, double* ioPoints) const
{
  if (_nConstraints < 2 || _nPoints < 3)
    return;
  if (_continuity[0] == ContinuityCurvature)
  {
    const double b0 = FrFGenBlextLawAt(D2sDu2Law(0), OrientedParameter(iW, 0), 0.0);
    for (int k = 0; k < 3; ++k)
      ioPoints[6 + k] += b0 * (ioPoints[3 + k] - ioPoints[k]);
  }
  if (_continuity[1] == ContinuityCurvature)
  {
    const long n = _nPoints;
    const double b1 = FrFGenBlextLawAt(D2sDu2Law(1), OrientedParameter(iW, 1), 0.0);
    for (int k = 0; k < 3; ++k)
      ioPoints[3 * (n - 3) + k] += b1 * (ioPoints[3 * (n - 2) + k] - ioPoints[3 * (n - 1) + k]);
  }
}

// ------------------------------------------------------------------------------- profile and sections

KORFrFNurbsMultiForm** KORFrFGeneralBlextShapeMk2::GetProfile(double iW) const
{
  KORMathSetOfPoints points(_nPoints);
  Eval(iW, &points);
  double length = 1.0;
  for (long i = 0; i < _nPoints; ++i)
    for (long j = i + 1; j < _nPoints; ++j)
      length = std::max(length, points.GetPoint(i).DistanceTo(points.GetPoint(j)));
  auto form = std::make_unique<KORFrFNurbsMultiForm>(&points, _nPoints, 1L);
  form->ChangeParametricSpace(0.0, length);
  auto** profile = new KORFrFNurbsMultiForm*[1];
  profile[0] = form.release();
  return profile;
}

KORFrFShapeResult* KORFrFGeneralBlextShapeMk2::GetSection(const KORMathSetOfPointsND* iParameters) const
{
  std::unique_ptr<KORFrFNurbsMultiForm> collected;
  const long count = iParameters ? iParameters->GetNumberOfPoints() : 0;
  for (long i = 0; i < count; ++i)
  {
    KORFrFNurbsMultiForm** profile = GetProfile(iParameters->GetPoint(i)[0]);
    std::unique_ptr<KORFrFNurbsMultiForm> form(profile[0]);
    delete[] profile;
    if (!collected)
      collected = std::move(form);
    else
      collected->AddForms(*form);
  }
  if (!collected)
    return new KORFrFMultiFormResult();
  auto** forms = new KORFrFNurbsMultiForm*[1];
  forms[0] = collected.release();
  auto* result = new KORFrFMultiFormResult();
  result->SetNurbsMultiForm(forms, 1);
  return result;
}

KORFrFShapeResult* KORFrFGeneralBlextShapeMk2::GetSection(KORMathSetOfPointsND** iParameters)
{
  auto result = std::make_unique<KORFrFMultiFormResult>();
  for (long a = 0; iParameters && a < _nDomains; ++a)
  {
    SetWorkingDomain(a);
    std::unique_ptr<KORFrFShapeResult> section(GetSection(static_cast<const KORMathSetOfPointsND*>(iParameters[a])));
    result->Add(section.get());
  }
  return result.release();
}
