#ifndef KORChamferGeneralComputer_h
#define KORChamferGeneralComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KORChamferEquation;
class KORChamferInit;
class KORConnectTool;
class KORMathPoint;
class KORMathSetOfPointsNDWithVectors;
class KORSurface;
struct KORSurSurComputerArgs;

// The computer of a chamfer between two surfaces (tool types 3 and 4). Run finds start points in
// (u1, v1, u2, v2): the caller's, else a start homotopy from the common curve, else the roots of the
// start system along the eight borders of both supports; it marches them all, keeps the tracks that do
// not collapse on both supports, classifies them (1, or 2 / 4 when the chamfer touches support 1 / 2 in
// a point) and turns each to the wanted sense.
//
// It takes nothing on the supports: its system holds their equations while it lives.
class KORChamferGeneralComputer : public KORConnectComputer
{
public:
  // Values that are not finite, or a chamfer narrower than the resolution, raise 0x2000a
  // ("Chamfer size").
  explicit KORChamferGeneralComputer(const KORSurSurComputerArgs& iArgs);
  ~KORChamferGeneralComputer() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override;
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  // Re-solves the start system bound to a p-curve of either support from ioParam, the other support's
  // (u, v) starting at the foot of the curve's point on it; false for a curve on neither support.
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

private:
  void CheckValues() const;
  // The box of both supports' limits; with iMaximal the maximal limits of those that may be extended.
  KORMathIntervalND LimitsBox(bool iMaximal) const;
  // The start points with their tangents.
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ComputeStartPoints();
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> StartsFromCommonCurve();
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> StartsOnBorders();
  void AddStartsOnBorder(KORChamferInit& ioFinder, KORSurface* iSurface, const KORSurParam& iFrom,
                         const KORSurParam& iTo, long iSide, std::vector<double>& ioPoints) const;
  void AddStart(KORMathSetOfPointsNDWithVectors& ioStarts, const double* iPoint) const;
  // Whether a track is kept, and its configuration.
  bool CheckTrack(const KORMathSetOfPointsNDWithVectors& iTrack, long& oConfiguration) const;
  long TrackSense(const KORMathSetOfPointsNDWithVectors& iTrack) const;
  // The (u, v) on iSurface nearest the point iPoint, within its limits; the middle of the limits when
  // no foot is found.
  void FootOn(KORSurface* iSurface, const KORSurLimits& iLimits, const KORMathPoint& iPoint, double* oUV) const;

  KORSurface* _surfaces[2];
  KORSurLimits _limits[2];
  long _orientations[2];
  unsigned char _extrapolations[2];
  const KORConnectTool* _tool;
  KORMathSetOfPointsND* _startPoints;
  long _startValue;
  short _sides[2];
  std::unique_ptr<KORChamferEquation> _system;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  std::vector<long> _configurations;
  long _index = -1;
};

#endif
