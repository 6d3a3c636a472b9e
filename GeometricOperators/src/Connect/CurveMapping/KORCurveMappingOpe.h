#ifndef KORCurveMappingOpe_h
#define KORCurveMappingOpe_h

#include "Connect/Framework/KORConnectComputer.h"
#include "KORCrvLimits.h"
#include "KORCurveMappingOpeEquation.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORCurveMappingOpeTool;
class KORMathSetOfPointsND;
class KORSurface;
struct KORCrvSurComputerArgs;

// The computer of the curve mapping (tool type 10): the image of an input p-curve (support 0) on the
// output surface (support 1), marched in (w, u, v). Starts: the caller's, else the curve's ends and
// middle whose images fall within the surface's limits, else where the image crosses the sides of
// those limits. A track is kept when it moves on the curve or on the surface by more than the
// resolution; its configuration says which side stands still (2 the curve, 4 the surface). Every
// track ends with increasing w.
class KORCurveMappingOpe : public KORConnectComputer
{
public:
  explicit KORCurveMappingOpe(const KORCrvSurComputerArgs& iArgs);
  ~KORCurveMappingOpe() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override;
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override { return _equation.get(); }
  KORMathIntervalND* GetDomain() override { return &_domain; }
  // Where the image crosses a p-curve of the output surface, from the middle of the input's limits
  // and ioParam.
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

  long GetStartIndex() const { return _startIndex; }
  // Whether a track is kept, and its configuration.
  bool ComputeTrackConfiguration(const KORMathSetOfPointsNDWithVectors& iTrack, long& oConfiguration) const;

private:
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ComputeInitPoints() const;
  bool AcceptedStart(const double* iPoint) const;

  KORPCurve* _input;
  KORCrvLimits _curveLimits;
  KORSurface* _surface;
  KORSurLimits _surfaceLimits;
  const KORCurveMappingOpeTool* _tool;
  KORMathSetOfPointsND* _startPoints;
  std::unique_ptr<KORCurveMappingOpeEquation> _equation;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  std::vector<long> _configurations;
  long _index = -1;
  long _startIndex = 0;
};

#endif
