#include "KORSurFittingToNurbsSurMk2.h"

#include "KORCreateFitting.h"
#include "KORCrvFittingToNurbsCrv.h"
#include "KORCurve.h"
#include "KORError.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORLiss.h"
#include "KORMathConstants.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsCurve.h"
#include "KORNurbsSurface.h"
#include "KOROffsetSurface.h"
#include "KORProcOffsetSurface.h"
#include "KORSurLimits.h"
#include "KORSurface.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long kSurFittingDegree = 5;
// High single-arc degrees pass through the samples and swing between them: retries stop here.
constexpr long kSurFittingHighestDegree = 9;
constexpr double kSurFittingMaxSamples = 1.0e6;

struct SurFittingKernelRemover
{
  void operator()(KORFitting* iFitting) const { Remove(iFitting); }
};

struct SurFittingLissRemover
{
  void operator()(KORLiss* iSmoothing) const { Remove(iSmoothing); }
};

struct SurFittingCurveFitRemover
{
  void operator()(KORCrvFittingToNurbsCrv* iFitting) const { Remove(iFitting); }
};

void SurFittingRange(const KORSurface& iSurface, int iDirection, double& oLow, double& oHigh)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  double uL = 0, vL = 0, uH = 0, vH = 0;
  limits.GetExtremities(uL, vL, uH, vH);
  oLow = iDirection == 0 ? uL : vL;
  oHigh = iDirection == 0 ? uH : vH;
}

// The distinct values of a knot vector inside [iLow, iHigh], the bounds included.
std::vector<double> SurFittingDistinctKnots(const KORKnotVector& iKnots, double iLow, double iHigh)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  std::vector<double> distinct{iLow};
  for (long k = 0; k < iKnots.GetNumberOfKnots(); ++k)
    if (values[k] > distinct.back() + KOREpsg && values[k] < iHigh - KOREpsg)
      distinct.push_back(values[k]);
  distinct.push_back(iHigh);
  return distinct;
}

// The poles of a multi-form, one set per pole index across the forms.
std::vector<KORMathSetOfPointsND> SurFittingPoleSets(const KORFrFNurbsMultiForm& iForm)
{
  const long poles = iForm.GetNumberOfCPsByForm(), forms = iForm.GetNumberOfForms();
  std::vector<KORMathSetOfPointsND> sets(static_cast<size_t>(poles), KORMathSetOfPointsND(3, forms));
  for (long k = 0; k < poles; ++k)
    for (long f = 0; f < forms; ++f)
    {
      double xyz[3];
      iForm.GetOneControlPoint(k + 1, f + 1).GetCoord(xyz);
      sets[static_cast<size_t>(k)].AddPoint(xyz);
    }
  return sets;
}
} // namespace

long KORSurFittingToNurbsSurMk2::FitDegree(int iDirection) const
{
  // A cap below the usual degree lowers the fit's degree to it.
  const long cap = _maxDegree[iDirection];
  return cap > 0 ? std::min(kSurFittingDegree, cap) : kSurFittingDegree;
}

std::vector<double> KORSurFittingToNurbsSurMk2::SampleValues(const std::vector<double>& iKnots, long iPerSpan) const
{
  std::vector<double> samples{iKnots.front()};
  const long perSpan = std::max(1L, iPerSpan);
  for (size_t s = 1; s < iKnots.size(); ++s)
    for (long k = 1; k <= perSpan; ++k)
    {
      const bool last = s + 1 == iKnots.size() && k == perSpan;
      const double value = k == perSpan ? iKnots[s] : iKnots[s - 1] + (iKnots[s] - iKnots[s - 1]) * k / perSpan;
      if (value - samples.back() >= _minLength)
        samples.push_back(value);
      else if (last && samples.size() > 1)
        samples.back() = value;
      else if (last)
        samples.push_back(value);
    }
  return samples;
}

