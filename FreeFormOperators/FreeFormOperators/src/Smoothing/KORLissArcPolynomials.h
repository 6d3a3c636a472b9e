#ifndef KORLissArcPolynomials_h
#define KORLissArcPolynomials_h

#include "Support/KORDoubleQuad.h"

#include <cstddef>
#include <vector>

class KORFrFNurbsMultiForm;

// The per-arc polynomials of a polynomial, clamped one-form, with the coefficients GetEquations gives,
// in a buffer kept from one deviation measure to the next (GetEquations allocates a polynomial per arc
// and coordinate each time).
class KORLissArcPolynomials
{
public:
  // False, nothing kept, for a rational, periodic or multi-form form (GetEquations then).
  bool Build(const KORFrFNurbsMultiForm& iForm);
  // Point and first derivative (three doubles each, z = 0 in dimension 2) of arc iArc (from 1) at a
  // local parameter, with the sums of KORMathPolynomX::Eval for a value and a slope.
  void Eval(long iArc, double iLocal, double* oPoint, double* oDerivative) const
  {
    if (_size == 6)
      EvalArc<6>(iArc, iLocal, oPoint, oDerivative);
    else
      EvalArc<0>(iArc, iLocal, oPoint, oDerivative);
  }

  // The point alone, and the derivative alone, with the same sums as Eval, in either quad form (the
  // four-double one only in code built for it).
  template <class Quad = KORDoubleQuadPairs>
  [[gnu::always_inline]] void EvalPoint(long iArc, double iLocal, double* oPoint) const
  {
    if (_size == 6)
      EvalValues<Quad, 6, 0>(iArc, iLocal, oPoint);
    else
      EvalValues<Quad, 0, 0>(iArc, iLocal, oPoint);
  }
  template <class Quad = KORDoubleQuadPairs>
  [[gnu::always_inline]] void EvalDerivative(long iArc, double iLocal, double* oDerivative) const
  {
    if (_size == 6)
      EvalValues<Quad, 6, 1>(iArc, iLocal, oDerivative);
    else
      EvalValues<Quad, 0, 1>(iArc, iLocal, oDerivative);
  }

  // EvalPoint and EvalDerivative built for four-double registers, as the deviation measure runs them where
  // the processor has them (for tests of their bits); false, nothing done, where it lacks them.
  bool EvalAloneWide(long iArc, double iLocal, double* oPoint, double* oDerivative) const;

private:
  // The three coordinates side by side, a fourth place padding them.
  static constexpr std::size_t kLanes = 4;

  template <std::size_t Size>
  void EvalArc(long iArc, double iLocal, double* oPoint, double* oDerivative) const
  {
    const std::size_t size = Size ? Size : _size;
    const double* values = _coefficients.data() + static_cast<std::size_t>(iArc - 1) * 2 * kLanes * size;
    const double* slopes = values + kLanes * size;
    double f[3] = {}, d[3] = {};
    for (std::size_t i = size - 1; i >= 1; --i)
      for (std::size_t c = 0; c < 3; ++c)
      {
        f[c] = f[c] * iLocal + values[i * kLanes + c];
        d[c] = d[c] * iLocal + slopes[i * kLanes + c];
      }
    for (std::size_t c = 0; c < 3; ++c)
    {
      oPoint[c] = f[c] * iLocal + values[c];
      oDerivative[c] = d[c];
    }
  }

  // The value (Slope 0) or the slope (Slope 1) terms alone: each is its own sum in EvalArc, the three
  // lanes and the padding side by side, each lane with its scalar operations. Always inlined, so that a
  // caller built for four-double registers evaluates in them.
  template <class Quad, std::size_t Size, std::size_t Slope>
  [[gnu::always_inline]] void EvalValues(long iArc, double iLocal, double* oValues) const
  {
    const std::size_t size = Size ? Size : _size;
    const double* terms =
      _coefficients.data() + static_cast<std::size_t>(iArc - 1) * 2 * kLanes * size + Slope * kLanes * size;
    Quad values, term;
    DoubleQuadOf(0.0, 0.0, 0.0, 0.0, values);
    for (std::size_t i = size - 1; i >= 1; --i)
    {
      DoubleLoadQuad(terms + i * kLanes, term);
      values = values * iLocal + term;
    }
    if (!Slope)
    {
      DoubleLoadQuad(terms, term);
      values = values * iLocal + term;
    }
    oValues[0] = DoubleLane(values, 0);
    oValues[1] = DoubleLane(values, 1);
    oValues[2] = DoubleLane(values, 2);
  }

  std::size_t _size = 0;
  // Per arc a, from a 2 kLanes (degree + 1): coefficient e (constant first) of coordinate c at
  // kLanes e + c, then the slope terms e times that coefficient at the same places.
  std::vector<double> _coefficients;
};

#endif
