#include "KORFrFIntersectionCoupling.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFCouplingMapping.h"
#include "KORFrFCouplingMappingIso.h"
#include "KORFrFCreateMovingFrame.h"
#include "KORFrFIntersectionCcvSur.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORLaw.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMathPlane.h"
#include "KORPlane.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
constexpr const char* KORIntersectionCouplingName = "KORFrFIntersectionCoupling";

void KORIntersectionCouplingCheckX(double iX)
{
  if (!std::isfinite(iX))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "x");
}

bool KORIntersectionCouplingSameBits(double iA, double iB)
{
  return std::bit_cast<std::uint64_t>(iA) == std::bit_cast<std::uint64_t>(iB);
}
} // namespace

KORFrFIntersectionCoupling::KORFrFIntersectionCoupling(KORGeoFactory* iFactory,
                                                       KORListPtrKORFrFCompositeCurve* iGuides,
                                                       KORFrFMovingFrame* iFrame, unsigned char iOwnsGuides)
  : _factory(iFactory)
{
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORGeoFactory");
  if (!iGuides)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORFrFCompositeCurve");
  if (iGuides->Size() < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  for (KORFrFCompositeCurve* guide : *iGuides)
  {
    if (!guide)
      KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORFrFCompositeCurve");
    if (guide->GetNumberOfCurves() < 1)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "nbCCVs");
  }
  // A failed construction releases what it made and leaves the guides to the caller.
  try
  {
    Build(iGuides, iFrame);
  }
  catch (...)
  {
    Release();
    throw;
  }
  _ownsGuides = iOwnsGuides;
}

void KORFrFIntersectionCoupling::Build(KORListPtrKORFrFCompositeCurve* iGuides, KORFrFMovingFrame* iFrame)
{
  _guides.Append(*iGuides);
  const long count = _guides.Size();
  SetCouplingType(KORIntersectionCoupling);
  const KORMathInterval domain(0.0, 1.0);
  SetDomain(&domain);
  ResetOrientations(count);
  _frame = iFrame;
  if (!_frame)
  {
    _frame = CreateOrthoMovingFrame(_guides[1]);
    if (!_frame)
      KORFrFRaise(0x20002, __FILE__, __LINE__, KORIntersectionCouplingName);
    _ownsFrame = 1;
  }
  const std::unique_ptr<KORMathPlane> section(_frame->GetSectionPlane(0.0));
  if (!section)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORIntersectionCouplingName);
  _plane = _factory->CreatePlane(*section);
  if (!_plane)
    KORFrFRaise(0x20002, __FILE__, __LINE__, KORIntersectionCouplingName);
  _origin = section->GetOrigin();
  _planeParameter = 0.0;
  _previous.resize(count);
  _previousKnown.assign(count, 0);
  _found.assign(count, 0);
  _startArcs.assign(count, 0);
  _keptCuts.resize(count);
  // Every evaluation cuts its guides again (CutGuide): nothing is run here.
  for (long i = 0; i < count; ++i)
  {
    _intersectors.push_back(std::make_unique<KORFrFIntersectionCcvSur>(_factory, _guides[i + 1], _plane, ADVANCED));
    _intersectors.back()->SetMaxLimits();
  }
}

KORFrFIntersectionCoupling::~KORFrFIntersectionCoupling() { Release(); }

void KORFrFIntersectionCoupling::Release()
{
  ClearMappedWay();
  // The intersectors refer to the plane and the guides: they go first.
  _intersectors.clear();
  if (_plane)
    _factory->Remove(_plane, KORITOVContainer::KORRemoveObjectOnly);
  _plane = nullptr;
  if (_ownsGuides)
  {
    for (KORFrFCompositeCurve* guide : _guides)
    {
      KORFrFCompositeCurve* owned = guide;
      Remove(owned);
    }
  }
  _guides.RemoveAll();
  if (_ownsFrame)
    Remove(_frame);
  _frame = nullptr;
}

void KORFrFIntersectionCoupling::GetType(KORCouplingType& oType) const { oType = KORIntersectionCoupling; }

const KORMathInterval* KORFrFIntersectionCoupling::GetCouplingDomain() const { return GetDomain(); }

long KORFrFIntersectionCoupling::GetNumberOfCurve() const { return _guides.Size(); }

const KORFrFCompositeCurve* KORFrFIntersectionCoupling::GetOneCompositeCurve(long iIndex) const
{
  return iIndex >= 0 && iIndex < _guides.Size() ? _guides[static_cast<int>(iIndex) + 1] : nullptr;
}

