#ifndef KORCurveBaseTOV_h
#define KORCurveBaseTOV_h

#include "KORCurve.h"
#include "KOROwnedTOV.h"

#include <atomic>

class KORCrvEvalCommand;
class KORCrvEvalResult;
class KORCrvLimits;
class KORCrvParam;
class KORMathBox;
class KORMathFunctionX;
class KORMathPoint;
class KORMathTransformation;
class KORMathTransformation1D;
class KORMathVector;

// Root of every 3D curve implementation (the edge curves derive from it directly, the other curves
// through KORCurveTOV). It declares what a curve must answer (limits, evaluation, equations) and
// builds on it the tests that work on any curve: box over limits from the equations, invariance
// under a transformation, confusion with another curve.
//
// Numbering: arcs seen by callers run from 1 - GetIndexOffset() to GetNumberOfComponent() -
// GetIndexOffset(). Equations are read between Lock and Unlock (EquationLock).
//
// The KORCurve adapter calls operations by name on the concrete class: a class that overrides some
// overloads of a name brings the others in with a using-declaration.
class KORCurveBaseTOV : public KOROwnedTOV
{
  KORDeclareTOVMetaClass

public:
  ~KORCurveBaseTOV() override;

  // Box of the curve over any limits, from the interval images of the arc equations; empty for
  // empty limits.
  virtual void GetBox(const KORCrvLimits& iLimits, KORMathBox& oBox) const;
  // None by default: the classes whose per-arc boxes sit in one array hand it out.
  virtual const KORMathBox* GetInternalMaxBoundingBoxes(long& oFirstArc, long& oLastArc) const;
  // 1 when the transformation maps the curve onto itself; oParamMapping, when given, receives the
  // parameter of the image as an affine function of the parameter.
  virtual unsigned char IsInvariant(const KORMathTransformation& iTransformation,
                                    KORMathTransformation1D* oParamMapping) const;
  // 1 when the transformation maps this curve onto iOther (as sets over their maximum limits);
  // oParamMapping receives the affine map from this curve's parameter to the other's.
  virtual unsigned char IsConfused(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                   KORMathTransformation1D* oParamMapping) const;
  // Deprecated single-result evaluators: warn once, then Eval.
  virtual KORMathPoint EvalPoint(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalFirstDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalSecondDeriv(const KORCrvParam& iParam) const;
  virtual KORMathVector EvalThirdDeriv(const KORCrvParam& iParam) const;

  // The limits. The forms that return their value answer from those that fill an argument, after
  // the one-time warning of the classes where they are deprecated (WarnValueForm).
  virtual void GetMaxLimits(KORCrvLimits& oLimits) const = 0;
  virtual void GetLimits(KORCrvLimits& oLimits) const = 0;
  virtual void GetStartLimit(KORCrvParam& oParam) const = 0;
  virtual void GetEndLimit(KORCrvParam& oParam) const = 0;
  virtual KORCrvLimits GetMaxLimits() const;
  virtual KORCrvLimits GetLimits() const;
  virtual KORCrvParam GetStartLimit() const;
  virtual KORCrvParam GetEndLimit() const;
  virtual KORCrvLimits GetInternalMaxLimits(long iArc) const;
  virtual unsigned char HasMathCurve() const = 0;
  // iNbPoints samples evenly spaced in global parameter over the limits.
  virtual void Eval(const KORCrvLimits& iLimits, long iNbPoints, const KORCrvEvalCommand& iCommand,
                    KORCrvEvalResult& oResult) const = 0;
  // Writes the ordered results only (bits 1, 2, 4, 8: point, first to third derivative).
  virtual void Eval(const KORCrvParam& iParam, const KORCrvEvalCommand& iCommand, KORMathPoint* oPoint,
                    KORMathVector* oFirstDeriv, KORMathVector* oSecondDeriv,
                    KORMathVector* oThirdDeriv) const = 0;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                   const KORCrvLimits& iLimits) const = 0;
  virtual KORCurve::KORSolutionDiagnostic GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const = 0;
  virtual long GetNumberOfComponent() const = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;
  // The three coordinate functions of an arc, owned by the curve; valid while the curve is locked
  // and unchanged.
  virtual void GetEquation(long iArc, const KORMathFunctionX*& oX, const KORMathFunctionX*& oY,
                           const KORMathFunctionX*& oZ) const = 0;
  virtual void GetInternalMaxLimits(long iArc, KORCrvLimits& oLimits) const = 0;
  // A value form too (deprecated here: WarnValueForm warns once).
  virtual KORCrvLimits GetInternalLimits(long iArc) const;
  // The arc's internal maximum limits intersected with the current limits (may be empty).
  virtual void GetInternalLimits(long iArc, KORCrvLimits& oLimits) const;
  virtual long GetIndexOffset() const = 0;

  void IsModified() override;
  // 0 when iOther is no curve; else IsConfused under the manager's transformation, recording the
  // parameter map in the manager when the answer is 1.
  unsigned char IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const override;

  // Lock/Unlock pair for the length of a scope; works on a constant curve (the lock count and the
  // equation cache are not part of the curve's value).
  class EquationLock
  {
  public:
    explicit EquationLock(const KORCurveBaseTOV& iCurve);
    ~EquationLock();
    EquationLock(const EquationLock&) = delete;
    EquationLock& operator=(const EquationLock&) = delete;

  private:
    KORCurveBaseTOV& _curve;
  };

protected:
  // The forms of the limits that return their value.
  enum class KORValueForm
  {
    StartLimit,
    EndLimit,
    Limits,
    MaxLimits,
    InternalMaxLimits,
    InternalLimits
  };
  static constexpr int kValueForms = 6;

  KORCurveBaseTOV();
  KORCurveBaseTOV(const KORCurveBaseTOV& iOther);
  KORCurveBaseTOV& operator=(const KORCurveBaseTOV& iOther);

  // The curve's own interface as a KORCurve.
  const KORCurve* GetCurveInterface() const;
  // Box of arc iArc over the local interval between iLow and iHigh from the interval images of its
  // equations, each coordinate widened by iWidening x (max(|lo|, |hi|) + 1). The caller locks.
  void ComputeArcBox(long iArc, double iLow, double iHigh, double iWidening, KORMathBox& oBox) const;
  // Called by a value form of the limits before it answers: the one-time warning of a class where
  // that form is deprecated. Here the warning of GetInternalLimits only.
  virtual void WarnValueForm(KORValueForm iForm) const;
  // For the classes that warn: the text of iForm (in the order of KORValueForm; null for none) once,
  // by its flag.
  static void WarnValueFormOnce(KORValueForm iForm, std::atomic<bool> (&ioWarned)[kValueForms],
                                const char* const (&iTexts)[kValueForms]);
  // A value form: its warning, then the value that iFill puts in its argument.
  template <class Value, class Fill>
  Value ValueForm(KORValueForm iForm, const Fill& iFill) const
  {
    WarnValueForm(iForm);
    Value value;
    iFill(value);
    return value;
  }

private:
  unsigned char ConfusedBySampling(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                                   KORMathTransformation1D* oParamMapping) const;
  unsigned char ConfusedByEnds(const KORMathTransformation& iTransformation, const KORCurve* iOther,
                               KORMathTransformation1D* oParamMapping) const;
};

#endif
