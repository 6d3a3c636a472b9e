#ifndef KORTorusTrigFunctions_h
#define KORTorusTrigFunctions_h

#include "KORMathFunctionXY.h"

// What the three coordinate equations of one torus share: the radii and the parameter scales, from
// which each gives the sines and cosines of a parameter (theta = u / uScale, phi = v / vScale).
// They are computed at every call rather than kept from the last one, so that several threads may
// evaluate one torus at once. As a function of (u, v) it is 0.
class KORTorusTrigFunctions : public KORMathFunctionXY
{
public:
  // The trigonometric values at one parameter.
  struct Values
  {
    double cosTheta = 1.0;
    double sinTheta = 0.0;
    // R + r cos(phi), r sin(phi), r cos(phi).
    double rho = 0.0;
    double rSinPhi = 0.0;
    double rCosPhi = 0.0;
  };

  KORTorusTrigFunctions() = default;

  void Init(double iMajorRadius, double iMinorRadius, double iUScale, double iVScale);

  double GetMajorRadius() const { return _majorRadius; }
  double GetMinorRadius() const { return _minorRadius; }
  double GetInverseUScale() const { return _inverseUScale; }
  double GetInverseVScale() const { return _inverseVScale; }
  Values At(double iU, double iV) const;

  int IsAKindOf(const char* iClassName) const override;
  // Value, first and second derivatives and the interval value.
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  double Eval(const double& iX, const double& iY) const override;
  void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy, double* oFxx,
            double* oFxy, double* oFyy) const override;

private:
  // The values of At, computed.
  Values Compute(double iU, double iV) const;

  double _majorRadius = 0.0;
  double _minorRadius = 0.0;
  double _uScale = 1.0;
  double _vScale = 1.0;
  double _inverseUScale = 1.0;
  double _inverseVScale = 1.0;
};

#endif
