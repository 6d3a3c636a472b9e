#ifndef KORStylingFilletShape_h
#define KORStylingFilletShape_h

#include "KORMathVector.h"

#include <array>

// A 7-point section polygon Q0..Q6 in a local frame whose section plane has the normal Z = (0, 0, 1),
// with its G2 end data: unit first-leg directions T0 (from Q0) and T1 (from Q6), in-plane normals
// N = Z x T, leg lengths l, curvature constants k (the offset of the curvature point from the tangent
// line over l^2, signed along N) and the tangential excesses e of the second legs. Coordinates are
// stored point by point (x, y, z). Keeping k while a leg changes keeps the end curvature.
class KORStylingFilletShape
{
public:
  KORStylingFilletShape(const double* iCoords21, double iRmin);
  virtual ~KORStylingFilletShape() = default;

  // Recomputes the end data from the coordinates.
  void Init();
  void GetConstant(KORMathVector& oT0, KORMathVector& oT1, KORMathVector& oN0, KORMathVector& oN1, double& oK0,
                   double& oK1, double& oRmin) const;
  void GetTension(double& oL0, double& oL1, double& oE0, double& oE1) const;
  void GetShape(double* oCoords21) const;
  // Rebuilds the polygon with first legs of lengths iA and iB, keeping k and e.
  void SetTgTension(double iA, double iB);
  // Gives the second legs the tangential excesses iA and iB.
  void SetCbTension(double iA, double iB);
  // Takes Q1, Q3, Q5 and the tangential parts of the second legs from iCoords21, then places Q2 and Q4
  // at the offsets k l^2 that keep the end curvatures. oG0 and oG1 are the rates 2 k l of these
  // offsets per unit of leg.
  void AppliqueG2Contraintes(const double* iCoords21, double& oG0, double& oG1);
  // One line per point on the modeler's standard output.
  void DumpShape() const;

private:
  KORMathVector Point(long iIndex) const;
  void SetPoint(long iIndex, const KORMathVector& iPoint);

  std::array<double, 21> _coords{};
  KORMathVector _z{0.0, 0.0, 1.0};
  KORMathVector _t0;
  KORMathVector _t1;
  KORMathVector _n0;
  KORMathVector _n1;
  double _k0 = 0.0;
  double _k1 = 0.0;
  double _rmin = 1.0;
  double _l0 = 0.0;
  double _l1 = 0.0;
  double _e0 = 0.0;
  double _e1 = 0.0;
};

#endif
