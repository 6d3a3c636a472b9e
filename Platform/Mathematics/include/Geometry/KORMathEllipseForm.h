#ifndef KORMathEllipseForm_h
#define KORMathEllipseForm_h

#include <cmath>

// The closed form of a circle or an ellipse about its centre, in space (Vector = KORMathVector), in a
// plane (KORMathVector2D) or along one coordinate (double). At parameter t the angle is a = k t + s
// and the offset from the centre is cos(a) A + sin(a) B, A and B conjugate semi-axis vectors (R U and
// R V for a circle of radius R in the frame U, V). Its derivative of order n is
// k^n (cos(a + n pi / 2) A + sin(a + n pi / 2) B).
//
// Every evaluator of circles and ellipses (the curves, their coordinate functions, the math circle)
// computes through this one form.
template <class Vector>
class KORMathEllipseForm
{
public:
  KORMathEllipseForm() = default;
  KORMathEllipseForm(const Vector& iA, const Vector& iB, double iScale, double iShift = 0.0)
    : _a(iA), _b(iB), _scale(iScale), _shift(iShift)
  {
  }

  const Vector& GetA() const { return _a; }
  const Vector& GetB() const { return _b; }
  double GetScale() const { return _scale; }
  double GetShift() const { return _shift; }
  double AngleAt(double iParam) const { return _scale * iParam + _shift; }

  // The offset of the point (order 0) or its derivative of order iOrder >= 0.
  Vector Eval(double iParam, int iOrder = 0) const
  {
    const double angle = AngleAt(iParam);
    return Derivative(std::cos(angle), std::sin(angle), iOrder);
  }

  // The offset and the derivatives whose order n has bit n of iOrders set (orders below 31), into
  // oValues[n]; the other elements are left as they are. The angle's cosine and sine are computed once.
  void Eval(double iParam, unsigned iOrders, Vector* oValues) const
  {
    const double angle = AngleAt(iParam);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    for (int order = 0; iOrders >> order; ++order)
      if ((iOrders >> order) & 1u)
        oValues[order] = Derivative(cosine, sine, order);
  }

  // The derivative of order iOrder from the cosine and sine of the angle.
  Vector Derivative(double iCosine, double iSine, int iOrder) const
  {
    double factor = 1.0;
    for (int n = 0; n < iOrder; ++n)
      factor *= _scale;
    // Each order turns (cos, sin) a quarter forward.
    switch (iOrder & 3)
    {
    case 0:
      return (factor * iCosine) * _a + (factor * iSine) * _b;
    case 1:
      return (factor * -iSine) * _a + (factor * iCosine) * _b;
    case 2:
      return (factor * -iCosine) * _a + (factor * -iSine) * _b;
    default:
      return (factor * iSine) * _a + (factor * -iCosine) * _b;
    }
  }

  // The angle in (-pi, pi] of an offset from the centre, taken in the plane of A and B (a component
  // out of that plane is ignored); for a point of the curve, its angle modulo 2 pi. The axes need not
  // be orthogonal: the coordinates come from the Gram matrix of A and B, up to its positive
  // determinant.
  double AngleOf(const Vector& iOffset) const
  {
    const double da = iOffset * _a;
    const double db = iOffset * _b;
    const double ab = _a * _b;
    return std::atan2((_a * _a) * db - ab * da, (_b * _b) * da - ab * db);
  }

  // The parameter of that angle, (angle - s) / k, not brought into any window.
  double ParamOf(const Vector& iOffset) const { return (AngleOf(iOffset) - _shift) / _scale; }

private:
  Vector _a{};
  Vector _b{};
  double _scale = 1.0;
  double _shift = 0.0;
};

#endif
