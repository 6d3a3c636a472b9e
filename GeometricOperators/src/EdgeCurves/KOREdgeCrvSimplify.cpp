#include "KOREdgeCrvSimplify.h"

#include "EdgeCurves/KOREdgeCurveDebug.h"
#include "Frame/KORCurveKinds.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KOREdgeCurve.h"
#include "KORGeoFactory.h"
#include "KORGetEnv.h"
#include "KORMapX.h"
#include "KORMathPoint.h"
#include "KORMergedCurve.h"
#include "KORPCurve.h"
#include "KORPointOnEdgeCurve.h"
#include "KORTrace.h"
#include "KORTryConfusionCrvCrv.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{
// The trace "ECSimplDump". A line is written when the trace is on and its level is at most the
// number its environment variable gives (any other value lets every level through).
class SimplifyTrace
{
public:
  SimplifyTrace()
    : _trace("ECSimplDump", "Dump de KOREdgeCrvSimplify", KORGetEnv("ECSimplDump") ? 1 : 0, "STDOUT", 1024),
      _deepest(DeepestLevel(KORGetEnv("ECSimplDump")))
  {
  }

  bool Shows(int iLevel) const { return _trace.IsActive() && iLevel <= _deepest; }

  void Print(int iLevel, const char* iFormat, ...) const __attribute__((format(printf, 3, 4)))
  {
    if (!Shows(iLevel))
      return;
    char line[1024];
    va_list arguments;
    va_start(arguments, iFormat);
    std::vsnprintf(line, sizeof(line), iFormat, arguments);
    va_end(arguments);
    _trace.TraPrint("%s", line);
  }

private:
  static int DeepestLevel(const char* iValue)
  {
    const int level = iValue ? std::atoi(iValue) : 0;
    return level > 0 ? level : 1 << 30;
  }

  KORTrace _trace;
  int _deepest;
};

const SimplifyTrace& Trace()
{
  static const SimplifyTrace trace;
  return trace;
}

// Both exist from the library's load to its unload.
const SimplifyTrace& kSimplifyTraceAtLoad = Trace();
const bool kEdgeCurveDebugAtLoad = KOREdgeCurveDebug();

// Ranks of the edge-curve kinds, the most specific highest.
constexpr int kIntersectionRank = 3;
constexpr int kSimulatedRank = 2;
constexpr int kMergedRank = 1;

int RankOf(const KOREdgeCurve* iEdgeCurve)
{
  if (iEdgeCurve->IsAKindOf("KORIntCurve"))
    return kIntersectionRank;
  if (iEdgeCurve->IsAKindOf("KORSimCurve"))
    return kSimulatedRank;
  if (iEdgeCurve->IsAKindOf("KORMergedCurve"))
    return kMergedRank;
  return 0;
}

const char* LabelOf(int iRank)
{
  static constexpr const char* kLabels[] = {"(EC)", "(MC)", "(SC)", "(IC)"};
  return kLabels[iRank];
}

int TraceTag(const KORITOVObject* iObject) { return iObject ? static_cast<int>(iObject->GetPersistentTag()) : 0; }

} // namespace

KOREdgeCrvSimplify::KOREdgeCrvSimplify(KORGeoFactory* iFactory) : KORTOVOperator(iFactory)
{
  Trace().Print(2, "--->KOREdgeCrvSimplify : constructor\n");
}

KOREdgeCrvSimplify::~KOREdgeCrvSimplify() { Trace().Print(2, "<---KOREdgeCrvSimplify : destructor\n"); }

void KOREdgeCrvSimplify::AddMergedCurve(KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                                        KORPointOnEdgeCurve* iEnd)
{
  Trace().Print(3, "KOREdgeCrvSimplify::AddMergedCurve(EC(%d), StartPOEC(%d), EndPOEC(%d))\n", TraceTag(iEdgeCurve),
                TraceTag(iStart), TraceTag(iEnd));
  _entries.push_back({iEdgeCurve, iStart, iEnd});
}

