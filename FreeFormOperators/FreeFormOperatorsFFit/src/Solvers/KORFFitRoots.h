#ifndef KORFFitRoots_h
#define KORFFitRoots_h

// Roots of quadratic and cubic polynomials, and the kernel's safeguarded root finder of one variable.
// Complex roots are pairs of reals (real part, imaginary part).

// a x^2 + b x + c = 0: oRoots receives two complex roots. oCode: 0 two roots (the smaller-magnitude
// formula first), 1 no root (a = b = 0, c != 0), 2 every x (a = b = c = 0), 3 one root (a = 0) given
// twice, 4 a complex pair.
int FRFWLQUAD(double iA, double iB, double iC, double (&oRoots)[4], int& oCode);
// a x^3 + b x^2 + c x + d = 0 by Newton from iStart, then deflation: the Newton root first. Error
// words 11 (no convergence in 29 steps; the last iterate is still used), 12 (zero derivative), 13
// (degenerate quadratic factor); roots not found stay (0, 0), (0, 0), (1, 0).
int FRFWLCUBN(double iA, double iB, double iC, double iD, double iStart, double (&oRoots)[6], int& oError);
// The same in closed form (three real roots in increasing order, or the real root and a complex pair),
// each real root polished by Newton's iteration; error 33 when the reduced cubic overflows its bounds
// (then solved by the Newton path), 13 for a degenerate quadratic when a = 0.
int FRFWLCUBC(double iA, double iB, double iC, double iD, double (&oRoots)[6], int& oError);

// A function of one variable with its derivative, for FRFWLROOT.
class KORFFitRootFunction
{
public:
  virtual double Value(double iX) = 0;
  virtual double Derivative(double iX) = 0;

protected:
  ~KORFFitRootFunction() = default;
};

// A root of f in [iLow, iHigh] from iStart, |f| <= iTolerance: a Newton iteration corrected by a
// parabola, then, once a sign change brackets a root, a safeguarded bracketing phase (a bisection
// where its steps are undefined or leave the bracket). ioStatus on entry: 0 iterates to convergence,
// non-zero stops after the first step; on return: 0 converged, 1 step limit, 2, 3 or 4 no root found in
// the interval. The root is meaningful with status 0 only.
double FRFWLROOT(KORFFitRootFunction& iFunction, double iLow, double iHigh, double iStart, double iTolerance,
                 int& ioStatus);

#endif
