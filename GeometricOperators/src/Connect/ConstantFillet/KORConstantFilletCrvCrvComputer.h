#ifndef KORConstantFilletCrvCrvComputer_h
#define KORConstantFilletCrvCrvComputer_h

#include "Connect/Framework/KORConnectComputer.h"
#include "Connect/Framework/KORConnectToolKit.h"
#include "KORMathIntervalND.h"
#include "KORMathSetOfPointsND.h"
#include "KORMathSetOfPointsNDWithVectors.h"

#include <memory>
#include <vector>

class KORConstantFilletCrvCrvEquation;
class KORConstantFilletTool;

// The constant fillet between two curves: the tracks (T1, T2, C) of the balls touching both, from
// start points found on the circles of centres about the ends and the middle of each curve.
class KORConstantFilletCrvCrvComputer : public KORConnectComputer
{
public:
  explicit KORConstantFilletCrvCrvComputer(const KORCrvCrvComputerArgs& iArgs);
  ~KORConstantFilletCrvCrvComputer() override;

  int Run() override;
  long GetNumberOfResults() const override { return static_cast<long>(_tracks.size()); }
  void Beginning() override { _index = -1; }
  KORBoolean Next() override { return ++_index < GetNumberOfResults() ? 1 : 0; }
  KORMathSetOfPointsNDWithVectors* GetResult() const override;
  long GetInitIndex() const override { return 0; }
  long GetConfiguration() const override { return 1; }
  KORMathImplicitSystem* GetSystem() const override;
  KORMathIntervalND* GetDomain() override { return &_domain; }
  KORBoolean ReconvergeOnPCurve(KORPCurve*, const KORCrvLimits&, KORCrvParam&) override { return 0; }

private:
  KORMathSetOfPointsND FindStartPoints();

  KORCurve* _curves[2] = {};
  KORCrvLimits _limits[2];
  const KORConstantFilletTool* _tool = nullptr;
  KORMathSetOfPointsND* _givenStarts = nullptr;
  double _resolution = 0.0;
  std::unique_ptr<KORConstantFilletCrvCrvEquation> _system;
  KORMathIntervalND _domain;
  std::vector<std::unique_ptr<KORMathSetOfPointsNDWithVectors>> _tracks;
  long _index = -1;
};

#endif
