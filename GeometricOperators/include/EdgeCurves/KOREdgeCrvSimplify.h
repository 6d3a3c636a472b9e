#ifndef KOREdgeCrvSimplify_h
#define KOREdgeCrvSimplify_h

#include "KORTOVOperator.h"

#include <vector>

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KOREdgeCurve;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

// Of the edge curves merged into one edge (each limited by two of its points), keeps one edge curve
// relating two p-curves directly: the existing one of the most specific kind (intersection, then
// simulated, then merged curve), else a new merged curve made from the exact mapping of an edge curve
// holding both, else from the confusion of the two p-curves between their limits. Nothing is removed
// from the factory; a new curve belongs to the factory's container. Nothing is raised by the operator
// itself. With the trace "ECSimplDump" on, each step is written to the standard output.
class KOREdgeCrvSimplify : public KORTOVOperator
{
public:
  explicit KOREdgeCrvSimplify(KORGeoFactory* iFactory);
  ~KOREdgeCrvSimplify() override;

  // Appends an entry; either point may be null.
  void AddMergedCurve(KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd);
  // The two p-curves to relate, with their surfaces.
  void SetEntries(KORPCurve* iPCurve1, KORSurface* iSurface1, KORPCurve* iPCurve2, KORSurface* iSurface2);
  // 1 when both p-curves were found among the entries, else 0.
  int Run() override;
  // The edge curve relating the p-curves, made on the first call when none of the entries does; null
  // when Run failed or was not called, or when no curve could be made. oCreated (when given) is 1 when
  // the operator made the curve; oOrientation (when given) is the orientation of the first p-curve on
  // it between its points, 0 without a result.
  KOREdgeCurve* GetResult(short* oOrientation, short* oCreated);
  // New points on the result at the ends of the p-curves' limits: 1. 0 without a result (outputs
  // untouched), or with both outputs null when the limits of a p-curve cannot be found.
  short GetPoecs(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);

protected:
  // The confusion of two arcs within iTolerance (KORTryConfusionCrvCrv): the edge curve it made in the
  // factory for the first confusion found (null when none) and that confusion's limits on each curve.
  // The one place where the operator reaches the confusion operators.
  virtual KOREdgeCurve* MergeByConfusion(KORCurve* iCurve1, const KORCrvLimits& iLimits1, KORCurve* iCurve2,
                                         const KORCrvLimits& iLimits2, double iTolerance, KORCrvLimits& oConfusion1,
                                         KORCrvLimits& oConfusion2);

private:
  struct Entry
  {
    KOREdgeCurve* edgeCurve;
    KORPointOnEdgeCurve* start;
    KORPointOnEdgeCurve* end;
  };

  // The best rank met below iEdgeCurve, 3 to end the whole search.
  int SearchTree(const KOREdgeCurve* iEdgeCurve, long iEntry, int iDepth);
  void MarkFound(const KORCurve* iCurve, long iEntry, bool& ioFound1, bool& ioFound2);
  void Compete(const KOREdgeCurve* iEdgeCurve, long iEntry);
  // The parameters on iCurve of the points limiting entry iEntry (from 1), borrowed from other entries
  // holding iCurve when the entry lacks them; false when either is missing.
  bool LimitsIn(long iEntry, const KORCurve* iCurve, KORCrvParam& oStart, KORCrvParam& oEnd) const;
  const Entry* FirstOtherWith(long iEntry, const KORCurve* iCurve, KORPointOnEdgeCurve* Entry::*iPoint) const;
  KOREdgeCurve* CreateResult();
  KOREdgeCurve* MergeByMapping(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2);
  KOREdgeCurve* MergeBySearch(const KORCrvLimits& iLimits1, const KORCrvLimits& iLimits2);
  short OrientationOfFirstPCurve() const;

  std::vector<Entry> _entries;
  KORPCurve* _pCurve1 = nullptr;
  KORSurface* _surface1 = nullptr;
  KORPCurve* _pCurve2 = nullptr;
  KORSurface* _surface2 = nullptr;
  long _index1 = 0;
  long _index2 = 0;
  const KOREdgeCurve* _best = nullptr;
  int _bestRank = -1;
  long _bestEntry = 0;
  KOREdgeCurve* _result = nullptr;
  bool _created = false;
};

#endif
