#ifndef KORMathNormal_h
#define KORMathNormal_h

#include "KORMathVector.h"

class KORMathFunctionXY;

// The unit normal of a surface given by its three coordinate functions X(u, v), Y(u, v), Z(u, v),
// oriented as Su ^ Sv, and its derivatives.
//
// Where Su ^ Sv vanishes (a pole, a collapsed edge) the normal is the limit reached from the side of
// the domain centre: along the path (u, v) + t d, d pointing to the centre, Su ^ Sv behaves as
// N0 + t N1 + t^2 / 2 N2 and the first term that is not negligible (above 1e-8 of the largest of the
// three, d being a unit vector of the parameter plane) gives the direction. So a normal is
// continuous through degenerate points wherever a limit exists.
//
// The functions are not owned and must outlive the evaluator. The evaluators answer false where the
// normal is undefined (no term of the expansion survives, or the point is the centre itself); they
// then write zero vectors.
class KORMathNormal
{
public:
  KORMathNormal() = default;
  KORMathNormal(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ, double iUMid,
                double iVMid);

  void SetEquations(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);
  void SetDomainCenter(double iU, double iV);

  bool EvalNormal(double iU, double iV, KORMathVector& oNormal) const;
  // The first derivatives of the surface at (iU, iV) are given by the caller (a zero vector for one
  // that vanishes there); the evaluator then reads only the higher ones.
  bool EvalNormal(double iU, double iV, KORMathVector& oNormal, const KORMathVector& iSu,
                  const KORMathVector& iSv) const;
  // With the partial derivatives of the unit normal; at a degenerate point they are zero vectors.
  bool EvalNormalAndDeriv(double iU, double iV, KORMathVector& oNormal, KORMathVector& oNu,
                          KORMathVector& oNv) const;
  bool EvalNormalDerivAndSecondDeriv(double iU, double iV, KORMathVector& oNormal, KORMathVector& oNu,
                                     KORMathVector& oNv, KORMathVector& oNuu, KORMathVector& oNuv,
                                     KORMathVector& oNvv) const;

  // Derivatives of a surface at one point, by order, then by number of v derivatives.
  struct Jet
  {
    KORMathVector su, sv;
    KORMathVector suu, suv, svv;
    KORMathVector suuu, suuv, suvv, svvv;
  };
  // The unit normal N of Su ^ Sv at a regular point (Su ^ Sv not null) and its first partial
  // derivatives; with iSecond its second ones too (from the third derivatives of the jet).
  struct UnitNormal
  {
    KORMathVector n, nu, nv, nuu, nuv, nvv;
  };
  static void UnitNormalDerivatives(const Jet& iJet, bool iSecond, UnitNormal& oNormal);

private:
  void EvalJet(double iU, double iV, int iOrder, Jet& oJet) const;
  // The limit direction of Su ^ Sv from the centre side; false when none.
  bool LimitNormal(double iU, double iV, const Jet& iJet, KORMathVector& oNormal) const;
  bool IsRegular(const Jet& iJet) const;

  const KORMathFunctionXY* _functions[3] = {nullptr, nullptr, nullptr};
  double _uMid = 0.0;
  double _vMid = 0.0;
};

#endif
