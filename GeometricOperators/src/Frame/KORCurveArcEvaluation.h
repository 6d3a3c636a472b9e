#ifndef KORCurveArcEvaluation_h
#define KORCurveArcEvaluation_h

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORMathFunctionX.h"

// A curve served from another modeler may refuse to hand out its arcs' equations and internal max
// limits; the curve searches then read it through its evaluations.

// A use of a curve's equations held for a scope when the curve hands them out (its Lock is not
// refused); released on every exit.
class KORHeldEquations
{
public:
  explicit KORHeldEquations(const KORCurve* iCurve);
  ~KORHeldEquations();
  KORHeldEquations(const KORHeldEquations&) = delete;
  KORHeldEquations& operator=(const KORHeldEquations&) = delete;

  bool Offered() const { return _curve != nullptr; }

private:
  KORCurve* _curve = nullptr;
};

// True when the curve hands out its equations.
bool KOROffersArcEquations(const KORCurve* iCurve);

// The limits of arc iArc: its internal max limits on a curve that offers its equations, else its
// internal limits.
void KORArcLimits(const KORCurve* iCurve, long iArc, bool iEquations, KORCrvLimits& oLimits);

// The coordinate functions of one arc in its local parameter, read by evaluating the curve. The last
// evaluation is kept, so that the three coordinates of a point cost the curve one evaluation.
class KORCurveArcEvaluation
{
public:
  KORCurveArcEvaluation(const KORCurve* iCurve, long iArc);
  KORCurveArcEvaluation(const KORCurveArcEvaluation&) = delete;
  KORCurveArcEvaluation& operator=(const KORCurveArcEvaluation&) = delete;

  const KORMathFunctionX* X() const { return &_coordinates[0]; }
  const KORMathFunctionX* Y() const { return &_coordinates[1]; }
  const KORMathFunctionX* Z() const { return &_coordinates[2]; }

private:
  // Coordinate iIndex of the arc; its derivatives up to the third.
  class Coordinate : public KORMathFunctionX
  {
  public:
    Coordinate(const KORCurveArcEvaluation& iArc, int iIndex) : _arc(&iArc), _index(iIndex) {}

    const char* IsA() const override;
    int IsAKindOf(const char* iClassName) const override;
    int IsOption(long iMask) const override;
    using KORMathFunctionX::Eval;
    using KORMathFunctionX::EvalFirstDeriv;
    using KORMathFunctionX::EvalSecondDeriv;
    using KORMathFunctionX::EvalThirdDeriv;
    void Eval(const double& iT, long iMask, double* oF, double* oD1, double* oD2) const override;
    double Eval(const double& iT) const override;
    double EvalFirstDeriv(const double& iT) const override;
    double EvalSecondDeriv(const double& iT) const override;
    double EvalThirdDeriv(const double& iT) const override;
    KORMathFunctionX* Duplicate() const override;

  private:
    const KORCurveArcEvaluation* _arc;
    int _index;
  };

  // The point and derivatives at local value iT, at least to order iOrder (0 to 3).
  const double (&Read(double iT, int iOrder) const)[4][3];

  const KORCurve* _curve;
  long _arc;
  Coordinate _coordinates[3];
  mutable double _t = 0.0;
  mutable int _order = -1;
  mutable double _values[4][3] = {};
};

#endif
