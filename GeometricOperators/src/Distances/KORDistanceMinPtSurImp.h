#ifndef KORDistanceMinPtSurImp_h
#define KORDistanceMinPtSurImp_h

#include "KORDistanceMinPtSur.h"

#include <memory>

class KORPtSur;
class KORSurface;

// The minimum-distance operator that the creation function builds: a strategy of the point/surface
// engine chosen by the kind of the surface's representation, asked for the absolute minimum, to
// which every operation is forwarded.
class KORDistanceMinPtSurImp : public KORDistanceMinPtSur
{
public:
  KORDistanceMinPtSurImp(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface);
  ~KORDistanceMinPtSurImp() override;

  // When a search with the borders found nothing, searches again by the grid (and keeps doing so
  // in later runs). 1.
  int Run() override;

  KORSurParam GetSurParam() override;
  KORPointOnSurface* GetPointOnSurface() override;
  double GetDistance() override;
  void SetLimits(KORSurLimits iLimits) override;
  void SetPoint(const KORMathPoint& iPoint) override;
  void SetPoint(KORPoint* iPoint) override;
  void SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit) override;
  void SetPointAndInit(KORPoint* iPoint, KORSurParam iInit) override;
  void SetSearchOnBoundary(unsigned char iOnBoundary) override;
  // The absolute minimum or all local minima; the maximum types change nothing.
  void SetDistanceType(KORDistanceType iType) override;
  void SetMaximumValue(double iDistance) override;
  double GetAbsoluteMinDistance() override;
  void BeginningPoint() override;
  unsigned char NextPoint() override;
  unsigned char IsASolution() override;
  void SetFastDistance(unsigned char iFast);

  const KORPtSur& GetEngine() const { return *_engine; }

private:
  std::unique_ptr<KORPtSur> _engine;
};

#endif
