#ifndef KORMathFunctionX_h
#define KORMathFunctionX_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

class KORMathAttrList;
class KORMathSetOfPointsND;
class KORMathStream;

// A real function of one real variable. A kind gives its value; derivatives that it does not give in
// closed form are computed numerically from the order below. Interval forms enclose the exact range
// over an interval; the base knows no enclosure and answers the whole line, which IsOption reports.
class KORMathFunctionX
{
public:
  // Option bits: the evaluations a function serves (IsOption).
  static constexpr long OptionValue = 0x1;
  static constexpr long OptionFirstDeriv = 0x2;
  static constexpr long OptionSecondDeriv = 0x4;
  static constexpr long OptionThirdDeriv = 0x8;
  static constexpr long OptionIntervalValue = 0x10;
  static constexpr long OptionIntervalFirstDeriv = 0x20;
  static constexpr long OptionIntervalSecondDeriv = 0x40;
  static constexpr long OptionAll = 0x7f;

  KORMathFunctionX() = default;
  KORMathFunctionX(const KORMathFunctionX&) = default;
  KORMathFunctionX& operator=(const KORMathFunctionX&) = default;
  virtual ~KORMathFunctionX() = default;

  virtual const char* IsA() const;
  // True for the function's own class name and the names of its bases.
  virtual int IsAKindOf(const char* iClassName) const;
  virtual int IsATypeOf(const char* iClassName) const;
  // True when the function serves every evaluation of the mask (a subset test).
  virtual int IsOption(long iMask) const;

  // Interval forms. The masked form writes the enclosures whose bit is set: 0x1 or 0x10 the value,
  // 0x2 or 0x20 the first derivative, 0x4 or 0x40 the second; the others are left alone.
  virtual void Eval(const KORMathInterval& iDomain, long iMask, KORMathInterval* oF, KORMathInterval* oD1,
                    KORMathInterval* oD2) const;
  virtual KORMathInterval Eval(const KORMathInterval& iDomain) const;
  // iCount equidistant abscissae of iDomain, the first at its low end and the last exactly at its
  // high end (only the low end when iCount is 1); the values and derivatives asked by iMask (bits 1,
  // 2, 4) go to the arrays, one entry per abscissa.
  virtual void Eval(const KORMathInterval& iDomain, long iCount, long iMask, double* oF, double* oD1,
                    double* oD2) const;
  // Point forms: bit 1 writes the value into oF, bit 2 the first derivative into oD1, bit 4 the
  // second into oD2; outputs whose bit is clear are left alone.
  virtual void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const;
  virtual double Eval(const double& iT) const = 0;
  virtual KORMathInterval EvalFirstDeriv(const KORMathInterval& iDomain) const;
  virtual double EvalFirstDeriv(const double& iT) const;
  virtual KORMathInterval EvalSecondDeriv(const KORMathInterval& iDomain) const;
  virtual double EvalSecondDeriv(const double& iT) const;
  virtual KORMathInterval EvalThirdDeriv(const KORMathInterval& iDomain) const;
  virtual double EvalThirdDeriv(const double& iT) const;

  // A guaranteed enclosure of the range over iDomain, as tight as the interval forms allow (exact
  // to about 1e-12 relative for polynomials); the whole line for a function without interval forms.
  virtual KORMathInterval ComputeOptimalImage(const KORMathInterval& iDomain) const;
  // The enclosure the searches use on a small interval: the interval form cut by the mean-value
  // form when the first derivative has one.
  KORMathInterval EnclosureOn(const KORMathInterval& iBox) const;

  // A new function equal to this one, owned by the caller. Duplicate shares what the function refers
  // to (it may answer null); DeepDuplicate also copies it, and the copy owns the copies.
  virtual KORMathFunctionX* Duplicate() const = 0;
  virtual KORMathFunctionX* DeepDuplicate() const;

  // Record: a Short kind, then the kind's data. A function without a record form writes the kind -1,
  // which reads back as no function.
  virtual short GetStreamType() const;
  virtual void Stream(KORMathStream& ioStream) const;
  // Bytes held by the function.
  virtual int GetSize() const;

