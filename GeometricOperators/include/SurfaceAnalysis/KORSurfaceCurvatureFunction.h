#ifndef KORSurfaceCurvatureFunction_h
#define KORSurfaceCurvatureFunction_h

#include "KORMathFunctionXY.h"

// Which curvature a KORSurfaceCurvatureFunction gives; any other value gives 0 everywhere.
enum KORCurvatureType : long
{
  KORGaussianCurvature = 0,
  KORMeanCurvature = 1,
  KORLargerPrincipalCurvature = 2,
  KORSmallerPrincipalCurvature = 3
};

// One curvature of the surface (X(u, v), Y(u, v), Z(u, v)) as a function of (u, v), so that the
// minimisers and samplers work on it. The signs follow the normal Pu x Pv. The coordinate functions
// are borrowed: the caller keeps them alive as long as this function. Where Pu x Pv vanishes the
// curvature is undefined and the function gives 0.
class KORSurfaceCurvatureFunction : public KORMathFunctionXY
{
public:
  KORSurfaceCurvatureFunction(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY, const KORMathFunctionXY* iZ,
                              KORCurvatureType iType);
  KORSurfaceCurvatureFunction(const KORSurfaceCurvatureFunction&) = default;
  KORSurfaceCurvatureFunction& operator=(const KORSurfaceCurvatureFunction&) = default;
  ~KORSurfaceCurvatureFunction() override = default;

  void SetType(KORCurvatureType iType) { _type = iType; }
  KORCurvatureType GetType() const { return _type; }

  int IsAKindOf(const char* iClassName) const override;
  // The value only: the derivatives are left to the base's numerical forms.
  int IsOption(long iMask) const override { return (iMask & ~OptionValue) == 0; }
  const char* IsA() const override;
  KORMathFunctionXY* Duplicate() const override;
  using KORMathFunctionXY::Eval;
  double Eval(const double& iU, const double& iV) const override;

private:
  const KORMathFunctionXY* _coordinates[3];
  KORCurvatureType _type;
};

// A new curvature function owned by the caller; the coordinate functions stay borrowed.
KORMathFunctionXY* CreateSurfaceCurvatureFunction(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                  const KORMathFunctionXY* iZ, KORCurvatureType iType);

#endif
