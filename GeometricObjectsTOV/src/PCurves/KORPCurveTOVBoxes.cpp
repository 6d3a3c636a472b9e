#include "KORPCurveTOV.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurveEquationsManager.h"
#include "Curves/KORCurveSampling.h"
#include "KORMathBox.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathInterval.h"
#include "KORPCurveArcs.h"
#include "KORPCurveEquationsManager.h"
#include "KORSurface.h"
#include "KORWriteUneSeuleFois.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

// Boxes of the p-curves in the parameter plane and in space, and the caches kept over an
// extrapolation.

namespace
{
// The ranges of an arc's u and v over the local interval between iLow and iHigh.
void RangesOf(const KORPCurveTOV& iCurve, long iArc, double iLow, double iHigh, KORMathInterval& oU,
              KORMathInterval& oV)
{
  const KORMathFunctionX* u = nullptr;
  const KORMathFunctionX* v = nullptr;
  iCurve.GetEquationUV(iArc, u, v);
  const KORMathInterval domain(std::min(iLow, iHigh), std::max(iLow, iHigh));
  oU = u->ComputeOptimalImage(domain);
  oV = v->ComputeOptimalImage(domain);
}

KORSurLimits LimitsOf(const KORSurface& iSupport, double iUMin, double iVMin, double iUMax, double iVMax)
{
  KORSurParam low;
  KORSurParam high;
  iSupport.CreateParam(iUMin, iVMin, low);
  iSupport.CreateParam(iUMax, iVMax, high);
  return KORSurLimits(low, high, KORNoVerification);
}
} // namespace

long KORPCurveTOV::BoxIndex(long iArc) const { return KORPCurveRealArc(GetKnotVector(), iArc) + GetIndexOffset(); }

// --- Parameter plane ---------------------------------------------------------------------------

void KORPCurveTOV::ComputeBoxUV(long iArc, double iLow, double iHigh, const KORSurLimits& iSupportMax,
                                KORSurLimits& oBox) const
{
  const KORSurface& support = Support("KORPCurveTOV::ComputeBoxUV");
  KORMathInterval u;
  KORMathInterval v;
  RangesOf(*this, iArc, iLow, iHigh, u, v);
  double uMin = u.GetLow() - std::fabs(u.GetLow()) * KOREpsg;
  double uMax = u.GetHigh() + std::fabs(u.GetHigh()) * KOREpsg;
  double vMin = v.GetLow() - std::fabs(v.GetLow()) * KOREpsg;
  double vMax = v.GetHigh() + std::fabs(v.GetHigh()) * KOREpsg;
  double supportUMin = 0.0;
  double supportVMin = 0.0;
  double supportUMax = 0.0;
  double supportVMax = 0.0;
  iSupportMax.GetExtremities(supportUMin, supportVMin, supportUMax, supportVMax);
  if (support.IsClosedU())
  {
    uMin = std::max(uMin, supportUMin);
    uMax = std::min(uMax, supportUMax);
  }
  if (support.IsClosedV())
  {
    vMin = std::max(vMin, supportVMin);
    vMax = std::min(vMax, supportVMax);
  }
  oBox = LimitsOf(support, uMin, vMin, uMax, vMax);
}

