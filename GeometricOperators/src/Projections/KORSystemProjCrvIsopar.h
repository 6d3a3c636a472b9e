#ifndef KORSystemProjCrvIsopar_h
#define KORSystemProjCrvIsopar_h

#include "KORMathSystemXY.h"

class KORMathFunctionX;
class KORMathFunctionXY;

// The normal projection of a curve C(t) restricted to an iso-parametric line of a surface S, as the
// 2 x 2 system F = (S - C).Su, G = (S - C).Sv in (x, t), x the surface parameter left free on the
// line. Its isolated roots are where the projected curve crosses the line. The six coordinate
// functions are borrowed.
class KORSystemProjCrvIsopar : public KORMathSystemXY
{
public:
  ~KORSystemProjCrvIsopar() override;

  // Values and first partials only: the second partials are left to the numerical forms of the base.
  int IsOption(long iMask) const override;

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  // With a mask of values and first partials, the surface is evaluated once per sample of x.
  void EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
             double* oFxx, double* oFxy, double* oFyy) const override;
  void EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oG, double* oGx, double* oGy,
             double* oGxx, double* oGxy, double* oGyy) const override;
  void EvalF(const double& iX, const double& iT, long iMask, double* oF, double* oFx, double* oFt, double* oFxx,
             double* oFxt, double* oFtt) const override;
  void EvalG(const double& iX, const double& iT, long iMask, double* oG, double* oGx, double* oGt, double* oGxx,
             double* oGxt, double* oGtt) const override;
  double EvalF(const double& iX, const double& iT) const override;
  double EvalG(const double& iX, const double& iT) const override;
  double EvalFirstDerivFX(const double& iX, const double& iT) const override;
  double EvalFirstDerivFY(const double& iX, const double& iT) const override;
  double EvalFirstDerivGX(const double& iX, const double& iT) const override;
  double EvalFirstDerivGY(const double& iX, const double& iT) const override;

  // The fixed value of the iso-parametric line.
  double GetIsoValue() const { return _iso; }

protected:
  enum class FixedParameter
  {
    U,
    V
  };
  KORSystemProjCrvIsopar(const KORMathFunctionXY* const iSurface[3], const KORMathFunctionX* const iCurve[3],
                         double iIso, FixedParameter iFixed);

private:
  // The surface on the line at x: S, Su, Sv, their derivatives along x, and S's own derivative along x.
  struct LinePoint
  {
    double s[3], su[3], sv[3], dsu[3], dsv[3];
  };
  void EvalLine(double iX, bool iDerivatives, LinePoint& oPoint) const;
  // (F, Fx, Ft) and (G, Gx, Gt) at the curve point of t against the surface point of the line.
  void Combine(const LinePoint& iPoint, double iT, bool iDerivatives, double* oF, double* oG) const;
  void Evaluate(double iX, double iT, bool iDerivatives, double* oF, double* oG) const;
  // The value and first partials of F, or of G when iOfG, that iMask asks.
  void EvalAtPoint(bool iOfG, double iX, double iT, long iMask, double* oValue, double* oDx, double* oDt) const;
  // Entry 0 (value), 1 (along x) or 2 (along t) of F, or of G when iOfG.
  double Entry(double iX, double iT, bool iOfG, int iEntry) const;
  void EvalGrid(bool iOfG, const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oValue,
                double* oDx, double* oDt) const;

  const KORMathFunctionXY* _surface[3];
  const KORMathFunctionX* _curve[3];
  double _iso;
  FixedParameter _fixed;
};

#endif