unsigned char KORFrFIntersectionCoupling::IsCrossingFound(long iIndex) const
{
  return iIndex >= 0 && iIndex < static_cast<long>(_found.size()) ? _found[iIndex] : 0;
}

void KORFrFIntersectionCoupling::CheckIndex(long iIndex) const
{
  if (iIndex < 0 || iIndex >= _guides.Size())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
}

void KORFrFIntersectionCoupling::ForgetPrevious() const { _previousKnown.assign(_previousKnown.size(), 0); }

// ---- Placing the plane ----

void KORFrFIntersectionCoupling::PlacePlane(const KORMathAxis& iAxis) const
{
  _origin = iAxis.GetOrigin();
  _plane->SetAxis(KORMathPlane(iAxis.GetOrigin(), iAxis.GetFirstDirection(), iAxis.GetSecondDirection()));
  iAxis.GetOrigin().GetCoord(_placedAxis);
  iAxis.GetFirstDirection().GetCoord(_placedAxis + 3);
  iAxis.GetSecondDirection().GetCoord(_placedAxis + 6);
  _placedAxisKnown = true;
}

void KORFrFIntersectionCoupling::SetCouplingPlane(double iX) const
{
  // Within a run the frame's definition does not change: a plane placed at these very bits in the same
  // working domain of the frame stays (the bi-rail asks once per rail at one parameter).
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(iX);
  const long working = _frame->GetWorkingDomain();
  if (_runScopes > 0 && _placedInRun && _placedBits == bits && _placedDomain == working)
    return;
  // The mapped way needs only the frame's normal there: the plane itself is placed when a guide is cut.
  _planePending = 1;
  _planeParameter = iX;
  _frameNormalKnown = 0;
  _placedInRun = _runScopes > 0;
  _placedBits = bits;
  _placedDomain = working;
}

void KORFrFIntersectionCoupling::SetCouplingPlane(const KORFrFCCvParam& iMaster) const
{
  _placedInRun = false;
  KORMathAxis axis;
  _frame->GetAxisSystem(iMaster, axis);
  PlacePlane(axis);
  _planePending = 0;
  // The frame parameter of a master point is not known here: the mapped way does not serve it.
  _planeParameter = std::numeric_limits<double>::quiet_NaN();
  _frameNormalKnown = 0;
}

void KORFrFIntersectionCoupling::PlacePendingPlane() const
{
  if (!_planePending)
    return;
  KORMathAxis axis;
  _frame->GetAxisSystem(_planeParameter, axis);
  PlacePlane(axis);
  _planePending = 0;
}

unsigned char KORFrFIntersectionCoupling::UsePreviousPoint(double iX) const
{
  const unsigned char near = std::fabs(iX - _lastParameter) < 0.5 * _workingLength ? 1 : 0;
  _lastParameter = iX;
  return near;
}

// ---- The core evaluation ----

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(unsigned char iUsePrevious, long iIndex,
                                                                 KORFrFCCvParam* oParam) const
{
  CheckIndex(iIndex);
  if (!oParam)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORFrFCCvParam");
  if (IsMappedWayReady() && std::isfinite(_planeParameter) && EvalMapped(iIndex, oParam))
  {
    _found[iIndex] = 1;
    return 1;
  }
  return EvalDirect(iUsePrevious, iIndex, oParam);
}

unsigned char KORFrFIntersectionCoupling::EvalDirect(unsigned char iUsePrevious, long iIndex,
                                                     KORFrFCCvParam* oParam) const
{
  const bool fromOrigin = !(_previousKnown[iIndex] && iUsePrevious);
  KORFrFCCvParam crossing;
  if (!fromOrigin || !KeptCrossing(iIndex, crossing))
  {
    KORFrFIntersectionCcvSur& intersector = CutGuide(iIndex);
    // A guide that misses the plane leaves nothing behind to seed the next search.
    if (intersector.GetNumberOfPoints() < 1)
    {
      _previousKnown[iIndex] = 0;
      return 0;
    }
    const unsigned char found = fromOrigin ? intersector.GetNearestPoint(_origin, crossing)
                                           : intersector.GetNearestPoint(_previous[iIndex], crossing);
    if (!found)
    {
      _previousKnown[iIndex] = 0;
      return 0;
    }
    if (fromOrigin)
      KeepCrossing(iIndex, crossing);
  }
  if (_memorization)
    _previousKnown[iIndex] = 1;
  _previous[iIndex] = crossing;
  // The caller's global parameter stays as it was.
  oParam->SetCrvIndex(crossing.GetCrvIndex());
  oParam->SetCrvParam(crossing.GetCrvParam());
  _found[iIndex] = 1;
  return 1;
}

