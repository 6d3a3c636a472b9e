#ifndef KORRuleInterpolation_h
#define KORRuleInterpolation_h

#include "KORMathSetOfPointsND.h"

#include <vector>

class KORRuleSampler;

// Nodes of a quintic Hermite interpolation of a rule sampler over its domain: StartCount evenly
// spaced parameters plus the stop parameters, refined by halving every interval whose interpolated
// middle is farther than the tolerance (squared gap over the six values, plus ExtraError) from the
// sampler's. The node parameters are the sampler's parameters. Run fills the sets.
class KORRuleInterpolation
{
public:
  static constexpr long StartCount = 20;
  static constexpr double Tolerance = 1e-8;

  explicit KORRuleInterpolation(const KORRuleSampler& iSampler);
  virtual ~KORRuleInterpolation() = default;
  KORRuleInterpolation(const KORRuleInterpolation&) = delete;
  KORRuleInterpolation& operator=(const KORRuleInterpolation&) = delete;

  // Parameters that must be nodes (those outside the domain are ignored).
  void SetStops(const std::vector<double>& iStops) { _stops = iStops; }
  void Run();

  // The node parameters (dimension 1), the values, first and second derivatives (dimension 6 each)
  // and the sampler's parameter of each node (dimension 1).
  KORMathSetOfPointsND _parameters{1};
  KORMathSetOfPointsND _values{6};
  KORMathSetOfPointsND _firstDerivs{6};
  KORMathSetOfPointsND _secondDerivs{6};
  KORMathSetOfPointsND _profileParameters{1};

protected:
  // A further squared error of the interpolated values iInterpolated at the parameter iT (0 here).
  virtual double ExtraError(double iT, const double iInterpolated[6]) const;

private:
  struct Node
  {
    double t;
    double value[6];
    double first[6];
    double second[6];
  };
  Node Sample(double iT) const;
  bool IsCloseEnough(const Node& iLow, const Node& iHigh, const Node& iMiddle) const;
  void Append(const Node& iNode);
  void Refine(const Node& iLow, const Node& iHigh, int iDepth);

  const KORRuleSampler& _sampler;
  std::vector<double> _stops;
};

#endif
