#include "KORSegmentationLoopMk2.h"

#include "KORSegmentationDeviation.h"
#include "KORSegmentationMk2.h"

#include "KORConvertCrvToNurbsCrv.h"
#include "KORCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORNurbsCurve.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
constexpr long SegFirstTrial = 3;

// The next trial from the deviation ratio e of a trial of iArcs arcs, with the counts known too small
// (ioSmall) and sufficient (ioEnough), 0 while unknown.
long SegNextTrial(double iRatio, long iArcs, long& ioSmall, long& ioEnough)
{
  const double cap = static_cast<double>(KORSegmentationLoopMk2::MaxArcs) + 1.0;
  long next = 0;
  if (iRatio > 1.0)
  {
    if (ioSmall == 0 || ioSmall < iArcs)
      ioSmall = iArcs;
    next = static_cast<long>(std::min(std::floor(iRatio * static_cast<double>(iArcs)) + 1.0, cap));
    if (ioEnough != 0 && next >= ioEnough)
      next = ioEnough - (ioEnough - iArcs) / 2;
  }
  else
  {
    if (ioEnough == 0 || ioEnough > iArcs)
      ioEnough = iArcs;
    next = std::max(static_cast<long>(std::floor(iRatio * static_cast<double>(iArcs))), 1L);
    if (ioSmall != 0 && ioSmall >= next)
      next = (iArcs - ioSmall) / 2 + ioSmall;
  }
  return std::clamp(next, 1L, KORSegmentationLoopMk2::MaxArcs);
}
} // namespace

KORSegmentationLoopMk2::KORSegmentationLoopMk2(KORGeoFactory* iFactory, KORCurve* iCurve, double& iTolerance,
                                               long& iNbImposed, KORCrvParam* iImposed)
  : _factory(iFactory), _curve(iCurve), _tolerance(iTolerance), _nbImposed(iNbImposed), _imposed(iImposed)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORGeoFactory");
  if (!iCurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  CheckTolerance();
  if (iNbImposed < 0 || (iNbImposed > 0 && !iImposed))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORCrvParam");
  AddCurve(iCurve);
  _curves.Append(_nurbs.front());
}

KORSegmentationLoopMk2::KORSegmentationLoopMk2(KORGeoFactory* iFactory, KORListPtrKORCurve& iCurves,
                                               double& iTolerance, long& iNbImposed, KORCrvParam* iImposed)
  : _factory(iFactory), _tolerance(iTolerance), _nbImposed(iNbImposed), _imposed(iImposed)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORGeoFactory");
  if (iCurves.Size() == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  for (int i = 1; i <= iCurves.Size(); ++i)
    if (!iCurves[i])
      KORFrFRaise(0x20003, __FILE__, __LINE__, "KORSegmentation", "KORCurve");
  CheckTolerance();
  for (int i = 1; i <= iCurves.Size(); ++i)
    AddCurve(iCurves[i]);
  _curves.Append(iCurves);
}

void KORSegmentationLoopMk2::CheckTolerance() const
{
  if (!(_tolerance > 0.0) || !std::isfinite(_tolerance))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Tolerance");
}

void KORSegmentationLoopMk2::AddCurve(KORCurve* iCurve)
{
  if (dynamic_cast<KORNurbsCurve*>(iCurve))
  {
    _nurbs.push_back(iCurve);
    return;
  }
  KORConvertCrvToNurbsCrv* conversion = CreateConvertCrvToNurbsCrv(_factory, *iCurve, BASIC);
  KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
  Remove(conversion);
  if (!nurbs)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _nurbs.push_back(nurbs);
}

void KORSegmentationLoopMk2::Discard(std::vector<KORNurbsCurve*>& ioCurves) const
{
  for (KORNurbsCurve* curve : ioCurves)
    if (curve)
      _factory->Remove(curve, KORITOVContainer::KORRemoveObjectOnly);
  ioCurves.clear();
}

KORSegmentationLoopMk2::~KORSegmentationLoopMk2() = default;

double KORSegmentationLoopMk2::Deviation(KORNurbsCurve** iResults)
{
  if (_inputDeviations.size() != _nurbs.size())
  {
    _inputDeviations.clear();
    _inputForms.clear();
    for (KORCurve* input : _nurbs)
    {
      _inputForms.push_back(std::make_unique<KORFrFNurbsMultiForm>(input, nullptr));
      _inputDeviations.push_back(std::make_unique<KORSegmentationDeviation>(*_inputForms.back()));
    }
  }
  double largest = 0.0;
  for (size_t i = 0; i < _nurbs.size(); ++i)
  {
    KORFrFNurbsMultiForm result(iResults[i], nullptr);
    largest = std::max(largest, _inputDeviations[i]->To(_factory, result, _footSearch));
  }
  return largest;
}

void KORSegmentationLoopMk2::Run()
{
  Discard(_result);
  _trials.clear();
  _inputDeviations.clear();
  _inputForms.clear();
  _maxDistance = 0.0;
  _nbArcs = 0;
  std::vector<KORNurbsCurve*> best, current;
  double bestDeviation = HUGE_VAL;
  long bestArcs = 0;
  bool bestWithin = false;
  long arcs = SegFirstTrial, small = 0, enough = 0;
  try
  {
    // One operator for every trial: each Run starts again from the input's forms, which it keeps with
    // their lengths, so only the count changes between trials.
    std::unique_ptr<KORSegmentationMk2> segmentation =
      _curve ? std::make_unique<KORSegmentationMk2>(_factory, _nurbs.front(), arcs, _nbImposed, _imposed)
             : std::make_unique<KORSegmentationMk2>(_factory, _curves, arcs);
    // The earlier path throughout, cuts included, for the side-by-side tests.
    if (_footSearch == SegFootSearch::BoundedConverged)
      segmentation->SetFootSearch(_footSearch);
    for (long trial = 0; trial < MaxTrials; ++trial)
    {
      segmentation->SetNbArcs(arcs);
      segmentation->Run();
      KORNurbsCurve** results = segmentation->GetResult();
      current.assign(results, results + _nurbs.size());
      const double deviation = Deviation(current.data());
      if (!std::isfinite(deviation))
        KORFrFRaise(0x2000c, __FILE__, __LINE__);
      _trials.push_back({arcs, deviation});
      const bool within = deviation <= _tolerance;
      // The fewest arcs within the tolerance, else the smallest deviation.
      if (within ? (!bestWithin || arcs < bestArcs) : (!bestWithin && deviation < bestDeviation))
      {
        Discard(best);
        best.swap(current);
        bestDeviation = deviation;
        bestArcs = arcs;
        bestWithin = within;
      }
      Discard(current);
      const long next = SegNextTrial(std::sqrt(std::fabs(deviation / _tolerance)), arcs, small, enough);
      const bool goOn = !within || (deviation < 0.5 * _tolerance && small + 1 < enough);
      if (!goOn || next == arcs)
        break;
      arcs = next;
    }
  }
  catch (...)
  {
    Discard(current);
    Discard(best);
    throw;
  }
  _result.swap(best);
  _maxDistance = bestDeviation;
  _nbArcs = bestArcs;
}

KORNurbsCurve** KORSegmentationLoopMk2::GetResult()
{
  return _result.empty() ? nullptr : _result.data();
}

double KORSegmentationLoopMk2::GetMaxDistance(long&)
{
  return _maxDistance;
}
