#ifndef KORRevolutionSurfaceTOVFunctionXY_h
#define KORRevolutionSurfaceTOVFunctionXY_h

#include "KORMathFunctionXY.h"

class KORMathFunctionX;

// One coordinate k of a surface of revolution as a function of (u, v):
// F(u, v) = O_k + sum_j (N_kj + cos(a v) M_kj + sin(a v) A_kj) (f_j(u) - O_j), f_j the profile's
// coordinate functions of u. The profile functions are not owned, except by a deep duplicate. The
// sine and cosine of the last v (and of the last V interval) are kept: evaluating writes them.
class KORRevolutionSurfaceTOVFunctionXY : public KORMathFunctionXY
{
public:
  // The rows of M, A and N for coordinate k, the origin coordinate O_k, the angle factor a, the
  // origin O and the three profile functions.
  struct Definition
  {
    double originK = 0.0;
    double a = 0.0;
    double m[3] = {0.0, 0.0, 0.0};
    double rot[3] = {0.0, 0.0, 0.0};
    double n[3] = {0.0, 0.0, 0.0};
    double origin[3] = {0.0, 0.0, 0.0};
  };

  KORRevolutionSurfaceTOVFunctionXY(const Definition& iDefinition, const KORMathFunctionX* const iProfile[3]);
  KORRevolutionSurfaceTOVFunctionXY(const KORRevolutionSurfaceTOVFunctionXY&) = delete;
  KORRevolutionSurfaceTOVFunctionXY& operator=(const KORRevolutionSurfaceTOVFunctionXY&) = delete;
  ~KORRevolutionSurfaceTOVFunctionXY() override;

  const Definition& GetDefinition() const { return _definition; }
  const KORMathFunctionX* GetProfileFunction(int iIndex) const { return _profile[iIndex]; }

  int IsAKindOf(const char* iClassName) const override;
  // What the three profile functions all serve.
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  // Shares the profile functions.
  KORMathFunctionXY* Duplicate() const override;
  // Owns duplicates of the profile functions.
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  double Eval(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  // Functions of this class on the same profile functions and origin only; null otherwise.
  KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                       const double* iCoefficients, double iConstant) const override;

  // Number of sines and cosines computed so far (the cache's work).
  long GetTrigonometricEvaluations() const { return _trigEvaluations; }

private:
  // Which combination of the rows weighs the profile terms.
  enum class Rows
  {
    Rotation,   // M c + A s + N
    FirstV,     // A c - M s
    SecondV,    // M c + A s
    ThirdV      // M s - A c
  };
  void RefreshPoint(double iV) const;
  void RefreshInterval(const KORMathInterval& iV) const;
  template <class Value, class Trig>
  Value Combine(Rows iRows, const Value iValues[3], const Trig& iC, const Trig& iS) const;
  // sum_j values[j] weight_j (values already centred where the formula needs it).
  double Sum(Rows iRows, const double iValues[3]) const;
  KORMathInterval Sum(Rows iRows, const KORMathInterval iValues[3]) const;
  // f_j(u) - O_j, or f_j^(order)(u).
  void ProfileValues(const double& iU, int iOrder, double oValues[3]) const;
  void ProfileValues(const KORMathInterval& iU, int iOrder, KORMathInterval oValues[3]) const;

  Definition _definition;
  const KORMathFunctionX* _profile[3];
  bool _owner = false;
  mutable double _v = 0.0;
  mutable double _sin = 0.0;
  mutable double _cos = 1.0;
  mutable KORMathInterval _vInterval{0.0, 0.0};
  mutable KORMathInterval _sinInterval{0.0, 0.0};
  mutable KORMathInterval _cosInterval{1.0, 1.0};
  mutable long _trigEvaluations = 0;
};

#endif