  // Every root in the closed (bounded) interval, appended to the one-dimensional set in increasing
  // order, each once; touching (double) roots and roots at the ends included, to 1e-12 x (width + 1).
  // 0, or 1 when the function vanishes on the whole interval (nothing appended). Options:
  // AttrFunctionXAbsoluteTolerance (|f| up to it counts as zero; else KOREpsg x (1 + the largest
  // sampled |f|)), AttrFunctionXSamplingPoints (initial sampling, 100 by default). With interval
  // forms, cells of the sampling are cleared or split by enclosures; without, by values and slopes.
  virtual KORMathDiagnostic Solve(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioRoots,
                                  const KORMathAttrList* iOptions = nullptr) const;
  // Newton's method from ioRoot on iDomain, whose end values iEndValues holds (in any order): with a
  // sign change there the search keeps a bracket and always succeeds. 0 with the root inside the
  // domain, 7 when Newton did not converge without a sign change, 8 when it converged outside the
  // domain (ioRoot then holds that root). A positive iMaxIterations bounds the iterations.
  virtual KORMathDiagnostic SolveNewton(const KORMathInterval& iDomain, const KORMathInterval& iEndValues,
                                        long iMaxIterations, double& ioRoot) const;
  // The same with the end values known, in the domain's order (f(low), f(high)): they are not evaluated again.
  KORMathDiagnostic SolveNewtonInBracket(const KORMathInterval& iDomain, double iLowValue, double iHighValue,
                                         long iMaxIterations, double& ioRoot) const;
  // The local minima (maxima) in the closed (bounded) interval appended to the one-dimensional set,
  // lowest (highest) value first; found from a sampling, so that a local extremum narrower than a
  // sampling step may go unseen, except the absolute one when the function has interval forms. 0, or 2 when the function is constant on the interval (nothing appended).
  // Options: LimitValue (only extrema not above it; not below it for maxima), InteriorExtremum (none
  // at the ends), AbsoluteExtremum (only the best one), TolForCst (the constant test; else
  // AttrFunctionXAbsoluteTolerance, else 1e-10 x (1 + max |f|)), AttrFunctionXSamplingPoints,
  // AttrFunctionXDiscretizationMethod (a denser first sampling).
  virtual KORMathDiagnostic Minimize(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioMinima,
                                     const KORMathAttrList* iOptions = nullptr) const;
  virtual KORMathDiagnostic Maximize(const KORMathInterval& iDomain, KORMathSetOfPointsND& ioMaxima,
                                     const KORMathAttrList* iOptions = nullptr) const;
  // Integral over the interval by adaptive Gauss-Kronrod (7, 15): to an absolute precision, or to a
  // tolerance relative to the integral (with an absolute floor of KOREpsg).
  virtual double Integrate(const KORMathInterval& iDomain, double iPrecision) const;
  virtual double IntegrateRelative(const KORMathInterval& iDomain, double iRelativeTolerance) const;
  // Gauss-Legendre rule of iOrder points over the interval, or over each of iPieces equal parts.
  virtual double GaussLegendre(const KORMathInterval& iDomain, long iOrder) const;
  virtual double GaussLegendre(const KORMathInterval& iDomain, long iOrder, long iPieces) const;
  // The derivative as a new function owned by the caller; it refers to this function.
  virtual KORMathFunctionX* CreateDeriv() const;
  // A closed form of this function composed with iInner, or of a combination of functions, as a new
  // function owned by the caller that refers to nothing; null when the kinds have none.
  virtual KORMathFunctionX* FormalCompositionX(const KORMathFunctionX* iInner) const;
  virtual KORMathFunctionX* FormalCombination(long iCount, const KORMathFunctionX* const* iFunctions,
                                              const double* iCoefficients, double iConstant) const;

  // iOuter(iInner(t)): the plain form refers to both, the Del form owns and deletes both.
  static KORMathFunctionX* CreateCompositionX(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner);
  static KORMathFunctionX* CreateCompositionXDel(const KORMathFunctionX* iOuter, const KORMathFunctionX* iInner);
  // iConstant + sum of iCoefficients[i] iFunctions[i], referring to the functions.
  static KORMathFunctionX* CreateCombination(long iCount, const KORMathFunctionX* const* iFunctions,
                                             const double* iCoefficients, double iConstant);
  static KORMathFunctionX* CreateCombination(const KORMathFunctionX* iFunction, double iCoefficient, double iConstant);
  // The C2 cubic spline through (iX[i], iY[i]), iX strictly monotone (not-a-knot ends, a line through
  // two points): a piecewise function owning its cubics. Null with fewer than two points or iX not
  // monotone.
  static KORMathFunctionX* CreateCubicInterpolation(long iCount, const double* iX, const double* iY);
  // Writes the record of iFunction, kind -1 for null.
  static void StreamFunction(KORMathStream& ioStream, const KORMathFunctionX* iFunction);

protected:
  // The enclosure of the range over one box of the subdivision that ComputeOptimalImage runs: by
  // default EnclosureOn. A kind with a better enclosure of small intervals may give it here.
  virtual KORMathInterval RComputeOptimalImage(const KORMathInterval& iBox) const;
};

// Free forms of the combination (see KORMathFunctionX::CreateCombination).
KORMathFunctionX* CreateCombination(long iCount, const KORMathFunctionX* const* iFunctions, const double* iCoefficients,
                                    double iConstant);
KORMathFunctionX* CreateCombination(const KORMathFunctionX* iFunction, double iCoefficient, double iConstant);

#endif