void KORPCurveTOV::ComputeBoxesUV() const
{
  KORSurLimits supportMax;
  Support("KORPCurveTOV::ComputeBoxesUV").GetMaxLimits(supportMax);
  const long count = GetNumberOfComponent();
  const long offset = GetIndexOffset();
  auto boxes = std::make_unique<KORSurLimits[]>(static_cast<std::size_t>(count + 1));
  EquationLock lock(*this);
  for (long arc = 1 - offset; arc <= count - offset; ++arc)
  {
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    ComputeBoxUV(arc, arcLimits.GetLowLocalParam(), arcLimits.GetHighLocalParam(), supportMax, boxes[arc + offset]);
  }

  // The arcs of the current limits (beyond the first period on a periodic curve), the end arcs cut.
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  for (long arc = start.GetArcNumber(); arc <= end.GetArcNumber(); ++arc)
  {
    const long real = KORPCurveRealArc(GetKnotVector(), arc);
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(real, arcLimits);
    double low = arcLimits.GetLowLocalParam();
    double high = arcLimits.GetHighLocalParam();
    bool cut = false;
    if (arc == start.GetArcNumber() && start.GetLocalParam() > low)
    {
      low = start.GetLocalParam();
      cut = true;
    }
    if (arc == end.GetArcNumber() && end.GetLocalParam() != high)
    {
      high = end.GetLocalParam();
      cut = true;
    }
    if (!cut)
    {
      boxes[0].AddInside(boxes[real + offset]);
      continue;
    }
    KORSurLimits piece;
    ComputeBoxUV(real, low, high, supportMax, piece);
    boxes[0].AddInside(piece);
  }
  delete[] _boxesUV;
  _boxesUV = boxes.release();
}

void KORPCurveTOV::GetBoundingBoxUV(KORSurLimits& oBox) const
{
  if (!_boxesUV)
    ComputeBoxesUV();
  oBox = _boxesUV[0];
}

void KORPCurveTOV::GetBoundingBoxUV(const KORCrvLimits& iLimits, KORSurLimits& oBox) const
{
  oBox.SetToEmpty();
  if (iLimits.IsEmpty())
    return;
  if (!_boxesUV)
    ComputeBoxesUV();
  KORCrvLimits current;
  GetLimits(current);
  if (iLimits == current)
  {
    oBox = _boxesUV[0];
    return;
  }
  KORSurLimits supportMax;
  Support("KORPCurveTOV::GetBoundingBoxUV").GetMaxLimits(supportMax);
  const long count = GetNumberOfComponent();
  const long firstArc = iLimits.GetLowArcNumber();
  const long lastArc = iLimits.GetHighArcNumber();
  std::optional<EquationLock> lock;
  for (long arc = firstArc; arc <= lastArc; ++arc)
  {
    const long real = KORPCurveRealArc(GetKnotVector(), arc);
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(real, arcLimits);
    double low = 0.0;
    double high = 0.0;
    const bool wholeArc = KORCurveSampling::ArcPiece(iLimits, arc, arcLimits, low, high);
    const long index = BoxIndex(arc);
    if (wholeArc && index >= 1 && index <= count)
    {
      oBox.AddInside(_boxesUV[index]);
      continue;
    }
    if (low > high)
      continue;
    if (!lock)
      lock.emplace(*this);
    KORSurLimits piece;
    ComputeBoxUV(real, low, high, supportMax, piece);
    oBox.AddInside(piece);
  }
}

void KORPCurveTOV::GetInternalMaxBoundingBoxUV(long iArc, KORSurLimits& oBox) const
{
  const long offset = GetIndexOffset();
  CheckArcNumberBetween(iArc + offset, 1, static_cast<int>(GetNumberOfComponent()));
  if (!_boxesUV)
    ComputeBoxesUV();
  oBox = _boxesUV[iArc + offset];
}

void KORPCurveTOV::GetInternalBoundingBoxUV(long iArc, KORSurLimits& oBox) const
{
  KORCrvParam start;
  KORCrvParam end;
  GetStartLimit(start);
  GetEndLimit(end);
  if (iArc < start.GetArcNumber() || iArc > end.GetArcNumber())
    return;
  KORSurLimits arcBox;
  GetInternalMaxBoundingBoxUV(KORPCurveRealArc(GetKnotVector(), iArc), arcBox);
  oBox.SetToIntersection(arcBox, _boxesUV[0]);
}

KORSurLimits KORPCurveTOV::GetBoundingBoxUV() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurLimits KORPCurveTOV::GetBoundingBoxUV( ) . "
                               "Remplacer par void KORPCurveTOV::GetBoundingBoxUV(KORSurLimits &oUVBox) .");
  KORSurLimits box;
  GetBoundingBoxUV(box);
  return box;
}

