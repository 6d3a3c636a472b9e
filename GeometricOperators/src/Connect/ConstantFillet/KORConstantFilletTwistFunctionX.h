#ifndef KORConstantFilletTwistFunctionX_h
#define KORConstantFilletTwistFunctionX_h

#include "KORMathFunctionX.h"
#include "KORMathQuinticX.h"
#include "KORSysTypes.h"

class KORMathSetOfLongs;
class KORMathSetOfPointsND;

// Along one span of a constant fillet track (local parameter s), the functions whose zeros mark
// where the fillet starts or stops folding: with C the centre, A and B the contacts, u = A - C,
// w = B - C, n = u ^ w and b = n' / |n|,
//   option 0: C'.n/|n| - b.u,   option 1: C'.n/|n| - b.w,
//   option 2: C'.n/|n| - sign(C'.n) r |b - (b.n/|n|) n/|n||.
// Where the radii are aligned (|n| tiny) a function answers its value a little before.
class KORConstantFilletTwistFunctionX : public KORMathFunctionX
{
public:
  // Six coefficients each of C (3), A (3), B (3) and the opening angle.
  KORConstantFilletTwistFunctionX(const double* const iCoefficients[10], double iRadius);
  KORConstantFilletTwistFunctionX(const KORConstantFilletTwistFunctionX& iOther) = default;
  KORConstantFilletTwistFunctionX& operator=(const KORConstantFilletTwistFunctionX& iOther) = default;

  void SetFunctionOption(long iOption) { _option = iOption; }
  double Eval(const double& iS) const override;
  double EvalFirstDeriv(const double& iS) const override;
  using KORMathFunctionX::Eval;
  // 1 where the curvature of the centre's path lies inside the arc of the section.
  long IsCurvatureInsideAtPoint(const double& iS) const;
  int IsOption(long iMask) const override { return iMask == 2 ? 1 : 0; }
  KORMathFunctionX* Duplicate() const override { return new KORConstantFilletTwistFunctionX(*this); }
  const char* IsA() const override;
  int IsAKindOf(const char* iName) const override;

private:
  struct Frame;
  // The value and, with oDerivative, the derivative at s; false where the radii are aligned.
  bool Evaluate(double iS, double& oValue, double* oDerivative) const;
  double ShiftedStep() const;

  KORMathQuinticX _quintics[10];
  double _radius;
  long _option = 0;
};

// The folded intervals of a constant fillet track: its values, first and second derivatives and
// parameters, the radius, and where the first contact (iA), the second (iB), the centre (iC) and the
// angle (iD) stand in its samples. Each interval is a point (t begin, t end) of *ioZones with a kind
// in *ioKinds: 1 it begins where option 1 vanishes, 2 option 0, 3 option 2 with the curvature inside,
// 5 otherwise. With null sets on entry and at least one interval, creates both (the caller owns them)
// and answers true.
KORBoolean FindConstantFilletTwistedZones(const KORMathSetOfPointsND& iValues, const KORMathSetOfPointsND& iFirst,
                                          const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                                          double iRadius, long iA, long iB, long iC, long iD,
                                          KORMathSetOfPointsND** ioZones, KORMathSetOfLongs** ioKinds);

#endif
