#ifndef KORPolynomialValueAndSlope_h
#define KORPolynomialValueAndSlope_h

// Value and slope of c0 + c1 t + ... + cd t^d (d at most MaxDegree) in one Horner pass, the slope's
// coefficients i c_i formed once: the evaluator of a bracketed Newton search on a polynomial that
// changes with every search, so that each step costs two sums and no call. Degree > 0 fixes the degree
// (the loop unrolled, the same sums); 0 takes it from the constructor. The coefficients are borrowed.
template <int MaxDegree, int Degree = 0>
class KORPolynomialValueAndSlope
{
  static_assert(MaxDegree >= 1 && Degree >= 0 && Degree <= MaxDegree);

public:
  KORPolynomialValueAndSlope(const double* iCoefficients, int iDegree)
    : _coefficients(iCoefficients), _degree(Degree > 0 ? Degree : iDegree)
  {
    for (int i = 1; i <= _degree; ++i)
      _slope[i - 1] = static_cast<double>(i) * iCoefficients[i];
  }

  [[gnu::always_inline]] void operator()(double iT, double& oF, double& oSlope) const
  {
    const int degree = Degree > 0 ? Degree : _degree;
    double f = 0.0, d = 0.0;
    for (int i = degree; i >= 1; --i)
    {
      f = f * iT + _coefficients[i];
      d = d * iT + _slope[i - 1];
    }
    oF = f * iT + _coefficients[0];
    oSlope = d;
  }

private:
  const double* _coefficients;
  int _degree;
  double _slope[MaxDegree];
};

#endif