void KORSurFittingToNurbsSurMk2::FitOnKnots(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV)
{
  const long nU = iKnotsU.GetNumberOfControlPoints(), nV = iKnotsV.GetNumberOfControlPoints();
  const long dU = iKnotsU.GetDegree(), dV = iKnotsV.GetDegree();
  const long m = kSurFittingDegree * std::max(dU, dV);
  const long low = std::max(1L, std::min(dU, dV));
  int first = 2;
  long perSpanU = m, perSpanV = m;
  if (nU < nV)
  {
    first = 1;
    perSpanV = m * nU > 200 ? low : m;
    perSpanU = m * nV > 2000 ? std::max(1L, dV) : m;
  }
  else
  {
    perSpanU = m * nU > 2000 ? std::max(1L, dU) : m;
    perSpanV = m * nV > 200 ? low : m;
  }
  double uL = 0, uH = 0, vL = 0, vH = 0;
  SurFittingRange(*_input, 0, uL, uH);
  SurFittingRange(*_input, 1, vL, vH);
  const std::vector<double> u = SampleValues(SurFittingDistinctKnots(iKnotsU, uL, uH), perSpanU);
  const std::vector<double> v = SampleValues(SurFittingDistinctKnots(iKnotsV, vL, vH), perSpanV);
  FitGrid(first, u, v);
}

std::vector<double> KORSurFittingToNurbsSurMk2::IsoKnots(int iDirection, long& oCount)
{
  // Curves along direction iDirection at five places across it; their knots, merged.
  const double minLength = std::max(_minLength, KOREpsg);
  double low = 0, high = 0, acrossLow = 0, acrossHigh = 0;
  SurFittingRange(*_input, iDirection, low, high);
  SurFittingRange(*_input, 1 - iDirection, acrossLow, acrossHigh);
  std::vector<double> merged;
  oCount = 0;
  for (int k = 0; k <= 4; ++k)
  {
    const double across = acrossLow + (acrossHigh - acrossLow) * k / 4.0;
    const KORSurParam at = iDirection == 1 ? _input->CreateParam(across, low) : _input->CreateParam(low, across);
    KORCurve* iso = _input->ExtractIsoParametricCurve(iDirection == 1 ? KORIsoParameterU : KORIsoParameterV, at,
                                                      _factory);
    if (!iso)
      continue;
    std::vector<double> knots;
    try
    {
      std::unique_ptr<KORCrvFittingToNurbsCrv, SurFittingCurveFitRemover> fitting(
        CreateCrvFittingToNurbsCrv(_factory, *iso, _tolerance, 0, ADVANCED));
      fitting->ImposeSameParametrization(nullptr);
      fitting->Set3DCurveCreation();
      fitting->SetInternalMinLength(_minLength);
      if (_maxDegree[iDirection] > 0)
        fitting->SetMaxDegree(_maxDegree[iDirection]);
      if (_maxSegments[iDirection] > 0)
        fitting->SetMaxArcs(_maxSegments[iDirection]);
      fitting->Run();
      KORNurbsCurve* curve = fitting->GetNurbsCurve();
      if (curve)
      {
        const KORKnotVector* vector = curve->GetKnotVector();
        const double* values = nullptr;
        vector->GetKnots(values);
        const double first = values[0], last = values[vector->GetNumberOfKnots() - 1];
        for (long i = 0; i < vector->GetNumberOfKnots(); ++i)
          knots.push_back(last > first ? low + (values[i] - first) / (last - first) * (high - low) : low);
        // An exact fit may hand back the iso curve itself: removed once, below.
        if (static_cast<KORCurve*>(curve) != iso)
          _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
      }
    }
    catch (const KORError&)
    {
      knots.clear();
    }
    _factory->Remove(iso, KORITOVContainer::KORRemoveObjectOnly);
    oCount += static_cast<long>(knots.size());
    if (merged.empty())
    {
      merged = knots;
      continue;
    }
    for (size_t i = 1; i + 1 < knots.size(); ++i)
    {
      const auto above = std::upper_bound(merged.begin(), merged.end(), knots[i]);
      if (above == merged.begin() || above == merged.end())
        continue;
      if (knots[i] - *(above - 1) > minLength && *above - knots[i] > minLength)
        merged.insert(above, knots[i]);
    }
  }
  if (merged.size() < 2)
  {
    // No curve could be fitted: even spans.
    merged.clear();
    for (int k = 0; k <= 4; ++k)
      merged.push_back(low + (high - low) * k / 4.0);
  }
  std::vector<double> kept{low};
  for (const double knot : merged)
    if (knot - kept.back() >= minLength && high - knot >= minLength)
      kept.push_back(knot);
  kept.push_back(high);
  return kept;
}

