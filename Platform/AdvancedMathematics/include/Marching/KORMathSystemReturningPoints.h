#ifndef KORMathSystemReturningPoints_h
#define KORMathSystemReturningPoints_h

#include "KORMathSystemTwoSurfaces.h"

// The returning points of the intersection of two surfaces S1(u1, v1) and S2(u2, v2), each given by
// its three coordinate functions (borrowed): the points of the intersection where the first
// parameter u1 of the curve is extremal, S1 = S2 and S1v . (S2u x S2v) = 0 (S1v tangent to the second
// surface, so along the curve). Every closed loop of the intersection inside a box has two of them
// (a loop on which u1 cannot be extremal is not closed in the box); Solve (of KORMathSystem), on the
// box of (u1, v1, u2, v2), gives them.
class KORMathSystemReturningPoints : public KORMathSystemTwoSurfaces
{
public:
  KORMathSystemReturningPoints(const KORMathFunctionXY* iX1, const KORMathFunctionXY* iY1, const KORMathFunctionXY* iZ1,
                               const KORMathFunctionXY* iX2, const KORMathFunctionXY* iY2,
                               const KORMathFunctionXY* iZ2);

  int IsAKindOf(const char* iClassName) const override;
  const char* IsA() const override;

protected:
  void EvalOnJets(const KORSurfaceJet<double>& iFirst, const KORSurfaceJet<double>& iSecond, double* oF,
                  double* oJacobian) const override;
  void EvalOnJets(const KORSurfaceJet<KORMathInterval>& iFirst, const KORSurfaceJet<KORMathInterval>& iSecond,
                  KORMathInterval* oF, KORMathInterval* oJacobian) const override;
};

#endif
