#ifndef KORMathTransformation1D_h
#define KORMathTransformation1D_h

// An affine map of the line, x -> a x + b (curve parameter changes). Coefficients: (a, b).
class KORMathTransformation1D
{
public:
  KORMathTransformation1D() = default;
  KORMathTransformation1D(double iA, double iB) : _a(iA), _b(iB) {}
  // The map taking iP0 to iQ0 and iP1 to iQ1; the translation iQ0 - iP0 when iP0 equals iP1.
  KORMathTransformation1D(double iP0, double iQ0, double iP1, double iQ1);

  const char* IsA() const;
  int IsAKindOf(const char* iName) const;

  double GetMatrix1D() const { return _a; }
  double GetVector1D() const { return _b; }
  void GetCoef(double oCoef[2]) const;
  void SetCoef(const double iCoef[2]);
  void SetCoef(double iA, double iB);

  double Apply(double iX) const { return _a * iX + _b; }
  // False (oInverse untouched) when a is 0.
  bool Inverse(KORMathTransformation1D& oInverse) const;
  bool IsIdentity(double iTolerance = 0.) const;

  bool operator==(const KORMathTransformation1D& iOther) const = default;

private:
  double _a = 1.;
  double _b = 0.;
};

// iFirst * iSecond applies iSecond first.
KORMathTransformation1D operator*(const KORMathTransformation1D& iFirst, const KORMathTransformation1D& iSecond);
inline double operator*(const KORMathTransformation1D& iT, double iX) { return iT.Apply(iX); }

#endif
