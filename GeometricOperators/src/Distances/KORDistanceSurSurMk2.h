#ifndef KORDistanceSurSurMk2_h
#define KORDistanceSurSurMk2_h

#include "Distances/KORDistanceSolutions.h"
#include "KORDistanceSurSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORMathPlane;
class KORPlane;

// The surface/surface distance. When one surface is represented by a plane it comes second and the
// other is searched patch by patch with a two-variable function, patches whose box cannot beat the
// best distance met being skipped; otherwise a 5 x 5 x 5 x 5 sampling of both surfaces seeds
// four-variable minimisations (maximisations from the farthest pairs for the maximum types) from every
// local extremum of the sampling, and an absolute minimum also from where the surfaces meet.
class KORDistanceSurSurMk2 : public KORDistanceSurSur
{
public:
  KORDistanceSurSurMk2(KORGeoFactory* iFactory, KORSurface* iFirst, KORSurface* iSecond, KORDistanceType iType);
  // Against a plane surface that the operator makes in the factory and removes with itself.
  KORDistanceSurSurMk2(KORGeoFactory* iFactory, KORSurface* iSurface, const KORMathPlane& iPlane,
                       KORDistanceType iType);
  ~KORDistanceSurSurMk2() override;

  int Run() override;

  void BeginningPoint() override { _solutions.Beginning(); }
  int NextPoint() override { return _solutions.Next() ? 1 : 0; }
  KORPointOnSurface* GetPointOnSurface(const KORSurface* iSurface) override;
  KORCartesianPoint* GetCartesianPoint(const KORSurface* iSurface) override;
  double GetDistance() const override;
  double GetCurveDistance() const override;
  void SetDistanceType(KORDistanceType iType) override;
  void SetSurfaceLimits(const KORSurface* iSurface, const KORSurLimits& iLimits) override;
  void SetSurface(KORSurface* iFirst, KORSurface* iSecond) override;
  void BeginningCurve() override { _curveIndex = -1; }
  int NextCurve() override { return 0; }
  KORPCurve* GetPCurve(const KORSurface* iSurface) override;
  double GetAbsoluteMinDistance() const override;
  void SetMaximumValue(double iDistance) override;
  void SetSearchOnBoundary(int iFlag) override { _searchOnBoundary = iFlag; }

private:
  void SetFirst(KORSurface* iSurface);
  void SetSecond(KORSurface* iSurface);
  void RunOnPlane();
  void RunOnSurfaces();
  void AddMeetingStarts(std::vector<double>& ioStarts);
  void RaiseNoCurve(const char* iMethod) const;

  KORSurface* _first = nullptr;
  KORSurface* _second = nullptr;
  const KORSurface* _firstRep = nullptr;
  const KORSurface* _secondRep = nullptr;
  KORSurLimits _firstLimits;
  KORSurLimits _secondLimits;
  KORPlane* _ownPlane = nullptr;
  KORDistanceSearch _search;
  KORDistanceSolutions<KORSurParam, KORSurParam> _solutions;
  long _curveIndex = -1;
  bool _hasMaximum = false;
  double _maximum = 0.0;
  int _searchOnBoundary = 0;
};

#endif