bool KORFrFIntersectionCoupling::KeptCrossing(long iIndex, KORFrFCCvParam& oCrossing) const
{
  if (_cutReuse <= 0)
    return false;
  PlacePendingPlane();
  if (!_placedAxisKnown)
    return false;
  for (const KeptCut& kept : _keptCuts[static_cast<std::size_t>(iIndex)].cuts)
    if (IsKeptCutOfPlane(kept, iIndex))
    {
      oCrossing = kept.crossing;
      return true;
    }
  return false;
}

// Whether the kept cut was made by a plane of the axis in place within guide i's limits of now.
bool KORFrFIntersectionCoupling::IsKeptCutOfPlane(const KeptCut& iKept, long iIndex) const
{
  if (!iKept.known)
    return false;
  for (int k = 0; k < 9; ++k)
    if (!KORIntersectionCouplingSameBits(iKept.axis[k], _placedAxis[k]))
      return false;
  const std::vector<KORCrvLimits>& limits = _intersectors[static_cast<std::size_t>(iIndex)]->GetOperatorLimits();
  if (limits.size() != iKept.limits.size())
    return false;
  for (std::size_t k = 0; k < limits.size(); ++k)
  {
    const KORCrvLimits& a = limits[k];
    const KORCrvLimits& b = iKept.limits[k];
    if (a.IsEmpty() != b.IsEmpty())
      return false;
    if (!a.IsEmpty() && (a.GetReference() != b.GetReference() || a.GetLowArcNumber() != b.GetLowArcNumber() ||
                         a.GetHighArcNumber() != b.GetHighArcNumber() ||
                         !KORIntersectionCouplingSameBits(a.GetLowLocalParam(), b.GetLowLocalParam()) ||
                         !KORIntersectionCouplingSameBits(a.GetHighLocalParam(), b.GetHighLocalParam())))
      return false;
  }
  return true;
}

void KORFrFIntersectionCoupling::KeepCrossing(long iIndex, const KORFrFCCvParam& iCrossing) const
{
  if (_cutReuse <= 0 || !_placedAxisKnown)
    return;
  KeptCuts& kept = _keptCuts[static_cast<std::size_t>(iIndex)];
  KeptCut& cut = kept.cuts[kept.next];
  kept.next = (kept.next + 1) % KeptCutsPerGuide;
  std::copy(_placedAxis, _placedAxis + 9, cut.axis);
  cut.limits = _intersectors[static_cast<std::size_t>(iIndex)]->GetOperatorLimits();
  cut.crossing = iCrossing;
  cut.known = true;
}

void KORFrFIntersectionCoupling::CloseCutReuse()
{
  if (_cutReuse > 0 && --_cutReuse == 0)
    for (KeptCuts& kept : _keptCuts)
      for (KeptCut& cut : kept.cuts)
        cut.known = false;
}

KORFrFIntersectionCcvSur& KORFrFIntersectionCoupling::CutGuide(long iIndex) const
{
  PlacePendingPlane();
  KORFrFIntersectionCcvSur& intersector = *_intersectors[iIndex];
  intersector.SetSurface(_plane);
  intersector.Run();
  intersector.BeginningPoint();
  _found[iIndex] = 0;
  return intersector;
}