void KOREdgeCrvSimplify::SetEntries(KORPCurve* iPCurve1, KORSurface* iSurface1, KORPCurve* iPCurve2,
                                    KORSurface* iSurface2)
{
  Trace().Print(3, "KOREdgeCrvSimplify::SetEntries(PC(%d), PC(%d))\n", TraceTag(iPCurve1), TraceTag(iPCurve2));
  _pCurve1 = iPCurve1;
  _surface1 = iSurface1;
  _pCurve2 = iPCurve2;
  _surface2 = iSurface2;
}

int KOREdgeCrvSimplify::Run()
{
  Trace().Print(3, "--->KOREdgeCrvSimplify::Run\n");
  _index1 = 0;
  _index2 = 0;
  _best = nullptr;
  _bestRank = -1;
  _bestEntry = 0;
  _result = nullptr;
  _created = false;
  for (long entry = 1; entry <= static_cast<long>(_entries.size()); ++entry)
  {
    const KOREdgeCurve* edgeCurve = _entries[entry - 1].edgeCurve;
    if (!edgeCurve)
      continue;
    Trace().Print(4, "Recherche des PCrvs sur EC(%d)\n", TraceTag(edgeCurve));
    if (SearchTree(edgeCurve, entry, 1) == kIntersectionRank)
      break;
  }
  int found = 1;
  if (_index1 == 0 || _index2 == 0)
  {
    Trace().Print(1, "Les deux PCurves n'ont pas ete trouvees dans les EC.\n");
    found = 0;
  }
  else if (_best)
  {
    // Both p-curves are limited by the entry of the curve kept.
    _result = const_cast<KOREdgeCurve*>(_best);
    _index1 = _bestEntry;
    _index2 = _bestEntry;
  }
  Trace().Print(3, "<---KOREdgeCrvSimplify::Run\n");
  return found;
}

int KOREdgeCrvSimplify::SearchTree(const KOREdgeCurve* iEdgeCurve, long iEntry, int iDepth)
{
  int bestBelow = 0;
  bool found1 = false, found2 = false;
  for (const KORCurve* curve = iEdgeCurve->Next(nullptr); curve; curve = iEdgeCurve->Next(curve))
  {
    if (const KOREdgeCurve* nested = KORAsEdgeCurve(curve))
    {
      Trace().Print(iDepth, "%*s%s%d\n", 2 * iDepth, "", LabelOf(RankOf(nested)), TraceTag(nested));
      const int rank = SearchTree(nested, iEntry, iDepth + 1);
      if (rank == kIntersectionRank)
        return kIntersectionRank;
      bestBelow = std::max(bestBelow, rank);
      continue;
    }
    MarkFound(curve, iEntry, found1, found2);
    Trace().Print(iDepth, "%*s(PC)%d%s%s\n", 2 * iDepth, "", TraceTag(curve), curve == _pCurve1 ? "(trouve PC1)" : "",
                  curve == _pCurve2 ? "(trouve PC2)" : "");
  }
  if (!found1 || !found2)
    return bestBelow;
  Compete(iEdgeCurve, iEntry);
  return std::max(bestBelow, _bestRank);
}

// Once both p-curves were found in one entry, that entry stays theirs.
void KOREdgeCrvSimplify::MarkFound(const KORCurve* iCurve, long iEntry, bool& ioFound1, bool& ioFound2)
{
  const bool settled = _index1 != 0 && _index1 == _index2;
  if (iCurve == _pCurve1)
  {
    ioFound1 = true;
    if (!settled)
      _index1 = iEntry;
  }
  if (iCurve == _pCurve2)
  {
    ioFound2 = true;
    if (!settled)
      _index2 = iEntry;
  }
}

void KOREdgeCrvSimplify::Compete(const KOREdgeCurve* iEdgeCurve, long iEntry)
{
  const int rank = RankOf(iEdgeCurve);
  if (rank <= _bestRank)
    return;
  _best = iEdgeCurve;
  _bestRank = rank;
  _bestEntry = iEntry;
  Trace().Print(4, "Une EC convient : %d\n", TraceTag(iEdgeCurve));
}

