#ifndef KORMathFunctionXY_h
#define KORMathFunctionXY_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

class KORMathAttrList;
class KORMathFunctionX;
class KORMathInterval2D;
class KORMathSetOfPointsND;
class KORMathIntervalND;
class KORMathStream;

// A real function of two real variables (x, y); a surface coordinate takes x for u and y for v. A
// kind gives its value; the partial derivatives that it does not give in closed form are computed
// numerically, each order from the order below. Interval forms enclose the exact range over a
// rectangle [x] x [y]; the base knows no enclosure and answers the whole line, which IsOption reports.
class KORMathFunctionXY
{
public:
  // Option bits: the evaluations a function serves (IsOption) and the masks of the evaluations. 1 the
  // value, 2 both first partials, 4 the three second partials, 8 the four third partials; 0x10,
  // 0x20, 0x40 the interval forms of the first three.
  static constexpr long OptionValue = 0x1;
  static constexpr long OptionFirstDeriv = 0x2;
  static constexpr long OptionSecondDeriv = 0x4;
  static constexpr long OptionThirdDeriv = 0x8;
  static constexpr long OptionIntervalValue = 0x10;
  static constexpr long OptionIntervalFirstDeriv = 0x20;
  static constexpr long OptionIntervalSecondDeriv = 0x40;
  static constexpr long OptionAll = 0x7f;

  KORMathFunctionXY() = default;
  KORMathFunctionXY(const KORMathFunctionXY&) = default;
  KORMathFunctionXY& operator=(const KORMathFunctionXY&) = default;
  virtual ~KORMathFunctionXY() = default;

  // True for the function's own class name and the names of its bases.
  virtual int IsAKindOf(const char* iClassName) const;
  // True when the function serves every evaluation of the mask (a subset test).
  virtual int IsOption(long iMask) const;
  virtual const char* IsA() const;

  // A new function equal to this one, owned by the caller. Duplicate shares what the function refers
  // to; DeepDuplicate also copies it, and the copy owns the copies.
  virtual KORMathFunctionXY* Duplicate() const = 0;
  virtual KORMathFunctionXY* DeepDuplicate() const;

  // Record: a Short kind, then the kind's data. A function without a record form writes the kind -1,
  // which reads back as no function.
  virtual short GetStreamType() const;
  virtual void Stream(KORMathStream& ioStream) const;
  // Bytes held by the function.
  virtual int GetSize() const;

  // Interval forms over [iX] x [iY]. The masked form writes the enclosures whose bit is set: 0x1 or
  // 0x10 the value, 0x2 or 0x20 both first partials, 0x4 or 0x40 the three second partials; the
  // others are left alone.
  virtual void Eval(const KORMathInterval& iX, const KORMathInterval& iY, long iMask, KORMathInterval* oF,
                    KORMathInterval* oFx, KORMathInterval* oFy, KORMathInterval* oFxx, KORMathInterval* oFxy,
                    KORMathInterval* oFyy) const;
  virtual KORMathInterval Eval(const KORMathInterval& iX, const KORMathInterval& iY) const;
  // Grid form over the two first axes of iBox with iCounts[0] x iCounts[1] nodes: x_i = low + i x step,
  // the last exactly at the high end (only the low end when the count is 1), y_j likewise. The
  // results asked by iMask (bits 1, 2, 4) of node (i, j) go to index i x iCounts[1] + j of the arrays.
  virtual void Eval(const KORMathIntervalND& iBox, const long* iCounts, long iMask, double* oF, double* oFx,
                    double* oFy, double* oFxx, double* oFxy, double* oFyy) const;
  // Point forms: bit 1 writes the value, bit 2 the two first partials, bit 4 the three second
  // partials; outputs whose bit is clear, or that are null, are left alone.
  virtual void Eval(const double& iX, const double& iY, long iMask, double* oF, double* oFx, double* oFy,
                    double* oFxx, double* oFxy, double* oFyy) const;
  virtual double Eval(const double& iX, const double& iY) const = 0;
  virtual KORMathInterval EvalFirstDerivX(const KORMathInterval& iX, const KORMathInterval& iY) const;
  virtual double EvalFirstDerivX(const double& iX, const double& iY) const;
  virtual KORMathInterval EvalFirstDerivY(const KORMathInterval& iX, const KORMathInterval& iY) const;
  virtual double EvalFirstDerivY(const double& iX, const double& iY) const;
  virtual KORMathInterval EvalSecondDerivX2(const KORMathInterval& iX, const KORMathInterval& iY) const;
  virtual double EvalSecondDerivX2(const double& iX, const double& iY) const;
  virtual KORMathInterval EvalSecondDerivXY(const KORMathInterval& iX, const KORMathInterval& iY) const;
  virtual double EvalSecondDerivXY(const double& iX, const double& iY) const;
  virtual KORMathInterval EvalSecondDerivY2(const KORMathInterval& iX, const KORMathInterval& iY) const;
  virtual double EvalSecondDerivY2(const double& iX, const double& iY) const;
  virtual double EvalThirdDerivX3(const double& iX, const double& iY) const;
  virtual double EvalThirdDerivX2Y(const double& iX, const double& iY) const;
  virtual double EvalThirdDerivXY2(const double& iX, const double& iY) const;
  virtual double EvalThirdDerivY3(const double& iX, const double& iY) const;

