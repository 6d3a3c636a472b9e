#include "KORFrFCouplingBranchKey.h"

#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFMovingFrame.h"
#include "KORMathAxis.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"

#include <bit>

void KORFrFCouplingBranchKey::Push(double iValue) { _bits.push_back(std::bit_cast<std::uint64_t>(iValue)); }

void KORFrFCouplingBranchKey::Push(const void* iPointer)
{
  _bits.push_back(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(iPointer)));
}

void KORFrFCouplingBranchKey::Push(long iValue) { _bits.push_back(static_cast<std::uint64_t>(iValue)); }

void KORFrFCouplingBranchKey::Read(KORFrFMovingFrame& iFrame, const KORListPtrKORFrFCompositeCurve& iGuides,
                                   const long* iFirst, const long* iLast)
{
  _bits.clear();
  Push(static_cast<const void*>(&iFrame));
  const long working = iFrame.GetWorkingDomain();
  Push(working);
  const KORMathInterval* domain = iFrame.GetOneDomain(working);
  const double t0 = domain ? domain->GetLow() : 0.0;
  Push(t0);
  Push(domain ? domain->GetHigh() : 1.0);
  KORMathAxis axis;
  iFrame.GetAxisSystem(t0, axis);
  const auto& origin = axis.GetOrigin();
  const auto& first = axis.GetFirstDirection();
  const auto& second = axis.GetSecondDirection();
  for (const double value : {origin.GetX(), origin.GetY(), origin.GetZ(), first.GetX(), first.GetY(), first.GetZ(),
                             second.GetX(), second.GetY(), second.GetZ()})
    Push(value);
  const long count = iGuides.Size();
  for (long i = 0; i < count; ++i)
  {
    const KORFrFCompositeCurve* guide = iGuides[static_cast<int>(i) + 1];
    Push(static_cast<const void*>(guide));
    Push(iFirst[i]);
    Push(iLast[i]);
    const long arcs = guide->GetNumberOfCurves();
    Push(arcs);
    for (long k = 0; k < arcs; ++k)
    {
      Push(static_cast<const void*>(guide->GetOneCurve(k)));
      Push(guide->GetOneCrvOrientation(k));
      const KORCrvLimits limits = guide->GetOneCrvLimits(k);
      KORCrvParam low;
      KORCrvParam high;
      limits.GetExtremities(low, high);
      const double a = low.GetParam();
      const double b = high.GetParam();
      Push(a);
      Push(b);
      KORMathPoint middle;
      guide->EvalPoint(KORFrFCCvParam(k, KORCrvParam(0.5 * (a + b), low), 0.0), &middle);
      Push(middle.GetX());
      Push(middle.GetY());
      Push(middle.GetZ());
    }
  }
}
