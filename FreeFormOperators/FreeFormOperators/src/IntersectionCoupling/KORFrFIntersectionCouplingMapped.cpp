#include "KORFrFIntersectionCoupling.h"

#include "KORCouplingArcPoint.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCouplingMapping.h"
#include "KORFrFCouplingMappingIso.h"
#include "KORFrFIntersectionCcvSur.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLaw.h"
#include "KORMathConstants.h"
#include "KORMathImplicitSystemXY.h"
#include "KORMathInterval.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORNewtonInBracket.h"
#include "KORSplineLaw.h"
#include "KORTOVOutput.h"
#include "TangentExtraction/KORFrFTangentExtractionSupport.h"

#include <cmath>
#include <vector>

namespace
{
constexpr const char* KORActiveMappingName = "KORFrFIntersectionCoupling-ActiveMapping";

// Refines s on [s - 0.01, s + 0.01] when the function changes sign there; s stays otherwise.
double KORCouplingRefine(const KORMathFunctionX& iFunction, double iS)
{
  const double a = iS - 0.01;
  const double b = iS + 0.01;
  double root = iS;
  const KORMathDiagnostic code =
    iFunction.SolveNewtonInBracket(KORMathInterval(a, b), iFunction.Eval(a), iFunction.Eval(b), 0, root);
  return code == 0 ? root : iS;
}

// g and g' at iS through the plane function's own evaluation: the type is known, so no virtual call.
void KORCouplingValueAndSlope(const KORFrFCouplingMappingIso& iFunction, double iS, double& oG, double& oSlope)
{
  iFunction.KORFrFCouplingMappingIso::Eval(iS, KORMathFunctionX::OptionValue | KORMathFunctionX::OptionFirstDeriv,
                                           &oG, &oSlope, nullptr);
}

// One Newton step from the traced branch's guess, so that the first, narrow bracket already holds the
// root; a step longer than the refining window (or none) leaves the guess as it is.
double KORCouplingNewtonStep(const KORFrFCouplingMappingIso& iFunction, double iS)
{
  double g = 0.0;
  double slope = 0.0;
  KORCouplingValueAndSlope(iFunction, iS, g, slope);
  const double step = slope != 0.0 ? g / slope : 0.0;
  return std::isfinite(step) && std::fabs(step) <= 0.01 ? iS - step : iS;
}

// The function's SolveNewtonInBracket with the bracketed search's steps calling the plane function
// directly (one search per crossing evaluated); an unbracketed start takes the function's own way.
KORMathDiagnostic KORCouplingSolveInBracket(const KORFrFCouplingMappingIso& iFunction, const KORMathInterval& iDomain,
                                            double iLowValue, double iHighValue, double& ioRoot)
{
  const auto valueAndSlope = [&iFunction](double iX, double& oF, double& oSlope)
  { KORCouplingValueAndSlope(iFunction, iX, oF, oSlope); };
  if (KORSolveNewtonInBracket(valueAndSlope, iDomain, iLowValue, iHighValue, 0, ioRoot))
    return 0;
  return iFunction.SolveNewtonInBracket(iDomain, iLowValue, iHighValue, 0, ioRoot);
}
} // namespace

void KORFrFIntersectionCoupling::SetWorkingDomain(long* iFirst, long* iLast)
{
  if (!iFirst || !iLast)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFrFIntersectionCoupling", "long");
  const long count = _guides.Size();
  for (long i = 0; i < count; ++i)
  {
    if (iFirst[i] < 0 || iFirst[i] > iLast[i] || iLast[i] >= _guides[static_cast<int>(i) + 1]->GetNumberOfCurves())
      KORFrFRaise(0x20008, __FILE__, __LINE__, "WorkingDomain");
  }
  // The frame's working domain has just been set: its planes are placed again.
  _placedInRun = false;
  for (long i = 0; i < count; ++i)
  {
    _intersectors[i]->SetWorkingDomain(iFirst[i], iLast[i]);
    _intersectors[i]->SetMaxLimits();
    _previousKnown[i] = 0;
    _startArcs[i] = iFirst[i];
  }
  _lastParameter = -1.0;
  const KORMathInterval* domain = _frame->GetOneDomain(_frame->GetWorkingDomain());
  _workingLength = domain ? domain->GetHigh() - domain->GetLow() : 1.0;
  // A branch traced for another domain is never used on this one.
  if (!_memorization)
  {
    SetActiveMapping(0);
    return;
  }
  if (_runScopes <= 0)
  {
    SetActiveMapping(1);
    return;
  }
  _readKey.Read(*_frame, _guides, iFirst, iLast);
  if (!_branchKey.IsEmpty() && _readKey == _branchKey)
  {
    ReuseBranches();
    return;
  }
  SetActiveMapping(1);
  if (!_mappedReady)
    return;
  _branchKey.Swap(_readKey);
  _startCrossings = _previous;
  _startFound = _found;
}