  // A guaranteed enclosure of the range over [iX] x [iY], never taken from samples alone: a branch
  // and bound on the interval forms that keeps splitting the rectangles whose enclosure passes the
  // values met. Where the extremes are reached at isolated points, polynomials and quotients of
  // polynomials come out exact to about 1e-12 relative; along a ridge of extremes the work is bounded
  // and the enclosure, still guaranteed, looser. The whole line for a function without interval forms.
  virtual KORMathInterval ComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const;
  // The enclosure on one rectangle: the interval form cut by the mean-value form when the first
  // partials have interval forms.
  KORMathInterval EnclosureOn(const KORMathInterval& iX, const KORMathInterval& iY) const;

  // The local minima (maxima) in the closed rectangle appended to the two-dimensional set, lowest
  // (highest) value first, by a KORMathMinimizeXY on this function: 0, or 2 when the function is
  // constant on the rectangle (its low corner appended alone). The options are the minimiser's; for
  // the maxima, "LimitValue" keeps those not below it.
  virtual KORMathDiagnostic Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMinima,
                                     const KORMathAttrList* iOptions = nullptr) const;
  virtual KORMathDiagnostic Maximize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioMaxima,
                                     const KORMathAttrList* iOptions = nullptr) const;

  // The partial derivative in x (y) as a new function owned by the caller; it refers to this one.
  virtual KORMathFunctionXY* CreateDerivX() const;
  virtual KORMathFunctionXY* CreateDerivY() const;
  // The function of y at x = iX (of x at y = iY), owned by the caller; it refers to this one.
  virtual KORMathFunctionX* CreateIsoparX(const double& iX) const;
  virtual KORMathFunctionX* CreateIsoparY(const double& iY) const;
  // t -> F(iX(t), iY(t)), owned by the caller; it refers to the three functions.
  virtual KORMathFunctionX* CreateCompositionX(const KORMathFunctionX* iX, const KORMathFunctionX* iY) const;
  // A closed form of iConstant + sum of iCoefficients[i] iFunctions[i], owned by the caller and
  // referring to nothing; null when the kinds have none.
  virtual KORMathFunctionXY* FormalCombination(long iCount, const KORMathFunctionXY* const* iFunctions,
                                               const double* iCoefficients, double iConstant) const;

  // Writes the record of iFunction, kind -1 for null.
  static void StreamFunction(KORMathStream& ioStream, const KORMathFunctionXY* iFunction);

protected:
  // The enclosure of the range over one rectangle of the subdivision that ComputeOptimalImage runs:
  // by default EnclosureOn. A kind with a better enclosure of small rectangles may give it here.
  virtual KORMathInterval RComputeOptimalImage(const KORMathInterval& iX, const KORMathInterval& iY) const;
};

#endif
