#ifndef KORTransfoPCrvEquationX_h
#define KORTransfoPCrvEquationX_h

#include "KORMathFunctionX.h"

class KORMathNonLinearTransformation2D;
class KORPCurve;

// One coordinate of an arc of a curve of the parameter plane under a non-linear transformation T of
// the plane, plus a shift: u'(t) = T1(U(t), V(t)) + shift (coordinate 0) or v'(t) = T2(U(t), V(t)) +
// shift (coordinate 1), U and V being the source curve's functions of that arc. Refers to the source,
// its arc functions (kept by the source's equation cache) and the transformation without owning them.
class KORTransfoPCrvEquationX : public KORMathFunctionX
{
public:
  // Takes the source's functions of the arc (GetEquationUV): the source must be locked in strict mode,
  // and what that call raises passes on.
  KORTransfoPCrvEquationX(bool iCoordinate, double iShift, KORPCurve* iSource, long iArc,
                          KORMathNonLinearTransformation2D* iTransformation);
  KORTransfoPCrvEquationX(const KORTransfoPCrvEquationX& iOther);
  KORTransfoPCrvEquationX& operator=(const KORTransfoPCrvEquationX&) = delete;
  ~KORTransfoPCrvEquationX() override;

  const char* IsA() const override;
  // "KORTransfoPCrvEquationX" and "KORMathFunctionX" only.
  int IsAKindOf(const char* iClassName) const override;
  // Point forms up to the third order; the interval value when U and V have one.
  int IsOption(long iMask) const override;

  using KORMathFunctionX::Eval;
  using KORMathFunctionX::EvalFirstDeriv;
  using KORMathFunctionX::EvalSecondDeriv;
  double Eval(const double& iT) const override;
  KORMathInterval Eval(const KORMathInterval& iDomain) const override;
  double EvalFirstDeriv(const double& iT) const override;
  double EvalSecondDeriv(const double& iT) const override;
  // Bit 1 the value, 2 the first, 4 the second derivative; outputs of clear bits are left alone.
  void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;

  // A new function of the same coordinate, shift, source, transformation and arc functions.
  KORMathFunctionX* Duplicate() const override;
  KORMathFunctionX* DeepDuplicate() const override;

private:
  // The transformation's coordinate (1 or 2) of this function.
  int TransformationCoordinate() const { return _coordinate ? 2 : 1; }

  bool _coordinate;
  double _shift;
  KORPCurve* _source;
  KORMathNonLinearTransformation2D* _transformation;
  const KORMathFunctionX* _u;
  const KORMathFunctionX* _v;
};

#endif