const KOREdgeCrvSimplify::Entry* KOREdgeCrvSimplify::FirstOtherWith(long iEntry, const KORCurve* iCurve,
                                                                    KORPointOnEdgeCurve* Entry::*iPoint) const
{
  for (long other = 1; other <= static_cast<long>(_entries.size()); ++other)
  {
    const Entry& entry = _entries[other - 1];
    if (other != iEntry && entry.*iPoint && entry.edgeCurve && entry.edgeCurve->IsContaining(iCurve))
      return &entry;
  }
  return nullptr;
}

bool KOREdgeCrvSimplify::LimitsIn(long iEntry, const KORCurve* iCurve, KORCrvParam& oStart, KORCrvParam& oEnd) const
{
  if (iEntry < 1 || iEntry > static_cast<long>(_entries.size()))
    return false;
  const Entry& entry = _entries[iEntry - 1];
  const Entry* lender = entry.start ? nullptr : FirstOtherWith(iEntry, iCurve, &Entry::start);
  const KORPointOnEdgeCurve* start = entry.start ? entry.start : (lender ? lender->start : nullptr);
  const KORPointOnEdgeCurve* end = entry.end ? entry.end : (lender ? lender->end : nullptr);
  if (!end)
  {
    const Entry* other = FirstOtherWith(iEntry, iCurve, &Entry::end);
    end = other ? other->end : nullptr;
  }
  if (start)
    start->GetParamOn(iCurve, oStart);
  if (end)
    end->GetParamOn(iCurve, oEnd);
  return start && end;
}

KOREdgeCurve* KOREdgeCrvSimplify::GetResult(short* oOrientation, short* oCreated)
{
  if (oOrientation)
    *oOrientation = 0;
  if (oCreated)
    *oCreated = 0;
  if (_index1 == 0 || _index2 == 0)
  {
    Trace().Print(1, "KOREdgeCrvSimplify::GetResult : Run pas appele ?\n");
    return nullptr;
  }
  if (!_result)
    _result = CreateResult();
  if (oCreated)
    *oCreated = _created ? 1 : 0;
  if (!_result)
    return nullptr;
  if (oOrientation)
    *oOrientation = OrientationOfFirstPCurve();
  if (KOREdgeCurveDebug())
    _result->CheckGeometry(nullptr, nullptr, 0.0, nullptr);
  return _result;
}

KOREdgeCurve* KOREdgeCrvSimplify::CreateResult()
{
  KORCrvParam start1, end1, start2, end2;
  if (!LimitsIn(_index1, _pCurve1, start1, end1) || !LimitsIn(_index2, _pCurve2, start2, end2))
    return nullptr;
  const KORCrvLimits limits1(start1, end1, KORVerifyOrder);
  const KORCrvLimits limits2(start2, end2, KORVerifyOrder);
  KOREdgeCurve* created = _index1 == _index2 ? MergeByMapping(limits1, limits2) : nullptr;
  if (!created)
    created = MergeBySearch(limits1, limits2);
  _created = created != nullptr;
  return created;
}

// The exact mapping between the p-curves that the entry's edge curve holds, cut to their limits.
KOREdgeCurve* KOREdgeCrvSimplify::MergeByMapping(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  const std::unique_ptr<KORMapX> mapping(_entries[_index1 - 1].edgeCurve->GetMapX(_pCurve1, _pCurve2));
  if (!mapping)
    return nullptr;
  mapping->SetLimits(_pCurve1, iLimits1);
  mapping->SetLimits(_pCurve2, iLimits2);
  const KORMapX* mappings[1] = {mapping.get()};
  KOREdgeCurve* merged = GetFactory()->CreateMergedCurve(1, mappings, mapping->GetMaxGap());
  Trace().Print(3, "KOREdgeCrvSimplify::GetResult : Creation d'une MergedCurve %d avec un Mapping exact\n",
                TraceTag(merged));
  return merged;
}

