#ifndef KORGSDModParam_h
#define KORGSDModParam_h

// The parameter modification law of the global deformation: a monotone y(x) mapping [0, 1] onto itself
// with end slopes g*s1 and g*s2 (g a ratio of two lengths), built from two Bernstein polynomials
// P1, P2 as y = P2(tau) with P1(tau) = x, continued linearly outside [0, 1].
class KORGSDModParam
{
public:
  KORGSDModParam();
  virtual ~KORGSDModParam();
  // A copy owns copies of the arrays.
  KORGSDModParam(const KORGSDModParam& iOther);
  KORGSDModParam& operator=(const KORGSDModParam& iOther);

  // Orders up to which the law follows its end lines; a negative magnitude raises 0x20008.
  void SetMagnitudes(long iM1, long iM2);
  void GetMagnitudes(long& oM1, long& oM2) const;
  // End slope factors; a negative or non-finite scale raises 0x20008.
  void SetScales(double iS1, double iS2);
  void GetScales(double& oS1, double& oS2) const;

  // Builds the law for the ratio |iA| / |iB|; iP..iS (all null or all given) are the u and v
  // derivatives of iA and iB: (dA/du, dB/du, dA/dv, dB/dv).
  void SetModPolynomials(double iA, double iB, const double* iP = nullptr, const double* iQ = nullptr,
                         const double* iR = nullptr, const double* iS = nullptr);
  // y(x), dy/dx and, when oYu is given (oYv then too), the derivatives of y through the ratio.
  void evalModParam(double iX, double& oY, double& oYx, double* oYu = nullptr, double* oYv = nullptr) const;

  long IsIdentity() const { return _identity; }

  // Raise 0x20008 for a negative magnitude, or a negative or non-finite scale.
  static void CheckMagnitudes(long iM1, long iM2);
  static void CheckScales(double iS1, double iS2);

private:
  friend class KORGSDModParamProbe; // tests reach the private root finder

  void SetPimaryCoeff();
  double solvePoly(const double* iCoefficients, double iCount, double iX) const;
  double DifferentiatedCoeff(double iT, double iP, double iAlpha, double iBeta) const;
  void Allocate(long iSize);
  void Release();

  long _m1 = 0;
  long _m2 = 0;
  long _count = 2;
  long _identity = 1;
  double _s1 = 0.;
  double _s2 = 0.;
  double _k[9] = {}; // k1..k8 at indices 1..8
  long _capacity = 0;
  double* _e = nullptr;
  double* _a = nullptr;
  double* _d = nullptr;
  double* _p1 = nullptr;
  double* _p2 = nullptr;
};

#endif
