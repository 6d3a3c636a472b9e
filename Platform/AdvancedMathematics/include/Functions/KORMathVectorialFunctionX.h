#ifndef KORMathVectorialFunctionX_h
#define KORMathVectorialFunctionX_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval.h"

class KORMathAttrList;
class KORMathSetOfPointsND;

// A function of one variable with values in R^N. Subclasses give the value; the derivatives default to
// central differences. A subclass may raise a diagnostic (GetDiagnostic) that stops a sampling.
class KORMathVectorialFunctionX
{
public:
  explicit KORMathVectorialFunctionX(long iDimension, double iTolerance = 0.0);
  KORMathVectorialFunctionX(const KORMathVectorialFunctionX&) = delete;
  KORMathVectorialFunctionX& operator=(const KORMathVectorialFunctionX&) = delete;
  virtual ~KORMathVectorialFunctionX() = default;

  virtual const char* IsA() const;
  long GetDimension() const { return _dimension; }
  double GetTolerance() const { return _tolerance; }
  // Option bits 1 value, 2 first, 4 second derivative: all served by default.
  virtual int IsOption(long iMask) const;

  // Value and first derivative together.
  virtual void Eval(const double& iT, double* oValue, double* oFirst) const;
  virtual void Eval(const double& iT, double* oValue) const = 0;
  virtual void EvalFirstDeriv(const double& iT, double* oFirst) const;
  virtual void EvalSecondDeriv(const double& iT, double* oSecond) const;
  virtual KORMathDiagnostic GetDiagnostic() const { return _diagnostic; }

  // Samples in increasing parameter over iDomain: both ends, every parameter of the one-dimensional set
  // that an AttrStopParam pointer attribute gives (those inside the domain), and enough between them
  // that consecutive steps stay within the repartition's minimum and maximum steps and the middle of
  // each step lies within its deflection of the chord (KORMathAttrRepartition(deflection, minimum
  // step, maximum step); else 1e-3, 1e-6 and 0.1 of the domain's width). Its optional fourth value is a
  // length: a step whose chord is no longer is kept without testing the deflection; its fifth, when 1,
  // makes the minimum step bind the stop parameters too (one closer than it to the previous sample or to
  // the domain's end is left out). oValues (of the function's
  // dimension) and oParameters (dimension 1) are emptied first. 0 on success; 1 for a set of another
  // dimension or an empty or invalid domain; the function's diagnostic when it becomes non-zero.
  // Errors the function raises pass through.
  KORMathDiagnostic Sample(const KORMathInterval& iDomain, KORMathSetOfPointsND& oValues,
                           KORMathSetOfPointsND& oParameters, const KORMathAttrList* iOptions = nullptr);
  // The domain of the last or current sampling (the subclass's one-sided differences stay inside it).
  const KORMathInterval& GetSamplingDomain() const { return _domain; }

protected:
  void SetDiagnostic(KORMathDiagnostic iDiagnostic) { _diagnostic = iDiagnostic; }
  void SetSamplingDomain(const KORMathInterval& iDomain) { _domain = iDomain; }

private:
  long _dimension;
  double _tolerance;
  KORMathDiagnostic _diagnostic = 0;
  KORMathInterval _domain;
};

#endif