void KORFrFIntersectionCoupling::CloseRunScope()
{
  _placedInRun = false;
  if (_runScopes > 0 && --_runScopes == 0)
    _branchKey.Clear();
}

void KORFrFIntersectionCoupling::ReuseBranches()
{
  const long count = _guides.Size();
  for (long i = 0; i < count; ++i)
    _intersectors[i]->ActiveCCVLimits(_startArcs[i]);
  const KORMathInterval* domain = _frame->GetOneDomain(_frame->GetWorkingDomain());
  const double t0 = domain ? domain->GetLow() : 0.0;
  SetCouplingPlane(t0);
  _lastParameter = t0;
  _previous = _startCrossings;
  _found = _startFound;
  _mappedReady = 1;
  ForgetPrevious();
  _mappedRequested = 1;
}

void KORFrFIntersectionCoupling::ClearMappedWay()
{
  _branchKey.Clear();
  _mappedReady = 0;
  _frameNormalKnown = 0;
  _mappings.clear();
  _laws.clear();
  _lawEquations.clear();
  _lawLow.clear();
  _lawHigh.clear();
  _arcFunctions.clear();
  _arcRanges.clear();
}

void KORFrFIntersectionCoupling::SetActiveMapping(unsigned char iOn)
{
  _branchKey.Clear();
  _mappedReady = 0;
  _mappedRequested = 0;
  if (!iOn)
    return;
  ClearMappedWay();
  const long count = _guides.Size();
  _mappings.resize(count);
  _laws.resize(count);
  _lawEquations.assign(count, nullptr);
  _lawLow.assign(count, 0.0);
  _lawHigh.assign(count, 0.0);
  _arcFunctions.resize(count);
  _arcRanges.assign(count, 0.0);
  try
  {
    for (long i = 0; i < count; ++i)
      BuildBranch(i);
    _mappedReady = 1;
  }
  catch (const KORError&)
  {
    // The direct way serves the domain.
    ClearMappedWay();
  }
  ForgetPrevious();
  _mappedRequested = iOn;
}

void KORFrFIntersectionCoupling::BuildBranch(long iIndex)
{
  KORFrFCompositeCurve* guide = _guides[static_cast<int>(iIndex) + 1];
  const long arc = _startArcs[iIndex];
  _mappings[iIndex] = std::make_unique<KORFrFCouplingMapping>(_frame, guide, arc);
  const KORFrFCouplingMapping& mapping = *_mappings[iIndex];
  const KORMathInterval* domain = _frame->GetOneDomain(_frame->GetWorkingDomain());
  const double t0 = domain ? domain->GetLow() : 0.0;
  _intersectors[iIndex]->ActiveCCVLimits(arc);

  // The crossing at the domain's start, on the start arc.
  long crossingArc = -1;
  KORCrvParam crossing;
  if (!EvalCouplingParameters(t0, iIndex, crossingArc, crossing) || crossingArc != arc)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORActiveMappingName);
  const std::unique_ptr<KORFrFCouplingMappingIso> iso(mapping.GetIso(t0));
  const double s0 = KORCouplingRefine(*iso, KORCouplingArcOffset(guide, arc, crossing.GetParam()));

  // The branch f(t, s) = 0 from (t0, s0) towards growing t.
  double ft = 0.0;
  double fs = 0.0;
  mapping.Eval(t0, s0, KORMathFunctionXY::OptionFirstDeriv, nullptr, &ft, &fs, nullptr, nullptr, nullptr);
  const double norm = std::hypot(ft, fs);
  if (!(norm > 0.0) || !std::isfinite(norm))
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORActiveMappingName);
  const double sign = ft * fs > 0.0 ? -1.0 : 1.0;
  const double direction[2] = {std::fabs(fs) / norm, sign * std::fabs(ft) / norm};
  const double start[2] = {t0, s0};
  const double mins[2] = {t0, -0.01};
  const double maxs[2] = {t0 + _workingLength, KORCouplingArcRange(guide, arc) + 0.01};
  const KORMathIntervalND box(2, mins, maxs);
  KORMathImplicitSystemXY system(&mapping);
  KORMathSetOfPointsND traced(2);
  system.Solve(box, start, direction, traced);

  // The law needs growing t: a branch that turns back in t ends where it turns.
  std::vector<double> ts;
  std::vector<double> ss;
  for (long k = 0; k < traced.GetNumberOfPoints(); ++k)
  {
    const double* point = traced.GetPoint(k);
    if (!ts.empty() && point[0] <= ts.back() + KOREpsg * (1.0 + std::fabs(point[0])))
      break;
    ts.push_back(point[0]);
    ss.push_back(point[1]);
  }
  if (ts.size() < 2)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORActiveMappingName);
  KORSplineLaw* law = _factory->CreateSplineLaw(static_cast<long>(ts.size()), ts.data(), ss.data());
  if (!law)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORActiveMappingName);
  _laws[iIndex] = KORFrFHoldLaw(_factory, law);
  law->OpenEquation();
  const KORMathFunctionX* equation = nullptr;
  law->GetGlobalEquation(equation);
  _lawEquations[iIndex] = equation;
  _lawLow[iIndex] = ts.front();
  _lawHigh[iIndex] = ts.back();
  const double origin[3] = {0.0, 0.0, 0.0};
  _arcFunctions[iIndex] = std::make_unique<KORFrFCouplingMappingIso>(origin, origin, 1, guide, arc);
  _arcRanges[iIndex] = KORCouplingArcRange(guide, arc);
}

