#ifndef KORFrFIntersectionCCvCCvMk2_h
#define KORFrFIntersectionCCvCCvMk2_h

#include "KORCrvLimits.h"
#include "KORFrFIntersectionCCvCCv.h"

#include <vector>

class KORIntersectionCrvCrv;

// Runs a curve/curve intersection for every pair of curves. Each crossing keeps its two parameters
// together; crossings equal within the resolution on both chains (a crossing at a joint, found by
// both curves meeting there) are reported once; the results follow the first chain. Each pair is
// searched within the chains' limits of its two curves.
class KORFrFIntersectionCCvCCvMk2 : public KORFrFIntersectionCCvCCv
{
public:
  KORFrFIntersectionCCvCCvMk2(KORGeoFactory* iFactory, KORFrFCompositeCurve* iFirst, KORFrFCompositeCurve* iSecond);
  ~KORFrFIntersectionCCvCCvMk2() override;
  KORFrFIntersectionCCvCCvMk2(const KORFrFIntersectionCCvCCvMk2&) = delete;
  KORFrFIntersectionCCvCCvMk2& operator=(const KORFrFIntersectionCCvCCvMk2&) = delete;

  void Run() override;
  void SetTolerance(double iTolerance) override;
  long GetNumberOfPoints() const override { return _count; }
  void GetCCvParams(KORFrFCCvParam*& oParams, long iWhich) override;
  long GetNumberOfCCv() const override { return 0; }
  void GetCCvLimits(KORFrFCCvLimits*& oLimits, long iWhich) override;

private:
  void FreeResults();

  KORGeoFactory* _factory;
  KORFrFCompositeCurve* _first;
  KORFrFCompositeCurve* _second;
  long _n;
  long _m;
  double _tolerance;
  long _count = 0;
  KORFrFCCvParam* _params[2] = {nullptr, nullptr};
  long _owned[2] = {0, 0};
  // The chains' limits of their curves, which the pair operators search within.
  std::vector<KORCrvLimits> _limits[2];
  std::vector<KORIntersectionCrvCrv*> _pairs;
};

#endif
