#ifndef KOREquationDistancePtSur_h
#define KOREquationDistancePtSur_h

#include "KORMathFunctionXY.h"

#include <vector>

class KORMathPoint;

// |S(u, v) - P|^2 for a fixed point P and the coordinate functions X, Y, Z of a surface, with its
// derivatives and interval forms. It refers to the coordinate functions: the caller keeps the
// surface's equations open or locked while the function lives.
class KOREquationDistancePtSur : public KORMathFunctionXY
{
public:
  KOREquationDistancePtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                           const KORMathFunctionXY* iZ);
  KOREquationDistancePtSur(const KOREquationDistancePtSur& iOther);
  KOREquationDistancePtSur& operator=(const KOREquationDistancePtSur&) = delete;

  int IsAKindOf(const char* iClassName) const override;
  // False outside 0x77; otherwise true when X, Y and Z serve the request widened to what the formulas
  // read (second derivatives need the first, interval slopes the interval values).
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;

  void SetPoint(const KORMathPoint& iPoint);
  // Another surface patch, for a search that walks patches with one function.
  void SetCoordinates(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ)
  {
    _coordinates[0] = iX;
    _coordinates[1] = iY;
    _coordinates[2] = iZ;
  }

  using KORMathFunctionXY::Eval;
  double Eval(const double& iU, const double& iV) const override;
  void Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
            double* oFuv, double* oFvv) const override;
  void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFu, double* oFv,
            double* oFuu, double* oFuv, double* oFvv) const override;
  double EvalFirstDerivX(const double& iU, const double& iV) const override;
  double EvalFirstDerivY(const double& iU, const double& iV) const override;
  double EvalSecondDerivX2(const double& iU, const double& iV) const override;
  double EvalSecondDerivXY(const double& iU, const double& iV) const override;
  double EvalSecondDerivY2(const double& iU, const double& iV) const override;

  void Eval(const KORMathInterval& iU, const KORMathInterval& iV, long iMask, KORMathInterval* oF,
            KORMathInterval* oFu, KORMathInterval* oFv, KORMathInterval* oFuu, KORMathInterval* oFuv,
            KORMathInterval* oFvv) const override;
  KORMathInterval Eval(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  KORMathInterval EvalFirstDerivX(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  KORMathInterval EvalFirstDerivY(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  KORMathInterval EvalSecondDerivX2(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  KORMathInterval EvalSecondDerivXY(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  KORMathInterval EvalSecondDerivY2(const KORMathInterval& iU, const KORMathInterval& iV) const override;

  // The minima by a KORMinimizePtSur, whose search step bounds the distance coordinate by coordinate.
  KORMathDiagnostic Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMinima,
                             const KORMathAttrList* iOptions = nullptr) const override;

private:
  double _point[3];
  const KORMathFunctionXY* _coordinates[3];
  // Coordinate grids of the grid form, kept between calls so that a repeated grid allocates nothing.
  mutable std::vector<double> _grid;
};

// A new KOREquationDistancePtSur owned by the caller (null when memory is exhausted).
KORMathFunctionXY* CreateEquationDistancePtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX,
                                               const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);

#endif
