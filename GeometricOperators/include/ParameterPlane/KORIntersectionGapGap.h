#ifndef KORIntersectionGapGap_h
#define KORIntersectionGapGap_h

#include "KORIntersectionPCrvPCrv.h"
#include "KORSkillValue.h"

class KORGeoFactory;
class KORSurParam;

// Whether two gaps of one parameter plane (segments P1P2 and P3P4) cross. The result on each gap is
// the gap end nearer to the crossing, not the crossing itself: gaps are short and callers work with
// their ends. The ends are borrowed and compared by pointer.
class KORIntersectionGapGap
{
public:
  KORIntersectionGapGap(KORGeoFactory* iFactory, const KORSurParam* iP1, const KORSurParam* iP2,
                        const KORSurParam* iP3, const KORSurParam* iP4);

  void Run();
  void BeginningPoint() { _counter = 0; }
  long NextPoint();
  long GetNumberOfPoints() const { return _onFirst ? 1 : 0; }

  // P1 or P2: the result on the first gap; P3 or P4: on the second.
  const KORSurParam* GetSurParam(const KORSurParam* iGapEnd) const;
  KORIntersectionPCrvPCrvSign GetPointSignature(const KORSurParam* iGapEnd) const;
  KORIntersectionPCrvPCrvCrossing GetPointCrossing(const KORSurParam* iGapEnd) const;

private:
  // 1 for an end of the first gap, 2 for the second; raises for the current point and for a stranger.
  int GapOf(const KORSurParam* iGapEnd, const char* iAccessor) const;

  KORGeoFactory* _factory;
  const KORSurParam* _end[4];
  const KORSurParam* _onFirst = nullptr;
  const KORSurParam* _onSecond = nullptr;
  long _counter = 0;
  KORIntersectionPCrvPCrvSign _sign = 5;
};

// Any gap end null raises 0x2000b; BASIC runs at once.
KORIntersectionGapGap* CreateIntersection(KORGeoFactory* iFactory, const KORSurParam* iP1, const KORSurParam* iP2,
                                          const KORSurParam* iP3, const KORSurParam* iP4, KORSkillValue iSkill);
void Remove(KORIntersectionGapGap* iOperator);

#endif
