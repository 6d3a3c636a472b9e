#ifndef KORConstantFilletPlnPlnEquation_h
#define KORConstantFilletPlnPlnEquation_h

#include "KORConstantFilletEquation.h"

// The constant fillet system between two planes, where F is linear:
//   F = C + u1 A1u + v1 A1v - u2 A2u - v2 A2v.
class KORConstantFilletPlnPlnEquation : public KORConstantFilletEquation
{
public:
  // The planes are the supports' representations; the supports' equations are held open.
  KORConstantFilletPlnPlnEquation(KORSurface* iPlane1, const long* iOrientation1, KORSurface* iPlane2,
                                  const long* iOrientation2, const double* iRadius);
  ~KORConstantFilletPlnPlnEquation() override;

  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // F is linear.
  void EvalHessian(const double* iX, double* oHessians) const override;
  // A straight track goes in long strides: ten times the march's largest step, unless a support's
  // (u, v) would move more than its largest chord.
  double EvalStep(const double* iX, const double* iTangent) override;
  const char* IsA() const override { return "KORConstantFilletPlnPlnEquation"; }
  long GetMarchingSense(long iSide, const double* iX, const double* iTangent) const override;

  // The largest step of the marching options the computer passes.
  void SetMaximalStep(double iStep) { _maximalStep = iStep; }
  // The largest move of each support's (u1, v1) and (u2, v2) in one step (0: unbounded), as the
  // marching's decomposition into the two supports allows it.
  void SetLargestChords(double iChord1, double iChord2)
  {
    _largestChords[0] = iChord1;
    _largestChords[1] = iChord2;
  }

private:
  double _c[3] = {};
  double _a1u[3] = {};
  double _a1v[3] = {};
  double _a2u[3] = {};
  double _a2v[3] = {};
  double _k[3] = {};
  double _maximalStep = 0.0;
  double _largestChords[2] = {0.0, 0.0};
};

#endif