void KORSurFittingToNurbsSurMk2::FitAnonymous()
{
  long countV = 0, countU = 0;
  const std::vector<double> knotsV = IsoKnots(1, countV);
  const std::vector<double> knotsU = IsoKnots(0, countU);
  constexpr long kPerSpan = 25;
  FitGrid(countV < countU ? 1 : 2, SampleValues(knotsU, kPerSpan), SampleValues(knotsV, kPerSpan));
}

void KORSurFittingToNurbsSurMk2::FitSweptGrid(bool iCircular)
{
  KORIsoParameter iso = iCircular ? _support->IsCircular() : _support->IsLinear();
  const int c = iso == KORIsoParameterV ? 2 : 1;
  const int dense = c - 1;  // 0: U, 1: V
  double low = 0, high = 0, otherLow = 0, otherHigh = 0;
  SurFittingRange(*_input, dense, low, high);
  SurFittingRange(*_input, 1 - dense, otherLow, otherHigh);
  const KORKnotVector* knots = dense == 0 ? _input->GetKnotVectorU() : _input->GetKnotVectorV();
  std::vector<double> spans;
  if (knots)
    spans = SurFittingDistinctKnots(*knots, low, high);
  else
    for (int k = 0; k <= 8; ++k)
      spans.push_back(low + (high - low) * k / 8.0);
  const std::vector<double> denseSamples = SampleValues(spans, iCircular ? 25 : 10);
  const long otherCount = iCircular ? 12 : 2;
  std::vector<double> otherSamples;
  for (long k = 0; k < otherCount; ++k)
    otherSamples.push_back(otherLow + (otherHigh - otherLow) * k / (otherCount - 1));
  if (dense == 0)
    FitGrid(c, denseSamples, otherSamples);
  else
    FitGrid(c, otherSamples, denseSamples);
}

KORSurFittingToNurbsSurMk2::Pass KORSurFittingToNurbsSurMk2::FitFormsOnce(std::vector<KORMathSetOfPointsND>& ioForms,
                                                                          const std::vector<double>& iParams,
                                                                          long iDegree, long iArcs, double iTolerance)
{
  const long forms = static_cast<long>(ioForms.size());
  const long count = ioForms.front().GetNumberOfPoints();
  std::vector<double> params(iParams);
  long degree = std::max(1L, std::min(iDegree, count - 1));
  Pass pass;
  if (_useSmoothing && iArcs <= 0)
  {
    double tolerance = iTolerance;
    std::unique_ptr<KORLiss, SurFittingLissRemover> smoothing(
      CreateLiss(_factory, &ioForms.front(), tolerance, ADVANCED));
    long mode = 0;
    for (long k = 1; k < forms; ++k)
      smoothing->AddForm(&ioForms[static_cast<size_t>(k)], mode);
    smoothing->SetDegree(degree);
    smoothing->SetImposedParametrization(params.data());
    smoothing->Run();
    pass.form.reset(smoothing->GetMultiForm());
    pass.deviation = smoothing->GetMaxDeviation();
    return pass;
  }
  std::unique_ptr<KORFitting, SurFittingKernelRemover> fitting(CreateFitting(nullptr, iTolerance, ADVANCED));
  fitting->SetDimension(3);
  fitting->SetNumberOfFormsAndPoints(forms, count, 0);
  for (long k = 0; k < forms; ++k)
    fitting->SetFormPoints(k + 1, &ioForms[static_cast<size_t>(k)], 0);
  fitting->SetDegree(degree);
  fitting->SetParameters(params.data());
  if (iArcs > 0)
  {
    // Exactly iArcs arcs: inner knots at evenly spread samples, one least-squares solve.
    std::vector<long> at, continuity;
    for (long a = 1; a < std::min(iArcs, count - 1); ++a)
    {
      const long index = 1 + (a * (count - 1) + iArcs / 2) / iArcs;
      if (index > 1 && index < count && (at.empty() || index > at.back()))
      {
        at.push_back(index);
        continuity.push_back(degree - 1);
      }
    }
    if (!at.empty())
      fitting->SetImposedKnots(static_cast<long>(at.size()), at.data(), continuity.data());
    fitting->SetSinglePass();
  }
  fitting->Run();
  pass.form.reset(fitting->GetResult());
  pass.deviation = fitting->GetMaxDeviation();
  return pass;
}

