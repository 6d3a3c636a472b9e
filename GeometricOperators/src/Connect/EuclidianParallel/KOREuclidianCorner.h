#ifndef KOREuclidianCorner_h
#define KOREuclidianCorner_h

#include "Connect/Framework/KORConnectComputer.h"
#include "KOREuclidianCornerSystem.h"
#include "KORMathIntervalND.h"
#include "KORSurLimits.h"

#include <memory>
#include <vector>

class KOREuclidianCornerTool;
class KORMathSetOfPointsND;
class KORPoint;
class KORSurface;
struct KORPtSurComputerArgs;

// The computer of the corner of a point P and a surface (tool type 9): the curve of the surface's
// points at the tool's radius from P, marched in (u, v). The starts are the caller's (moved onto the
// curve along the line through P's foot), else the curve's crossings of the limits' sides, else its
// crossing of the iso-u line through the foot; each runs the way the tool's side asks about the
// normal. The tracks keep the sense in which they were marched.
class KOREuclidianCorner : public KORConnectComputer
{
public:
  explicit KOREuclidianCorner(const KORPtSurComputerArgs& iArgs);
  ~KOREuclidianCorner() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override;
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override;
  long GetConfiguration() const override { return 1; }
  KORMathImplicitSystem* GetSystem() const override { return _system.get(); }
  KORMathIntervalND* GetDomain() override { return &_domain; }
  // The corner's crossing of a p-curve of the surface, from ioParam.
  KORBoolean ReconvergeOnPCurve(KORPCurve* iPCurve, const KORCrvLimits& iLimits, KORCrvParam& ioParam) override;

  // Points where the marching stops; the set is the caller's.
  void SetEndPoints(const KORMathSetOfPointsND* iEndPoints) { _endPoints = iEndPoints; }
  // Whether a tangent at (u, v) runs the way the side asks: ((N x (S - P)) . T3) side >= 0.
  bool SideTest(const double* iPoint, const double* iTangent) const;
  long GetStartIndex() const { return _startIndex; }

private:
  std::unique_ptr<KORMathSetOfPointsNDWithVectors> ComputeStartPoints() const;
  void StartsOnSides(std::vector<double>& ioPoints) const;
  void StartOnFootIsoLine(std::vector<double>& ioPoints) const;
  void AddOrientedStart(KORMathSetOfPointsNDWithVectors& ioStarts, const double* iPoint) const;
  void ClipPlaneDomain(const KORMathSetOfPointsNDWithVectors& iStarts);
  void March(const KORMathSetOfPointsNDWithVectors& iStarts, const KORMathAttrList& iOptions);

  KORPoint* _point;
  KORSurface* _surface;
  KORSurLimits _limits;
  long _side;
  long _orientation;
  unsigned char _extension;
  const KOREuclidianCornerTool* _tool;
  KORMathSetOfPointsND* _startPoints;
  const KORMathSetOfPointsND* _endPoints = nullptr;
  std::unique_ptr<KOREuclidianCornerSystem> _system;
  KORMathIntervalND _domain;
  double _foot[2] = {};
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  long _index = -1;
  long _startIndex = 0;
};

#endif
