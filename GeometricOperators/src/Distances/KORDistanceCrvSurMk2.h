#ifndef KORDistanceCrvSurMk2_h
#define KORDistanceCrvSurMk2_h

#include "Distances/KORDistanceSolutions.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORDistanceCrvSur.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <vector>

class KORSurface;

// The curve/surface distance: on a plane, a one-variable search per arc of the curve, arcs whose box
// cannot beat the best distance met being skipped; on any other surface, a 5 x 5 x 5 sampling of
// curve and surface whose local extrema start three-variable minimisations, joined for the absolute
// minimum by the places where the curve meets the surface.
class KORDistanceCrvSurMk2 : public KORDistanceCrvSur
{
public:
  KORDistanceCrvSurMk2(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface, KORDistanceType iType);
  ~KORDistanceCrvSurMk2() override = default;

  int Run() override;

  void BeginningPoint() override { _solutions.Beginning(); }
  int NextPoint() override { return _solutions.Next() ? 1 : 0; }
  KORPointOnCurve* GetPointOnCurve() override;
  KORPointOnSurface* GetPointOnSurface() override;
  KORCartesianPoint* GetCartesianPoint(const KORGeometry* iGeometry) override;
  double GetDistance() const override;
  KORCrvParam GetCrvParam() const;
  KORSurParam GetSurParam() const;

  void SetDistanceType(KORDistanceType iType) override;
  void SetCurveLimits(const KORCrvLimits& iLimits) override;
  void SetSurfaceLimits(const KORSurLimits& iLimits) override;
  void SetCurve(KORCurve* iCurve) override;
  // Starting points (t, u, v) in global values for the next run on a surface other than a plane, in
  // place of the sampling.
  void SetInit(const double* iT, const double* iU, const double* iV, long iCount);
  double GetAbsoluteMinDistance() const override;
  void SetMaximumValue(double iDistance) override;
  void SetSearchOnBoundary(int iFlag) override { _searchOnBoundary = iFlag; }

private:
  void RunOnPlane();
  void RunOnSurface();
  // The starting points of the general search: the local extrema of the sampling.
  void SampleStarts();
  // Starting points where the curve meets the surface within the limits.
  void AddMeetingStarts();
  void Record(const KORCrvParam& iT, const KORSurParam& iUV, double iSqrDistance);

  KORCurve* _curve;
  KORSurface* _surface;
  KORCrvLimits _curveLimits;
  KORSurLimits _surfaceLimits;
  KORDistanceSearch _search;
  KORDistanceSolutions<KORCrvParam, KORSurParam> _solutions;
  bool _hasMaximum = false;
  double _maximum = 0.0;
  // Starting points (t, u, v), three values each.
  std::vector<double> _starts;
  int _searchOnBoundary = 0;
};

#endif