KORSurFittingToNurbsSurMk2::Pass KORSurFittingToNurbsSurMk2::FitForms(std::vector<KORMathSetOfPointsND>& ioForms,
                                                                      const std::vector<double>& iParams,
                                                                      int iDirection, double iTolerance)
{
  // Each retry hands its own degree and arc count to the fitter: arcs from 1 up to the cap (when
  // there is one), and for each, degrees from the fit degree up to the degree cap. The first fit
  // within the tolerance wins, else the closest one.
  // More arcs or a higher degree than the samples carry bring nothing: the counts stop there.
  const long samples = ioForms.front().GetNumberOfPoints();
  const long firstDegree = std::min(FitDegree(iDirection), std::max(1L, samples - 1));
  const long lastDegree =
    std::max(firstDegree, std::min({_maxDegree[iDirection], samples - 1, kSurFittingHighestDegree}));
  const long arcCap = std::min(_maxSegments[iDirection], std::max(1L, samples - 1));
  Pass best;
  for (long arcs = arcCap > 0 ? 1 : 0; arcs <= arcCap; ++arcs)
    for (long degree = firstDegree; degree <= lastDegree; ++degree)
    {
      Pass pass;
      try
      {
        pass = FitFormsOnce(ioForms, iParams, degree, arcs, iTolerance);
      }
      catch (const KORError&)
      {
        continue;
      }
      if (!best.form || pass.deviation < best.deviation)
        best = std::move(pass);
      if (best.deviation < iTolerance)
        return best;
    }
  if (!best.form)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  return best;
}

void KORSurFittingToNurbsSurMk2::FitGrid(int iFirst, const std::vector<double>& iU, const std::vector<double>& iV)
{
  if (iU.size() < 2 || iV.size() < 2)
    KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
  if (static_cast<double>(iU.size()) * static_cast<double>(iV.size()) > kSurFittingMaxSamples)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  const int along = iFirst == 1 ? 1 : 0;  // direction the first curves run in
  const std::vector<double>& alongParams = along == 1 ? iV : iU;
  const std::vector<double>& acrossParams = along == 1 ? iU : iV;
  const double half = 0.5 * _tolerance;

  std::vector<KORMathSetOfPointsND> sets(acrossParams.size(), KORMathSetOfPointsND(3, static_cast<long>(alongParams.size())));
  for (size_t i = 0; i < acrossParams.size(); ++i)
    for (const double t : alongParams)
    {
      const double u = along == 1 ? acrossParams[i] : t, v = along == 1 ? t : acrossParams[i];
      double xyz[3];
      _input->EvalPoint(_input->CreateParam(u, v)).GetCoord(xyz);
      if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2]))
        KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
      sets[i].AddPoint(xyz);
    }
  const Pass first = FitForms(sets, alongParams, along, half);
  std::vector<KORMathSetOfPointsND> poleSets = SurFittingPoleSets(*first.form);
  const Pass second = FitForms(poleSets, acrossParams, 1 - along, half);
  _deviation = first.deviation + second.deviation;

  const KORKnotVector& alongKnots = *first.form->GetKnotVector();
  const KORKnotVector& acrossKnots = *second.form->GetKnotVector();
  const long alongPoles = alongKnots.GetNumberOfControlPoints(), acrossPoles = acrossKnots.GetNumberOfControlPoints();
  const long countU = along == 1 ? acrossPoles : alongPoles, countV = along == 1 ? alongPoles : acrossPoles;
  KORMathGridOfPoints net(countU, countV);
  for (long a = 0; a < acrossPoles; ++a)
    for (long k = 0; k < alongPoles; ++k)
    {
      const KORMathPoint pole = second.form->GetOneControlPoint(a + 1, k + 1);
      double xyz[3];
      pole.GetCoord(xyz);
      if (!std::isfinite(xyz[0]) || !std::isfinite(xyz[1]) || !std::isfinite(xyz[2]))
        KORFrFRaise(0x20010, __FILE__, __LINE__, "KORSurFittingToNurbsSur");
      if (along == 1)
        net.SetPoint(pole, a, k);
      else
        net.SetPoint(pole, k, a);
    }
  const KORKnotVector& knotsU = along == 1 ? acrossKnots : alongKnots;
  const KORKnotVector& knotsV = along == 1 ? alongKnots : acrossKnots;
  KORNurbsSurface* surface = _factory->CreateNurbsSurface(knotsU, knotsV, 0, net, nullptr, KORParameterizationAsGiven);
  SetResult(surface);
  _resultMine = true;
  RestoreInputLimits();
}
