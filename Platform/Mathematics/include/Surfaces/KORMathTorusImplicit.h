#ifndef KORMathTorusImplicit_h
#define KORMathTorusImplicit_h

#include "KORMathPoint.h"
#include "KORMathScalarFunctions.h"
#include "KORMathVector.h"

// The implicit form of a torus of centre O, unit axis K and radii R, r, scaled by w^2 = 1 / (R r)^2:
// f(X) = w^2 ((|D|^2 + R^2 - r^2)^2 - 4 R^2 |K ^ D|^2), D = X - O. Zero on the torus, negative inside
// the tube, positive outside. Its value and derivatives up to the third are written once for a
// point (Value double) and for a box (Value KORMathInterval).
class KORMathTorusImplicit
{
public:
  KORMathTorusImplicit(const KORMathPoint& iCentre, const KORMathVector& iAxis, double iMajorRadius,
                       double iMinorRadius)
    : _centre{iCentre.GetX(), iCentre.GetY(), iCentre.GetZ()}, _axis{iAxis.GetX(), iAxis.GetY(), iAxis.GetZ()},
      _ratio(iMajorRadius / iMinorRadius), _inverseRatio(iMinorRadius / iMajorRadius),
      _w(1.0 / (iMajorRadius * iMinorRadius))
  {
  }

  // The reference point the formulas measure from.
  const double* GetOrigin() const { return _centre; }

  // f = (w |D|^2 - r / R - R / r)^2 + 4 (R / r) (w z^2 - r / R): |D|^2 and z^2 appear once each, which
  // keeps the image of a box tight.
  template <class Value>
  Value Eval(const Value iX[3]) const
  {
    return ValueOf(Local<Value>(*this, iX));
  }

  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    return FirstDerivOf(Local<Value>(*this, iX), iI);
  }

  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value iX[3]) const
  {
    return SecondDerivOf(Local<Value>(*this, iX), iI, iJ);
  }

  // The value and the gradient at one place, D taken once: the values of Eval and EvalFirstDeriv.
  template <class Value>
  Value EvalWithGradient(const Value iX[3], Value oGradient[3]) const
  {
    const Local<Value> l(*this, iX);
    for (long i = 0; i < 3; ++i)
      oGradient[i] = FirstDerivOf(l, i);
    return ValueOf(l);
  }

  // The value and the upper triangle of the Hessian (j >= i) over one place, D taken once: the values
  // of Eval and EvalSecondDeriv. A box image asks for all of them over the same box.
  template <class Value>
  Value EvalWithHessian(const Value iX[3], Value oHessian[3][3]) const
  {
    const Local<Value> l(*this, iX);
    for (long i = 0; i < 3; ++i)
      for (long j = i; j < 3; ++j)
        oHessian[i][j] = SecondDerivOf(l, i, j);
    return ValueOf(l);
  }

  // 8 w^2 (delta_ik D_j + delta_jk D_i + delta_ij D_k).
  template <class Value>
  Value EvalThirdDeriv(long iI, long iJ, long iK, const Value iX[3]) const
  {
    const Local<Value> l(*this, iX);
    Value sum(0.0);
    if (iI == iK)
      sum += l.d[iJ];
    if (iJ == iK)
      sum += l.d[iI];
    if (iI == iJ)
      sum += l.d[iK];
    return (8.0 * _w * _w) * sum;
  }

private:
  // D = X - O, z = D . K and |D|^2 of a point.
  template <class Value>
  struct Local
  {
    Local(const KORMathTorusImplicit& iForm, const Value iX[3]) : z(0.0), square(0.0)
    {
      for (int i = 0; i < 3; ++i)
      {
        d[i] = iX[i] - iForm._centre[i];
        z += d[i] * iForm._axis[i];
        square += KORMathSquare(d[i]);
      }
    }
    Value d[3];
    Value z;
    Value square;
  };

  template <class Value>
  Value ValueOf(const Local<Value>& iL) const
  {
    const Value radial = _w * iL.square - _inverseRatio - _ratio;
    return KORMathSquare(radial) + (4.0 * _ratio) * (_w * KORMathSquare(iL.z) - _inverseRatio);
  }

  template <class Value>
  Value FirstDerivOf(const Local<Value>& iL, long iI) const
  {
    return 4.0 * _w * ((_w * iL.square - _inverseRatio - _ratio) * iL.d[iI] + (2.0 * _ratio * _axis[iI]) * iL.z);
  }

  template <class Value>
  Value SecondDerivOf(const Local<Value>& iL, long iI, long iJ) const
  {
    if (iI == iJ)
      return 4.0 * _w *
             (_w * iL.square - _inverseRatio - _ratio + 2.0 * _ratio * _axis[iI] * _axis[iI] +
              (2.0 * _w) * KORMathSquare(iL.d[iI]));
    return 8.0 * _w * (_ratio * _axis[iI] * _axis[iJ] + _w * iL.d[iI] * iL.d[iJ]);
  }

  double _centre[3];
  double _axis[3];
  // R / r, r / R and w = 1 / (R r).
  double _ratio;
  double _inverseRatio;
  double _w;
};

#endif
