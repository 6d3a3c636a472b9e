#ifndef KORPrimaryFunction_h
#define KORPrimaryFunction_h

#include "KORFECommand.h"
#include "KORUnicodeString.h"

class KORFunction;
class KORRawColldouble;
class KORListPtrKORConstraint;
class KORPrimaryFunctionRep;
class KORPrimaryFunctionStartRep;

// One piece of a piecewise function: valid from its interval start up to the start of the next piece.
// The base kind evaluates to 0 and has no curve rep; the exponential and sine kinds are this base.
// Every setter takes a trailing silent flag: 0 sends an update with a fresh number.
class KORPrimaryFunction : public KORFECommand
{
public:
  // Adds the piece to iOwner when one is given.
  KORPrimaryFunction(KORFunction* iOwner, double iStart, KORRawColldouble* iCoefficients);
  // Takes the constraints (their piece becomes this one) and solves the coefficients at once.
  KORPrimaryFunction(KORFunction* iOwner, double iStart, KORListPtrKORConstraint* iConstraints);
  ~KORPrimaryFunction() override;

  // A piece of the same kind, same start and a copy of the coefficients, added to iOwner when given.
  virtual KORPrimaryFunction* GetCopy(KORFunction* iOwner);
  virtual double Evaluate(double iX, int iMode);
  // Order 0 is the value; null derivatives give 0 with a run trace.
  virtual double EvaluateDerivative(int iOrder, double iX, int iMode);
  // New pieces without owner, owned by the caller; null when not defined.
  virtual KORPrimaryFunction* GetDerivative();
  virtual KORPrimaryFunction* GetIntegrative();
  virtual void Dump();
  // 1 when iX may become the start.
  virtual int ValideIntervalStart(double iX);
  virtual void SetIntervalStart(double iX, int iSilent);
  virtual void SetCoefficients(KORRawColldouble* iCoefficients, int iSilent);
  virtual void SetContinuity(int iContinuity, int iSilent);
  virtual void SetConstraints(KORListPtrKORConstraint* iConstraints, int iSilent);
  // Each stores only while none is stored.
  virtual void SetRep(KORPrimaryFunctionRep* iRep);
  virtual void SetStartRep(KORPrimaryFunctionStartRep* iRep);
  virtual KORFunction* GetFunction();
  // Made on first request; the base kind has no curve rep (null).
  virtual KORPrimaryFunctionRep* GetRep();
  virtual KORPrimaryFunctionStartRep* GetStartRep();
  virtual double GetIntervalStart();
  // The next piece's start, or the start itself without owner.
  virtual double GetIntervalEnd();
  virtual double GetYMin();
  virtual double GetYMax();
  // The collection itself, for the caller to edit and then announce by Update; from then on the
  // function's evaluation asks this piece directly.
  virtual KORRawColldouble* GetCoefficients();
  // The collection, to read only.
  const KORRawColldouble* ReadCoefficients() const { return _coefficients; }
  virtual int GetContinuity();
  virtual KORListPtrKORConstraint* GetConstraints();
  virtual KORUnicodeString GetName();
  virtual KORUnicodeString GetDataName(int iIndex);
  virtual KORUnicodeString GetExpression();
  // Forget the rep without deleting it.
  virtual void ResetRep();
  virtual void ResetStartRep();
  // Sets the owner only while none is set.
  virtual void SetFunction(KORFunction* iOwner, int iSilent);
  virtual void ResetFunction();
  // Rebuilds the reps, then notifies unless silent.
  virtual void Update(int iSilent);
  virtual const char* GetClassId();
  virtual void ComputeCoefficients();

protected:
  // Copy of the coefficients, or null.
  KORRawColldouble* CopyCoefficients() const;
  // Continuity of a derivative or integral of this piece.
  int DerivedContinuity() const { return _continuity > 0 ? _continuity - 1 : -1; }
  // The interval part of Dump.
  void DumpInterval(const char* iSeparator);
  // Moves the locked constraints that sit on the old start; sends their updates.
  void MoveLockedConstraints(double iOldStart, double iNewStart);
  // Takes a new collection (deleting the old one) and tells the owner that the values changed.
  void ReplaceCoefficients(KORRawColldouble* iCoefficients);
  // Tells the owner that the coefficients may have changed.
  void CoefficientsChanged();

  KORFunction* _function = nullptr;
  double _intervalStart = 0.0;
  int _continuity = -1;
  KORRawColldouble* _coefficients = nullptr;
  KORListPtrKORConstraint* _constraints = nullptr;
  KORPrimaryFunctionRep* _rep = nullptr;
  KORPrimaryFunctionStartRep* _startRep = nullptr;

private:
  friend class KORFunction;
  friend class KORFunctionEvalCache;
  void TakeConstraints(KORListPtrKORConstraint* iConstraints);

  // Set once GetCoefficients has handed the collection out; cleared when the collection is replaced.
  bool _coefficientsLent = false;
};

#endif
