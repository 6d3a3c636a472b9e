#ifndef KORSweepSegmentCrvSurComputer_h
#define KORSweepSegmentCrvSurComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "KORCrvLimits.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"
#include "KORSweepSegmentCrvSurEquation.h"

#include <memory>
#include <vector>

class KORConnectTool;
class KORMathSetOfPointsND;
struct KORCrvCrvSurComputerArgs;

// The computer of the sweep segment (tool type 0) on a surface (support 0), a guide (support 1) and
// a spine (support 2), marched in (u, v, t, s). Starts: the caller's when the guide and the spine
// differ, else the segments at the guide's ends, at the spine's ends and on the sides of the
// surface's limits. Each track runs so that the surface turns about the segment the way of
// ((S - G) ^ N).M >= 0 at its first point, M the move of the contact along the track.
class KORSweepSegmentCrvSurComputer : public KORConnectComputer
{
public:
  explicit KORSweepSegmentCrvSurComputer(const KORCrvCrvSurComputerArgs& iArgs);
  ~KORSweepSegmentCrvSurComputer() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override;
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  long GetConfiguration() const override { return 1; }
  KORMathImplicitSystem* GetSystem() const override { return _equation.get(); }
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve*, const KORCrvLimits&, KORCrvParam&) override { return 0; }

  // 1 when the segment at (u, v, t) turns clockwise about the surface normal from the guide's
  // tangent (x < -KOREpsg below), -1 the other way, 0 in between; x = (dir(G') ^ dir(G - S)).N.
  long GetSideSign(double iU, double iV, double iT) const;
  // |G(t) - S(u, v)|.
  double GetSegmentLength(double iU, double iV, double iT) const;
  // 1 when ((S - G) ^ N).M >= 0 at the track's first point (last with iAtEnd), else -1.
  long ComputeTrackOrientation(const KORMathSetOfPointsNDWithVectors& iTrack, bool iAtEnd) const;
  const KORSweepSegmentCrvSurEquation& GetEquation() const { return *_equation; }

private:
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ComputeInitPoints() const;
  void SearchStarts(std::vector<double>& ioPoints) const;

  KORSurface* _surface;
  KORSurLimits _surfaceLimits;
  long _surfaceOrientation;
  KORCurve* _guide;
  KORCrvLimits _guideLimits;
  KORCurve* _spine;
  KORCrvLimits _spineLimits;
  unsigned char _surfaceExtension;
  unsigned char _guideExtension;
  unsigned char _spineExtension;
  const KORConnectTool* _tool;
  KORMathSetOfPointsND* _startPoints;
  std::unique_ptr<KORSweepSegmentCrvSurEquation> _equation;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  long _index = -1;
};

#endif