KORSurLimits KORPCurveTOV::GetBoundingBoxUV(const KORCrvLimits& iLimits) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurLimits KORPCurveTOV::GetBoundingBoxUV(... ) . "
                               "Remplacer par void KORPCurveTOV::GetBoundingBoxUV(...) .");
  KORSurLimits box;
  GetBoundingBoxUV(iLimits, box);
  return box;
}

KORSurLimits KORPCurveTOV::GetInternalBoundingBoxUV(long iArc) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurLimits KORPCurveTOV::GetInternalBoundingBoxUV(... ) . "
                               "Remplacer par void KORPCurveTOV::GetInternalBoundingBoxUV(...) .");
  KORSurLimits box;
  GetInternalBoundingBoxUV(iArc, box);
  return box;
}

// --- Space -------------------------------------------------------------------------------------

void KORPCurveTOV::ComputeBox(long iArc, double iLow, double iHigh, KORMathBox& oBox) const
{
  const KORSurface& support = Support("KORPCurveTOV::ComputeBox");
  KORMathInterval u;
  KORMathInterval v;
  RangesOf(*this, iArc, iLow, iHigh, u, v);
  support.GetBox(LimitsOf(support, u.GetLow(), v.GetLow(), u.GetHigh(), v.GetHigh()), oBox);
  oBox.Inflate(GetResolution());
}

// --- Extrapolation -----------------------------------------------------------------------------

void KORPCurveTOV::UpdateUVDataForExtrapol(long iOldArcCount, long iArcsAddedBefore)
{
  if (_equationsUV)
  {
    std::unique_ptr<KORPCurveEquationsManager> old(_equationsUV);
    const long oldMaxCount = old->GetMaxCount();
    const long oldOffset = old->GetOffsetIndex();
    _equationsUV = new KORPCurveEquationsManager(*this, *old);
    old.reset();
    _equationsUV->ExtrapolGlobalEquations(*this, oldMaxCount, oldOffset);
  }
  if (!_boxesUV)
    return;

  const long count = GetNumberOfComponent();
  auto boxes = std::make_unique<KORSurLimits[]>(static_cast<std::size_t>(count + 1));
  boxes[0] = _boxesUV[0];
  for (long i = 1; i <= iOldArcCount && iArcsAddedBefore + i <= count; ++i)
    boxes[iArcsAddedBefore + i] = _boxesUV[i];
  delete[] _boxesUV;
  _boxesUV = boxes.release();

  KORSurLimits supportMax;
  Support("KORPCurveTOV::UpdateUVDataForExtrapol").GetMaxLimits(supportMax);
  const long added = count - iOldArcCount;
  const long offset = GetIndexOffset();
  const long firstNew = iArcsAddedBefore ? 1 - offset : count - offset - added + 1;
  EquationLock lock(*this);
  for (long arc = firstNew; arc < firstNew + added; ++arc)
  {
    KORCrvLimits arcLimits;
    GetInternalMaxLimits(arc, arcLimits);
    ComputeBoxUV(arc, arcLimits.GetLowLocalParam(), arcLimits.GetHighLocalParam(), supportMax, _boxesUV[arc + offset]);
  }
}

void KORPCurveTOV::UpdateDataForExtrapol(long iOldArcCount, long iArcsAddedBefore)
{
  UpdateUVDataForExtrapol(iOldArcCount, iArcsAddedBefore);
  KORCurveTOV::UpdateDataForExtrapol(iOldArcCount, iArcsAddedBefore);
}

void KORPCurveTOV::ShiftFunctionsForExtrapol(KORCurveEquationsManager& ioManager, long iArcsAddedBefore) const
{
  if (iArcsAddedBefore <= 0)
    return;
  KORMathFunctionX** wrappers = ioManager.Functions();
  const long size = ioManager.GetFunctionsSize();
  const long shift = 2 * iArcsAddedBefore;
  for (long i = size - 1; i >= 0; --i)
    wrappers[i] = i >= shift ? wrappers[i - shift] : nullptr;
}
