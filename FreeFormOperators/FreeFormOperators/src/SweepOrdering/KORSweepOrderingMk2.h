#ifndef KORSweepOrderingMk2_h
#define KORSweepOrderingMk2_h

#include "KORFrFCCvParam.h"
#include "KORSweepOrdering.h"

#include <vector>

// One family (the guides or the profiles) as seen along its own curves: for curve i and curve j of the
// other family, entry i*m + j holds the parameter on curve i nearest to j and the rank of j along i.
struct KORSweepOrderingFamily
{
  long n = 0;
  long m = 0;
  KORFrFCompositeCurve** curves = nullptr;
  std::vector<KORFrFCCvParam> params;
  std::vector<long> ranks;
  std::vector<long> extremityCounts;
  std::vector<long> topRanks;
  std::vector<long> orientations;
  std::vector<long> orders;
};

class KORSweepOrderingMk2 : public KORSweepOrdering
{
public:
  KORSweepOrderingMk2(KORGeoFactory* iFactory, long iNbGuides, KORFrFCompositeCurve** iGuides, long iNbProfiles,
                      KORFrFCompositeCurve** iProfiles);

  void Run() override;
  long GetGuideOrder(long iGuide) const override { return Read(_guides.orders, iGuide, -1); }
  long GetProfileOrder(long iProfile) const override { return Read(_profiles.orders, iProfile, -1); }
  long GetGuideOrientation(long iGuide) const override { return Read(_guides.orientations, iGuide, 0); }
  long GetProfileOrientation(long iProfile) const override { return Read(_profiles.orientations, iProfile, 0); }
  void GetDistMinCCvParamsOnProfiles(KORFrFCCvParam* oParams) const override;
  double GetMaxDistance() const override { return _maxDistance; }

private:
  static long Read(const std::vector<long>& iValues, long iIndex, long iOutside)
  {
    return iIndex >= 0 && iIndex < static_cast<long>(iValues.size()) ? iValues[iIndex] : iOutside;
  }
  void MeasureDistances();
  void GiveUp();

  KORGeoFactory* _factory;
  KORSweepOrderingFamily _guides;
  KORSweepOrderingFamily _profiles;
  double _maxDistance = 0.0;
  long _done = 0;
};

#endif