// The p-curves' confusion at the resolution; ends of the confusion away from the limits asked for are
// only reported on the trace.
KOREdgeCurve* KOREdgeCrvSimplify::MergeBySearch(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2)
{
  Trace().Print(3, "KOREdgeCrvSimplify::GetResult : Creation d'une MergedCurve avec KORTryConfusionCrvCrv\n");
  const double resolution = GetFactory()->GetResolution(KORResolutionC0);
  KORCrvLimits confusion1, confusion2;
  KOREdgeCurve* merged =
    MergeByConfusion(_pCurve1, iLimits1, _pCurve2, iLimits2, resolution, confusion1, confusion2);
  if (!merged)
  {
    Trace().Print(1, "Echec de KORTryConfusionCrvCrv a la resolution.\n");
    return nullptr;
  }
  Trace().Print(4, "MergedCurve renvoyee par KORTryConfusionCrvCrv : %d\n", TraceTag(merged));
  const auto apart = [resolution](const KORCurve* iCurve, const KORCrvParam& iFound, const KORCrvParam& iAsked) {
    return KORPointAt(iCurve, iFound).DistanceTo(KORPointAt(iCurve, iAsked)) > resolution;
  };
  int diagnostic = 0;
  if (apart(_pCurve1, confusion1.GetStartParam(), iLimits1.GetStartParam()))
    diagnostic = 1;
  if (apart(_pCurve1, confusion1.GetEndParam(), iLimits1.GetEndParam()))
    diagnostic = 2;
  if (apart(_pCurve2, confusion2.GetStartParam(), iLimits2.GetStartParam()))
    diagnostic = 3;
  if (apart(_pCurve2, confusion2.GetEndParam(), iLimits2.GetEndParam()))
    diagnostic = 4;
  if (diagnostic != 0)
    Trace().Print(1, "KOREdgeCrvSimplify::GetResult : Erreur %d a la creation de MergedCurve\n", diagnostic);
  return merged;
}

KOREdgeCurve* KOREdgeCrvSimplify::MergeByConfusion(KORCurve* iCurve1, const KORCrvLimits& iLimits1,
                                                   KORCurve* iCurve2, const KORCrvLimits& iLimits2,
                                                   double iTolerance, KORCrvLimits& oConfusion1,
                                                   KORCrvLimits& oConfusion2)
{
  KORTryConfusionCrvCrv confusion(GetFactory(), iCurve1, iLimits1, iCurve2, iLimits2, iTolerance);
  confusion.Run();
  if (!confusion.GetConfusion())
    return nullptr;
  KOREdgeCurve* merged = confusion.GetEdgeCurve();
  if (!merged)
    return nullptr;
  confusion.GetConfusionLimits(iCurve1, oConfusion1);
  confusion.GetConfusionLimits(iCurve2, oConfusion2);
  return merged;
}

// Against the result's own orientation of the first p-curve, reversed when the p-curve runs backwards
// between the points of its entry.
short KOREdgeCrvSimplify::OrientationOfFirstPCurve() const
{
  const short relative = _result->GetRelativeOrientation(_pCurve1);
  KORCrvParam start, end;
  if (LimitsIn(_index1, _pCurve1, start, end) && start > end)
    return static_cast<short>(-relative);
  return relative;
}

short KOREdgeCrvSimplify::GetPoecs(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd)
{
  if (!_result)
    return 0;
  KORCrvParam start1, end1, start2, end2;
  if (!LimitsIn(_index1, _pCurve1, start1, end1) || !LimitsIn(_index2, _pCurve2, start2, end2))
  {
    oStart = nullptr;
    oEnd = nullptr;
    return 0;
  }
  oStart = GetFactory()->CreatePointOnEdgeCurve(_pCurve1, start1, _pCurve2, start2, _result);
  oEnd = GetFactory()->CreatePointOnEdgeCurve(_pCurve1, end1, _pCurve2, end2, _result);
  return 1;
}
