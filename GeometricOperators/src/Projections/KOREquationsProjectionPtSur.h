#ifndef KOREquationsProjectionPtSur_h
#define KOREquationsProjectionPtSur_h

#include "KORMathSystemXY.h"

class KORMathFunctionXY;
class KORMathPoint;

// The feet of the perpendiculars from a point P to a surface, as the 2 x 2 system in (u, v)
// F = (P - S).Su, G = (P - S).Sv. The coordinate functions are borrowed; P is copied.
class KOREquationsProjectionPtSur : public KORMathSystemXY
{
public:
  KOREquationsProjectionPtSur(const KORMathPoint& iPoint, const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                              const KORMathFunctionXY* iZ);
  ~KOREquationsProjectionPtSur() override;

  // Another patch, or another point, for the same system: its solver's workspace is kept.
  void SetCoordinates(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ);
  void SetPoint(const KORMathPoint& iPoint);
  const KORMathFunctionXY* Coordinate(int iIndex) const { return _coordinates[iIndex]; }

  int IsAKindOf(const char* iClassName) const override;
  // Values, first and second partials, when the coordinates serve one order more.
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  void EvalF(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
             double* oFuv, double* oFvv) const override;
  double EvalF(const double& iU, const double& iV) const override;
  void EvalG(const double& iU, const double& iV, long iMask, double* oG, double* oGu, double* oGv, double* oGuu,
             double* oGuv, double* oGvv) const override;
  double EvalG(const double& iU, const double& iV) const override;
  double EvalFirstDerivFX(const double& iU, const double& iV) const override;
  double EvalFirstDerivFY(const double& iU, const double& iV) const override;
  double EvalFirstDerivGX(const double& iU, const double& iV) const override;
  double EvalFirstDerivGY(const double& iU, const double& iV) const override;
  double EvalSecondDerivFX2(const double& iU, const double& iV) const override;
  double EvalSecondDerivFXY(const double& iU, const double& iV) const override;
  double EvalSecondDerivFY2(const double& iU, const double& iV) const override;
  double EvalSecondDerivGX2(const double& iU, const double& iV) const override;
  double EvalSecondDerivGXY(const double& iU, const double& iV) const override;
  double EvalSecondDerivGY2(const double& iU, const double& iV) const override;

private:
  // F, G and their partials up to iOrder at (u, v): f[0..5] = F, Fu, Fv, Fuu, Fuv, Fvv; g likewise.
  // The solver asks for F then G at one place: the jets of the last place serve the next call there
  // once.
  void Evaluate(double iU, double iV, int iOrder, double* oF, double* oG) const;
  void Compute(double iU, double iV, int iOrder, double* oF, double* oG) const;

  const KORMathFunctionXY* _coordinates[3];
  double _point[3];
  mutable double _lastU = 0.0;
  mutable double _lastV = 0.0;
  mutable int _lastOrder = -1;
  mutable double _lastF[6] = {};
  mutable double _lastG[6] = {};
};

#endif
