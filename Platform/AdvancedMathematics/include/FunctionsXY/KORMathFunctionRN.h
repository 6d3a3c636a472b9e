#ifndef KORMathFunctionRN_h
#define KORMathFunctionRN_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

class KORMathAttrList;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathIntervalND;
class KORMathSetOfPointsND;

// A real function of n real variables (the implicit equation of a surface has three). Variables are
// numbered from 0. A kind gives its value; the partial derivatives it does not give in closed form
// are computed numerically, each order from the order below. Interval forms enclose the exact range
// over a box of n intervals; the base knows no enclosure and answers the whole line.
class KORMathFunctionRN
{
public:
  // Option bits (IsOption): 1 the value, 2 the gradient, 4 the Hessian, 8 the third partials; 0x10,
  // 0x20, 0x40, 0x80 their interval forms.
  static constexpr long OptionValue = 0x1;
  static constexpr long OptionFirstDeriv = 0x2;
  static constexpr long OptionSecondDeriv = 0x4;
  static constexpr long OptionThirdDeriv = 0x8;
  static constexpr long OptionIntervalValue = 0x10;
  static constexpr long OptionIntervalFirstDeriv = 0x20;
  static constexpr long OptionIntervalSecondDeriv = 0x40;
  static constexpr long OptionIntervalThirdDeriv = 0x80;
  static constexpr long OptionAll = 0xff;

  explicit KORMathFunctionRN(long iDimension);
  KORMathFunctionRN(const KORMathFunctionRN&) = default;
  KORMathFunctionRN& operator=(const KORMathFunctionRN&) = default;
  virtual ~KORMathFunctionRN() = default;

  long GetDimension() const { return _dimension; }

  // A new function equal to this one, owned by the caller; null when the kind cannot be copied.
  virtual KORMathFunctionRN* Duplicate() const;
  virtual KORMathFunctionRN* DeepDuplicate() const;
  virtual const char* IsA() const;
  // True for the function's own class name and the names of its bases.
  virtual int IsAKindOf(const char* iClassName) const;
  // True when the function serves every evaluation of the mask (a subset test).
  virtual int IsOption(long iMask) const;

  // Interval forms over a box of the function's dimension.
  virtual KORMathInterval Eval(const KORMathIntervalND& iBox) const;
  // Point forms: bit 1 writes the value, bit 2 the n partials into oGradient, bit 4 the n x n second
  // partials, row by row, into oHessian; outputs whose bit is clear, or that are null, are left alone.
  virtual void Eval(const double* iX, long iMask, double* oF, double* oGradient, double* oHessian) const;
  virtual double Eval(const double* iX) const = 0;
  virtual KORMathInterval EvalFirstDeriv(long iI, const KORMathIntervalND& iBox) const;
  virtual double EvalFirstDeriv(long iI, const double* iX) const;
  virtual KORMathInterval EvalSecondDeriv(long iI, long iJ, const KORMathIntervalND& iBox) const;
  virtual double EvalSecondDeriv(long iI, long iJ, const double* iX) const;
  virtual KORMathInterval EvalThirdDeriv(long iI, long iJ, long iK, const KORMathIntervalND& iBox) const;
  virtual double EvalThirdDeriv(long iI, long iJ, long iK, const double* iX) const;

  // Local minima in the box iBounds by Newton descents kept in the box (from values alone, by simplex
  // descents, when the function serves no derivative; the derivatives the function does not give in
  // closed form are numerical). With "MinimizeWithInits", one descent from each point of ioPoints,
  // whose minima replace them in the order of the starts; otherwise the lowest of a fixed sampling
  // of the box (its middle first) start the descents and the minima come lowest first. Minima closer
  // than 1e-6 of the box's sides are one. "LimitValue": only minima not above it. 0, or 1 when the
  // box or the set does not have the function's dimension or the box is empty or unbounded.
  // "BFGS": each descent is a quasi-Newton descent projected on the box, from values alone (central
  // differences of step KORSqrtEpsg (|x| + 1), at most 500 iterations); the function itself is
  // evaluated, never duplicated.
  virtual KORMathDiagnostic Minimize(const KORMathIntervalND& iBounds, KORMathSetOfPointsND& ioPoints,
                                     const KORMathAttrList* iOptions = nullptr) const;

  // t -> F(X(t), Y(t), Z(t)) for a function of three variables (null for another dimension), and the
  // same with the n functions of iFunctions; owned by the caller, referring to F and the functions,
  // or the closed form when FormalCompositionX has one.
  virtual KORMathFunctionX* CreateCompositionX(const KORMathFunctionX* iX, const KORMathFunctionX* iY,
                                               const KORMathFunctionX* iZ) const;
  KORMathFunctionX* CreateCompositionX(const KORMathFunctionX* const* iFunctions) const;
  // A closed form of F composed with the n functions, owned by the caller and referring to nothing;
  // null when the kinds have none.
  virtual KORMathFunctionX* FormalCompositionX(const KORMathFunctionX* const* iFunctions) const;
  // (u, v) -> F(X(u, v), Y(u, v), Z(u, v)), partials up to the third order; as above.
  virtual KORMathFunctionXY* CreateCompositionXY(const KORMathFunctionXY* iX, const KORMathFunctionXY* iY,
                                                 const KORMathFunctionXY* iZ) const;
  KORMathFunctionXY* CreateCompositionXY(const KORMathFunctionXY* const* iFunctions) const;

private:
  long _dimension;
};

#endif
