#ifndef KORConstantFilletPtSurComputer_h
#define KORConstantFilletPtSurComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORConstantFilletPtSurEquation;
class KORConstantFilletTool;

// The constant fillet between a point and a surface: the tracks (u, v) of the contacts of the balls
// that touch the surface and pass through the point, from start points on the borders of the
// surface's limits (or, failing those, on the parameter lines through the point's foot).
class KORConstantFilletPtSurComputer : public KORConnectComputer
{
public:
  explicit KORConstantFilletPtSurComputer(const KORPtSurComputerArgs& iArgs);
  ~KORConstantFilletPtSurComputer() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override { return 0; }
  long GetConfiguration() const override;
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve*, const KORCrvLimits&, KORCrvParam&) override { return 0; }

private:
  KORMathSetOfPointsND FindStartPoints();

  KORSurface* _surface = nullptr;
  KORSurLimits _limits;
  long _orientation = 1;
  const KORConstantFilletTool* _tool = nullptr;
  KORMathSetOfPointsND* _givenStarts = nullptr;
  double _resolution = 0.0;
  std::unique_ptr<KORConstantFilletPtSurEquation> _system;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  long _index = -1;
};

#endif
