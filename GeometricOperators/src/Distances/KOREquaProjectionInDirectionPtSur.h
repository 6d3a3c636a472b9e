#ifndef KOREquaProjectionInDirectionPtSur_h
#define KOREquaProjectionInDirectionPtSur_h

#include "KORMathPolynomXY.h"
#include "KORMathSystemXY.h"

class KORMathPoint;
class KORMathVector;
class KORSurface;

// Two polynomial equations of a surface patch, F = N1.(S - P) and G = N2.(S - P) with N1 and N2 unit
// and perpendicular to a direction, whose common zeros are the points of the patch on the line through
// P along the direction. Moving P only shifts the constant terms.
class KOREquaProjectionInDirectionPtSur : public KORMathSystemXY
{
public:
  // iX, iY, iZ: the patch's polynomial coordinates; P starts at the origin.
  KOREquaProjectionInDirectionPtSur(const KORMathVector& iDirection, const KORMathPolynomXY& iX,
                                    const KORMathPolynomXY& iY, const KORMathPolynomXY& iZ);

  int IsAKindOf(const char* iClassName) const override;
  // True when F and G both serve the request.
  int IsOption(long iMask) const override;
  const char* IsA() const override;

  // Moves the line to pass through iPoint.
  void SetPoint(const KORMathPoint& iPoint);

  using KORMathSystemXY::EvalF;
  using KORMathSystemXY::EvalG;
  void EvalF(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx, double* oFy,
             double* oFxx, double* oFxy, double* oFyy) const override;
  void EvalF(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
             double* oFxy, double* oFyy) const override;
  double EvalF(const double& iX, const double& iY) const override;
  void EvalG(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oG, double* oGx, double* oGy,
             double* oGxx, double* oGxy, double* oGyy) const override;
  void EvalG(const double& iX, const double& iY, long iMask, double* oG, double* oGx, double* oGy, double* oGxx,
             double* oGxy, double* oGyy) const override;
  double EvalG(const double& iX, const double& iY) const override;
  double EvalFirstDerivFX(const double& iX, const double& iY) const override;
  double EvalFirstDerivFY(const double& iX, const double& iY) const override;
  double EvalFirstDerivGX(const double& iX, const double& iY) const override;
  double EvalFirstDerivGY(const double& iX, const double& iY) const override;
  double EvalSecondDerivFX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivFXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivFY2(const double& iX, const double& iY) const override;
  double EvalSecondDerivGX2(const double& iX, const double& iY) const override;
  double EvalSecondDerivGXY(const double& iX, const double& iY) const override;
  double EvalSecondDerivGY2(const double& iX, const double& iY) const override;
  void EvalF(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
             KORMathInterval* oFx, KORMathInterval* oFy) const override;
  void EvalG(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oG,
             KORMathInterval* oGx, KORMathInterval* oGy) const override;

  const double* GetFirstNormal() const { return _n1; }
  const double* GetSecondNormal() const { return _n2; }

private:
  double _n1[3];
  double _n2[3];
  KORMathPolynomXY _f;
  KORMathPolynomXY _g;
  double _c1 = 0.0;
  double _c2 = 0.0;
};

// The system of patch (iPatchU, iPatchV) of iSurface and the direction, owned by the caller; null when
// the patch's coordinates are not polynomials or memory is exhausted.
KORMathSystemXY* CreateEquaProjectionInDirectionPtSur(const KORSurface* iSurface, const KORMathVector& iDirection,
                                                      long iPatchU, long iPatchV);

#endif