// ---- Operations of the coupling ----

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(const KORFrFCCvParam& iMaster,
                                                                 KORFrFCCvParam* oParams) const
{
  if (!oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORFrFCCvParam");
  SetCouplingPlane(iMaster);
  unsigned char all = 1;
  for (long i = 0; i < _guides.Size(); ++i)
    all &= EvalCouplingParameters(static_cast<unsigned char>(1), i, oParams + i);
  return all;
}

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(const KORFrFCCvParam& iMaster, long iIndex,
                                                                 KORFrFCCvParam& oParam) const
{
  CheckIndex(iIndex);
  SetCouplingPlane(iMaster);
  return EvalCouplingParameters(static_cast<unsigned char>(0), iIndex, &oParam);
}

void KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const
{
  KORIntersectionCouplingCheckX(iX);
  if (!oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORFrFCCvParam");
  SetCouplingPlane(iX);
  const unsigned char usePrevious = UsePreviousPoint(iX);
  for (long i = 0; i < _guides.Size(); ++i)
    EvalCouplingParameters(usePrevious, i, oParams + i);
}

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, long iIndex, long& oArc,
                                                                 KORCrvParam& oParam) const
{
  KORIntersectionCouplingCheckX(iX);
  CheckIndex(iIndex);
  SetCouplingPlane(iX);
  const unsigned char usePrevious = UsePreviousPoint(iX);
  KORFrFCCvParam crossing;
  if (!EvalCouplingParameters(usePrevious, iIndex, &crossing))
    return 0;
  oArc = crossing.GetCrvIndex();
  oParam = crossing.GetCrvParam();
  return 1;
}

void KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const
{
  KORIntersectionCouplingCheckX(iX);
  if (!oArcs || !oParams)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, oArcs ? "KORCrvParam" : "long");
  SetCouplingPlane(iX);
  const unsigned char usePrevious = UsePreviousPoint(iX);
  for (long i = 0; i < _guides.Size(); ++i)
  {
    KORFrFCCvParam crossing;
    if (!EvalCouplingParameters(usePrevious, i, &crossing))
    {
      // No arc -1 exists: the guide's entry says it was not found.
      oArcs[i] = -1;
      continue;
    }
    oArcs[i] = crossing.GetCrvIndex();
    oParams[i] = crossing.GetCrvParam();
  }
}

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam,
                                                                 KORMathPoint* iPoint) const
{
  KORIntersectionCouplingCheckX(iX);
  CheckIndex(iIndex);
  if (!iPoint)
  {
    long arc = 0;
    KORCrvParam param;
    if (!EvalCouplingParameters(iX, iIndex, arc, param))
      return 0;
    oParam.SetCrvIndex(arc);
    oParam.SetCrvParam(param);
    return 1;
  }
  if (iX != _lastParameter || !std::isfinite(_planeParameter) || _planeParameter != iX)
  {
    SetCouplingPlane(iX);
    _lastParameter = iX;
  }
  KORFrFIntersectionCcvSur& intersector = CutGuide(iIndex);
  if (intersector.GetNumberOfPoints() < 1)
    return 0;
  KORFrFCCvParam crossing;
  if (!intersector.GetNearestPoint(*iPoint, crossing))
    return 0;
  _previous[iIndex] = crossing;
  oParam.SetCrvIndex(crossing.GetCrvIndex());
  oParam.SetCrvParam(crossing.GetCrvParam());
  _found[iIndex] = 1;
  return 1;
}

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam,
                                                                 KORMathVector* oD1, KORMathVector* oD2) const
{
  KORIntersectionCouplingCheckX(iX);
  CheckIndex(iIndex);
  if (!EvalCouplingParameters(iX, iIndex, oParam, static_cast<KORMathPoint*>(nullptr)))
    return 0;
  if (!oD1)
    return 1;
  return EvalDerivatives(iX, iIndex, 1, &oParam, oD1, oD2);
}

unsigned char KORFrFIntersectionCoupling::EvalCouplingParameters(double iX, KORFrFCCvParam* oParams,
                                                                 KORMathVector* oD1, KORMathVector* oD2) const
{
  EvalCouplingParameters(iX, oParams);
  for (long i = 0; i < _guides.Size(); ++i)
  {
    if (!_found[i])
      return 0;
  }
  if (!oD1)
    return 1;
  return EvalDerivatives(iX, 0, _guides.Size(), oParams, oD1, oD2);
}

unsigned char KORFrFIntersectionCoupling::InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                                                    double& oX) const
{
  CheckIndex(iIndex);
  if (!iParam)
    KORFrFRaise(0x20003, __FILE__, __LINE__, KORIntersectionCouplingName, "KORCrvParam");
  const KORFrFCompositeCurve* guide = _guides[static_cast<int>(iIndex) + 1];
  if (iArc < 0 || iArc >= guide->GetNumberOfCurves())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iArc");
  KORMathPoint point;
  guide->EvalPoint(KORFrFCCvParam(iArc, *iParam, 0.0), &point);
  long status = 0;
  const double x = _frame->Project(_factory, point, status);
  if (!status)
    return 0;
  oX = x;
  return 1;
}

void KORFrFIntersectionCoupling::SetPreviousPointMemorization(unsigned char iMemorize)
{
  if (_memorization && !iMemorize)
    ForgetPrevious();
  _memorization = iMemorize;
}
