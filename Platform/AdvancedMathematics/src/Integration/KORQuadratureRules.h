#ifndef KORQuadratureRules_h
#define KORQuadratureRules_h

#include <vector>

// Nodes and weights of quadrature rules on [-1, 1].

// The 15-point Kronrod rule and its embedded 7-point Gauss rule (nodes >= 0; the Gauss nodes are the
// Kronrod nodes of odd index).
struct KORGaussKronrod15
{
  static const double kNodes[8];
  static const double kKronrodWeights[8];
  static const double kGaussWeights[4];
};

// The n-point Gauss-Legendre rule: the roots of the Legendre polynomial by Newton's method.
void KORGaussLegendreRule(long iOrder, std::vector<double>& oNodes, std::vector<double>& oWeights);
// The same rule built once per order (1 to 64) and shared, its iOrder nodes and weights read in place:
// a length walk takes a 4-point estimate per arc. False, nothing set, for another order.
bool KORSharedGaussLegendreRule(long iOrder, const double*& oNodes, const double*& oWeights);

#endif
