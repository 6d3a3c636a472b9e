#ifndef KORMathFunctionX_h
#define KORMathFunctionX_h

// A real function of one real variable. Derivatives that a kind does not give in closed form are
// computed numerically from the order below.
class KORMathFunctionX
{
public:
  KORMathFunctionX() = default;
  KORMathFunctionX(const KORMathFunctionX&) = default;
  KORMathFunctionX& operator=(const KORMathFunctionX&) = default;
  virtual ~KORMathFunctionX() = default;

  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;

  // Bit 1 writes the value into oF, bit 2 the first derivative into oD1, bit 4 the second into oD2;
  // outputs whose bit is clear are left alone.
  virtual void Eval(const double& iT, long iFlags, double* oF, double* oD1, double* oD2) const;
  virtual double Eval(const double& iT) const = 0;
  virtual double EvalFirstDeriv(const double& iT) const;
  virtual double EvalSecondDeriv(const double& iT) const;
  virtual double EvalThirdDeriv(const double& iT) const;

  // A new function equal to this one, owned by the caller; DeepDuplicate also copies what the
  // function refers to.
  virtual KORMathFunctionX* Duplicate() const = 0;
  virtual KORMathFunctionX* DeepDuplicate() const;

  // Bytes held by the function.
  virtual int GetSize() const;
};

#endif
