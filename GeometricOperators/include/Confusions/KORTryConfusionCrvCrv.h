#ifndef KORTryConfusionCrvCrv_h
#define KORTryConfusionCrvCrv_h

#include "KORCrvParam.h"

class KORCrvLimits;
class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORMathSetOfPointsND;
class KORPCurve;
class KORPointOnEdgeCurve;

// Along which arcs two curves, each within limits, lie on each other within a tolerance: at most four
// arcs, each running between two places where an end of one curve lies on the other. Each arc keeps
// its ends on both curves, the largest gap, its parameter mapping (owned) and, on demand, an edge curve
// made in the factory (owned by its container). The curves are borrowed; the same curve may come twice.
class KORTryConfusionCrvCrv
{
public:
  KORTryConfusionCrvCrv(KORGeoFactory* iFactory, KORCurve* iCurve1, const KORCrvLimits& iLimits1, KORCurve* iCurve2,
                        const KORCrvLimits& iLimits2, double iTolerance);
  // Copies own their mappings; edge curves are shared, as their container owns them.
  KORTryConfusionCrvCrv(const KORTryConfusionCrvCrv& iOther);
  KORTryConfusionCrvCrv& operator=(const KORTryConfusionCrvCrv& iOther);
  ~KORTryConfusionCrvCrv();

  // Places where the ends meet the other curve, in place of the search: iCount at most 4, each with
  // one or two partners on curve 2 (iPartnerCounts). Other counts raise 0x20003 and change nothing.
  void SetParamIncl(const KORCrvParam* iParams1, const KORCrvParam (*iPartners2)[2], const long* iPartnerCounts,
                    int iCount);
  // Searches the places where the ends meet the other curve, which Run then takes as given; their
  // count. Read them with GetInclusionPoint (index below the count): the parameter on curve 1, its
  // partners on curve 2 and their count.
  long FindInclusionPoints();
  long GetInclusionPoint(long iIndex, KORCrvParam& oParam1, KORCrvParam (&oPartners2)[2]) const;
  // Finds the confusions afresh, forgetting those of an earlier run.
  void Run();
  long GetNumberOfConfusions() const { return _nbConfusions; }

  unsigned char GetConfusion() const { return _nbConfusions > 0; }
  void BeginningConfusion() { _current = -1; }
  unsigned char NextConfusion();

  // The edge curve of the current confusion (the first when none is current yet); null past the last.
  KOREdgeCurve* GetEdgeCurve();
  // Also two new points on it at the confusion's ends, the start at the smaller parameter on the
  // edge curve (the stored ends are swapped when needed).
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd);

  // Readers of the current confusion; with none current they read the first, and leave the outputs
  // untouched when there is no confusion.
  void GetConfusionLimits(const KORCurve* iCurve, KORCrvParam& oStart, KORCrvParam& oEnd) const;
  void GetConfusionLimits(const KORCurve* iCurve, KORCrvLimits& oLimits) const;
  void GetFirstConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2) const;
  void GetSecondConfusionParam(KORCrvParam& oParam1, KORCrvParam& oParam2) const;
  // The largest gap between the curves along the current confusion.
  double GetMaxDistance() const;

private:
  static constexpr int kMaxSlots = 4;

  void Clear();
  void CopyFrom(const KORTryConfusionCrvCrv& iOther);
  void RunOnOneCurve();
  void RunOnTwoCurves();
  void SearchInclusionPoints();
  // The parameter on iCurve within its limits where iPoint lies, found by inclusion.
  bool IncludeEnd(const KORCrvParam& iEnd, KORCurve* iOf, KORCurve* iIn, const KORCrvParam& iStart,
                  const KORCrvParam& iStop, KORCrvParam& oParam) const;
  void SortInclusionPoints();
  void TryArc(const KORCrvParam& iStart1, const KORCrvParam& iEnd1, const KORCrvParam& iStart2,
              const KORCrvParam& iEnd2);
  // The index read by the accessors: the current one, or the first when none is current.
  long ReadIndex() const;

  KORGeoFactory* _factory;
  KORCrvParam _start1;
  KORCrvParam _end1;
  KORCrvParam _start2;
  KORCrvParam _end2;
  KORCurve* _curve1;
  KORCurve* _curve2;
  double _tolerance;
  long _nbConfusions = 0;
  long _current = 0;
  KORCrvParam _confStart1[kMaxSlots];
  KORCrvParam _confEnd1[kMaxSlots];
  KORCrvParam _confStart2[kMaxSlots];
  KORCrvParam _confEnd2[kMaxSlots];
  KORCrvParam _inclParam1[kMaxSlots];
  KORCrvParam _inclParam2[kMaxSlots][2];
  long _nbInclusions = 0;
  int _inclusionsGiven = 0;
  long _nbPartners[kMaxSlots] = {};
  KORMathSetOfPointsND* _mapping[kMaxSlots] = {};
  double _maxDistance[kMaxSlots] = {};
  KOREdgeCurve* _edgeCurve[kMaxSlots] = {};
};

// Whether arc 1 of p-curve 1 and arc 2 of p-curve 2 lie on each other, from 16 samples of each arc
// included in the other: 2 within half the tolerance, 1 within the tolerance, else 0. The sample
// points and operators live in the factory only while the test runs.
int KORCheckConfusion(KORGeoFactory* iFactory, double iTolerance, const KORPCurve* iCurve1, const KORCrvParam& iStart1,
                      const KORCrvParam& iEnd1, const KORPCurve* iCurve2, const KORCrvParam& iStart2,
                      const KORCrvParam& iEnd2);

#endif
