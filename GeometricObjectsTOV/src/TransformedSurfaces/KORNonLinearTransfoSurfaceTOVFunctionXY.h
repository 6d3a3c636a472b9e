#ifndef KORNonLinearTransfoSurfaceTOVFunctionXY_h
#define KORNonLinearTransfoSurfaceTOVFunctionXY_h

#include "KORMathFunctionXY.h"

#include <memory>

class KORMathNonLinearTransformation;

// One coordinate (0, 1 or 2) of the image of a patch F = (fx, fy, fz) by a non-linear transformation:
// the value is that coordinate of the image of F(u, v), the first partials the Jacobian's row times
// those of F, the interval value the transformation's enclosure over the enclosures of fx, fy, fz.
// Higher partials are the library's numerical ones. The function owns its copy of the
// transformation and, so that it stays valid when the reference rebuilds its equations, copies of
// fx, fy and fz.
class KORNonLinearTransfoSurfaceTOVFunctionXY : public KORMathFunctionXY
{
public:
  // A missing transformation is the identity.
  KORNonLinearTransfoSurfaceTOVFunctionXY(int iCoordinate, const KORMathFunctionXY* const iFunctions[3],
                                          const KORMathNonLinearTransformation* iTransformation,
                                          double iArcTangentLimit);
  KORNonLinearTransfoSurfaceTOVFunctionXY(const KORNonLinearTransfoSurfaceTOVFunctionXY& iOther);
  KORNonLinearTransfoSurfaceTOVFunctionXY& operator=(const KORNonLinearTransfoSurfaceTOVFunctionXY&) = delete;
  ~KORNonLinearTransfoSurfaceTOVFunctionXY() override;

  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;
  // No bit outside 0x17.
  int IsOption(long iMask) const override;
  KORMathFunctionXY* Duplicate() const override;
  KORMathFunctionXY* DeepDuplicate() const override;

  using KORMathFunctionXY::Eval;
  double Eval(const double& iX, const double& iY) const override;
  KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const override;
  double EvalFirstDerivX(const double& iX, const double& iY) const override;
  double EvalFirstDerivY(const double& iX, const double& iY) const override;

private:
  // F(u, v) and the row of the Jacobian there.
  void JacobianRow(const double& iX, const double& iY, double oRow[3]) const;

  int _coordinate;
  std::unique_ptr<KORMathFunctionXY> _functions[3];
  std::unique_ptr<KORMathNonLinearTransformation> _transformation;
  double _arcTangentLimit;
};

#endif
