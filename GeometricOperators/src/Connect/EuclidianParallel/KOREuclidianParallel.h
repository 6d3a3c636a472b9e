#ifndef KOREuclidianParallel_h
#define KOREuclidianParallel_h

#include "Connect/Framework/KORConnectComputer.h"
#include "KORCrvLimits.h"
#include "KOREuclidianParallelSystem.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KOREuclidianParallelTool;
class KORMathSetOfPointsND;
class KORSurface;
struct KORCrvSurComputerArgs;

// The computer of the Euclidian parallel of a guide curve (support 0) on a surface (support 1), tool
// type 8: the curve of the surface's points at the distance r(t) from C(t) in the guide's normal plane,
// marched in (t, u, v). Starts: the caller's, else where the parallel crosses the sides of the
// surface's limits and the sections at the guide's ends and middle, on the tool's side. Every track
// ends with increasing t. GetResult refuses a track that reaches the guide's centre of curvature when
// the tool checks twists ("GeoOpInConnectTooLargeOffset_ERR_3050").
class KOREuclidianParallel : public KORConnectComputer
{
public:
  explicit KOREuclidianParallel(const KORCrvSurComputerArgs& iArgs);
  ~KOREuclidianParallel() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override;
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  long GetConfiguration() const override { return 1; }
  KORMathImplicitSystem* GetSystem() const override { return _system.get(); }
  KORMathIntervalND* GetDomain() override { return &_domain; }
  // Where the parallel crosses a p-curve, from the middle of the guide and ioParam.
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;
  // ioPoint (t, u, v) and ioParam moved to where the parallel crosses a p-curve of the surface
  // (support 1); *oConfused 1 when the surface point moved less than the resolution.
  KORBoolean ReportInit(KORPCurve* iPCurve, long iSupport, double* ioPoint, double* ioParam,
                        KORBoolean* oConfused) override;

  // Whether a start point lies on the tool's side of the guide.
  bool SideTest(const double* iPoint) const;
  long GetStartIndex() const { return _startIndex; }

private:
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ComputeStartPoints();
  void BoundaryStage(std::vector<double>& ioPoints) const;
  void SectionStage(std::vector<double>& ioPoints) const;
  // The surface limits cut to the guide's box inflated by twice the largest |radius|, for a plane.
  void ClipToGuide(double& ioU0, double& ioV0, double& ioU1, double& ioV1) const;
  bool AcceptedStart(const double* iPoint) const;
  // Whether a point of the track lies at or beyond the guide's centre of curvature.
  bool TooLargeOffset(const KORMathSetOfPointsNDWithVectors& iTrack) const;
  // The foot of the guide point at t on the surface.
  void FootOnSurface(double iT, double* oUV) const;

  KORCurve* _guide;
  KORCrvLimits _guideLimits;
  KORSurface* _surface;
  KORSurLimits _surfaceLimits;
  long _side;
  long _guideOrientation;
  long _surfaceOrientation;
  unsigned char _guideExtension;
  unsigned char _surfaceExtension;
  const KOREuclidianParallelTool* _tool;
  KORMathSetOfPointsND* _startPoints;
  std::unique_ptr<KOREuclidianParallelSystem> _system;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  long _index = -1;
  long _startIndex = 0;
};

#endif
