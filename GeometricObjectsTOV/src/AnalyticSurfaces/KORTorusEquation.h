#ifndef KORTorusEquation_h
#define KORTorusEquation_h

#include "KORMathCoordinateGroup.h"
#include "KORMathFunctionXY.h"
#include "KORMathTorusTerms.h"
#include "KORTorusTrigFunctions.h"

class KORTorusTrigFunctions;

// One coordinate of a torus as a function of its parameters (u, v):
// f(u, v) = o + (p cos(theta) + q sin(theta)) (R + r cos(phi)) + k r sin(phi), theta = u / uScale,
// phi = v / vScale, with (p, q, k, o) the coordinate of I, J, K and O. The radii and scales come from
// the torus's shared KORTorusTrigFunctions, which the function refers to without owning. Terms whose
// coefficients are zero are skipped.
class KORTorusEquation : public KORMathFunctionXY, public KORMathCoordinateGroup
{
public:
  KORTorusEquation(const KORTorusTrigFunctions* iTrig, double iP, double iQ, double iK, double iO);
  ~KORTorusEquation() override;

  int IsAKindOf(const char* iClassName) const override;
  // Value, first and second derivatives and the interval value.
  int IsOption(long iMask) const override;
  const char* IsA() const override;
  // Shares the trigonometric object.
  KORMathFunctionXY* Duplicate() const override;

  double Eval(const double& iU, const double& iV) const override;
  void Eval(const double& iU, const double& iV, long iMask, double* oF, double* oFu, double* oFv, double* oFuu,
            double* oFuv, double* oFvv) const override;
  KORMathInterval Eval(const KORMathInterval& iU, const KORMathInterval& iV) const override;
  // The three coordinates of one torus (one trigonometric object) share its values.
  bool SharesValuesWith(const KORMathFunctionXY* const* iXYZ) const override;
  void EvalTogether(const KORMathFunctionXY* const* iXYZ, double iU, double iV, long iMask, double* oF, double* oFu,
                    double* oFv, double* oFuu, double* oFuv, double* oFvv) const override;
  using KORMathFunctionXY::EvalFirstDerivX;
  using KORMathFunctionXY::EvalFirstDerivY;
  using KORMathFunctionXY::EvalSecondDerivX2;
  using KORMathFunctionXY::EvalSecondDerivXY;
  using KORMathFunctionXY::EvalSecondDerivY2;
  using KORMathFunctionXY::Eval;
  double EvalFirstDerivX(const double& iU, const double& iV) const override;
  double EvalFirstDerivY(const double& iU, const double& iV) const override;
  double EvalSecondDerivX2(const double& iU, const double& iV) const override;
  double EvalSecondDerivXY(const double& iU, const double& iV) const override;
  double EvalSecondDerivY2(const double& iU, const double& iV) const override;
  double EvalThirdDerivX3(const double& iU, const double& iV) const override;
  double EvalThirdDerivX2Y(const double& iU, const double& iV) const override;
  double EvalThirdDerivXY2(const double& iU, const double& iV) const override;
  double EvalThirdDerivY3(const double& iU, const double& iV) const override;

private:
  // The closed form on this coordinate and its values at one parameter.
  struct Terms
  {
    KORMathTorusTerms<double> closedForm;
    KORMathTorusTerms<double>::At at;
  };
  Terms At(double iU, double iV) const;
  Terms TermsFrom(const KORTorusTrigFunctions::Values& iValues) const;
  void Fill(const Terms& iTerms, long iMask, double* oF, double* oFu, double* oFv, double* oFuu, double* oFuv,
            double* oFvv) const;
  // The closed form on this coordinate, at a point (Scalar double) or over a box (Scalar
  // KORMathInterval).
  template <class Scalar>
  KORMathTorusTerms<double, Scalar> ClosedForm() const
  {
    return {_o, _p, _q, _k, _trig->GetMajorRadius(), _trig->GetMinorRadius(), _trig->GetInverseUScale(),
            _trig->GetInverseVScale()};
  }
  bool HasRadialTerm() const { return (_kind & 1) != 0; }

  const KORTorusTrigFunctions* _trig;
  double _p;
  double _q;
  double _k;
  double _o;
  // Bit 1: p or q non-zero; bit 2: k non-zero.
  int _kind;
};

#endif
