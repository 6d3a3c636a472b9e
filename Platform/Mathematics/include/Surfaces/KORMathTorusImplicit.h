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
    const Local<Value> l(*this, iX);
    const Value radial = _w * l.square - _inverseRatio - _ratio;
    return KORMathSquare(radial) + (4.0 * _ratio) * (_w * KORMathSquare(l.z) - _inverseRatio);
  }

  template <class Value>
  Value EvalFirstDeriv(long iI, const Value iX[3]) const
  {
    const Local<Value> l(*this, iX);
    return 4.0 * _w * ((_w * l.square - _inverseRatio - _ratio) * l.d[iI] + (2.0 * _ratio * _axis[iI]) * l.z);
  }

  template <class Value>
  Value EvalSecondDeriv(long iI, long iJ, const Value iX[3]) const
  {
    const Local<Value> l(*this, iX);
    if (iI == iJ)
      return 4.0 * _w *
             (_w * l.square - _inverseRatio - _ratio + 2.0 * _ratio * _axis[iI] * _axis[iI] +
              (2.0 * _w) * KORMathSquare(l.d[iI]));
    return 8.0 * _w * (_ratio * _axis[iI] * _axis[iJ] + _w * l.d[iI] * l.d[iJ]);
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

  double _centre[3];
  double _axis[3];
  // R / r, r / R and w = 1 / (R r).
  double _ratio;
  double _inverseRatio;
  double _w;
};

#endif
