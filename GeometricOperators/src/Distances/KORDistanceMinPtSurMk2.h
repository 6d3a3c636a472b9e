#ifndef KORDistanceMinPtSurMk2_h
#define KORDistanceMinPtSurMk2_h

#include "Distances/KORPtSurSearchSteps.h"
#include "KORDistanceMinPtSur.h"
#include "KORMathPoint.h"

class KORSurface;

// The nearest point of a surface to a point, self-contained: closed forms by surface kind, a local
// descent from an initial parameter, an optional grid search, and otherwise a search of its own (a
// 3 x 3 grid bound, patch-wise minimisation, the borders). It always gives one solution; IsASolution
// tells whether it is an interior extremum.
class KORDistanceMinPtSurMk2 : public KORDistanceMinPtSur
{
public:
  KORDistanceMinPtSurMk2(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface,
                         unsigned char iSearchOnBoundary);
  KORDistanceMinPtSurMk2(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORSurface* iSurface,
                         unsigned char iSearchOnBoundary);

  // Starts from no result and the solution flag set. 0.
  int Run() override;

  KORSurParam GetSurParam() override { return _result; }
  KORPointOnSurface* GetPointOnSurface() override;
  double GetDistance() override { return _distance; }
  void SetLimits(KORSurLimits iLimits) override;
  void SetPoint(const KORMathPoint& iPoint) override;
  void SetPoint(KORPoint* iPoint) override;
  void SetPointAndInit(const KORMathPoint& iPoint, KORSurParam iInit) override;
  void SetPointAndInit(KORPoint* iPoint, KORSurParam iInit) override;
  void SetSearchOnBoundary(unsigned char iOnBoundary) override { _searchOnBoundary = iOnBoundary; }
  // The search is always for the absolute minimum: no effect.
  void SetDistanceType(KORDistanceType) override {}
  void SetMaximumValue(double) override {}
  double GetAbsoluteMinDistance() override;
  void BeginningPoint() override {}
  unsigned char NextPoint() override { return 0; }
  unsigned char IsASolution() override { return _solution; }
  // Non-zero: a grid search before the general one.
  void SetFastDistance(long iFast) { _fastDistance = iFast; }

private:
  // The surface whose equations are searched: a procedural offset's reference, else the surface.
  const KORSurface* SearchedSurface() const;
  void RunLocal(const KORSurface* iSearched);
  void RunGeneral(const KORSurface* iSearched);

  KORMathPoint _point;
  KORSurParam _low;
  KORSurParam _high;
  KORSurParam _result;
  double _distance = 0.0;
  KORSurParam _init;
  unsigned char _initGiven = 0;
  KORSurface* _surface;
  const KORSurface* _representation;
  unsigned char _searchOnBoundary;
  unsigned char _solution = 1;
  KORPtSurGridCache _grid;
  unsigned char _limitsChanged = 0;
  long _fastDistance = 0;
  std::vector<KORPtSurPatch> _patches;
};

#endif
