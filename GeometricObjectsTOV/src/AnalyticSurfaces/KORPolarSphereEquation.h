#ifndef KORPolarSphereEquation_h
#define KORPolarSphereEquation_h

#include "KORMaskedFunctionXY.h"
#include "KORMathCoordinateGroup.h"

// One coordinate of a sphere's patch: f(x, y) = c + cos(w y) (a cos(w x) + b sin(w x)) + k sin(w y).
class KORPolarSphereEquation : public KORMaskedFunctionXY, public KORMathCoordinateGroup
{
public:
  KORPolarSphereEquation(double iC, double iA, double iB, double iK, double iW);
  KORPolarSphereEquation(const KORPolarSphereEquation& iOther);
  KORPolarSphereEquation& operator=(const KORPolarSphereEquation&) = delete;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;
  // The three coordinates of one sphere (one frequency) share the cosines and sines.
  bool SharesValuesWith(const KORMathFunctionXY* const* iXYZ) const override;
  void EvalTogether(const KORMathFunctionXY* const* iXYZ, double iU, double iV, long iMask, double* oF, double* oFu,
                    double* oFv, double* oFuu, double* oFuv, double* oFvv) const override;
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
            double* oFxx, double* oFxy, double* oFyy) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
            KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
            KORMathInterval* oFyy) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;
  double EvalSecondDerivX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivX3(const double& iX, const double& iY) const override;
  double EvalThirdDerivX2Y(const double& iX, const double& iY) const override;
  double EvalThirdDerivXY2(const double& iX, const double& iY) const override;
  double EvalThirdDerivY3(const double& iX, const double& iY) const override;
  using KORMaskedFunctionXY::EvalFirstDerivX;
  using KORMaskedFunctionXY::EvalFirstDerivY;
  using KORMaskedFunctionXY::EvalSecondDerivX2;
  using KORMaskedFunctionXY::EvalSecondDerivXY;
  using KORMaskedFunctionXY::EvalSecondDerivY2;

  // fx, as a new polar sphere equation owned by the caller.
  KORMathFunctionXY* CreateDerivX() const override;
  // New trigonometric functions of y at x = iX and of x at y = iY, owned by the caller.
  KORMathFunctionX* CreateIsoparX(const double& iX) const override;
  KORMathFunctionX* CreateIsoparY(const double& iY) const override;

private:
  double _c;
  double _a;
  double _b;
  double _k;
  double _w;
  double _w2;
  double _w3;
};

#endif