unsigned char KORFrFIntersectionCoupling::FrameNormalOfPlane() const
{
  if (!_frameNormalKnown)
    _frameNormalKnown = _frame->EvalNormal(_planeParameter, _framePoint, _frameNormal, nullptr, nullptr, nullptr, nullptr)
                          ? 1
                          : 0;
  return _frameNormalKnown;
}

unsigned char KORFrFIntersectionCoupling::EvalMapped(long iIndex, KORFrFCCvParam* oParam) const
{
  const double t = _planeParameter;
  const double slack = KORSqrtEpsg * (1.0 + std::fabs(t));
  // Beyond the traced branch the law would only extrapolate: the direct way answers there.
  if (t < _lawLow[iIndex] - slack || t > _lawHigh[iIndex] + slack)
    return 0;
  if (!FrameNormalOfPlane())
    return 0;
  const double* p = _framePoint;
  const double* n = _frameNormal;
  const long arc = _startArcs[iIndex];
  const KORFrFCouplingMappingIso g(p, n, *_arcFunctions[iIndex]);
  const double traced = _lawEquations[iIndex] ? _lawEquations[iIndex]->Eval(t) : _laws[iIndex]->Eval(t);
  const double s = KORCouplingNewtonStep(g, traced);

  // A bracket around the guess, widened fourfold each round.
  double h = _workingLength * 0.00001;
  double a = s - h;
  double fa = g.Eval(a);
  double b = s + 2.0 * h;
  double fb = 0.0;
  long rounds = 0;
  while (rounds < 20)
  {
    ++rounds;
    b = s + 2.0 * h;
    fb = g.Eval(b);
    if (fa * fb < KOREpsg)
      break;
    h *= 4.0;
    a = s - h;
    fa = g.Eval(a);
    if (fa * fb < KOREpsg)
      break;
  }
  if (rounds > 15)
    KORTOVOutput::_std_out << " Sweep::Probleme de Coupling  t = " << t << " w0ini " << s << "\n";
  double root = a + h;
  const KORMathDiagnostic code = KORCouplingSolveInBracket(g, KORMathInterval(a, b), fa, fb, root);

  // A root that is not a crossing of the start arc is no answer.
  const double normal = std::sqrt(KORCouplingDot(n, n));
  const double resolution = _factory->GetResolution();
  if (code != 0 || !std::isfinite(root) || root < -0.01 || root > _arcRanges[iIndex] + 0.01 ||
      std::fabs(g.Eval(root)) > resolution * normal)
    return 0;
  const KORFrFCCvParam crossing = g.ParamAt(root);
  oParam->SetCrvIndex(arc);
  oParam->SetCrvParam(crossing.GetCrvParam());
  return 1;
}
