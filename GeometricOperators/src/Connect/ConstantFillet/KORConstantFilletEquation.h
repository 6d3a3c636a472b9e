#ifndef KORConstantFilletEquation_h
#define KORConstantFilletEquation_h

#include "Connect/Geometry/KORFilletSupportEquation.h"
#include "KORMathImplicitSystem.h"

#include <memory>

class KORMathSystemSpecialPoints;
class KORSurface;

// The rolling ball of a constant fillet between two surfaces, in the contact parameters
// x = (u1, v1, u2, v2): its centre seen from each support is the same point,
//   F(x) = S1(u1, v1) + r1 N1(u1, v1) - S2(u2, v2) - r2 N2(u2, v2) = 0,
// ri = oi R (plus the offset of a procedural offset support). The supports' equations are open for
// the life of the system.
class KORConstantFilletEquation : public KORMathImplicitSystem
{
public:
  KORConstantFilletEquation(KORSurface* iSurface1, const long* iOrientation1, KORSurface* iSurface2,
                            const long* iOrientation2, const double* iRadius);
  ~KORConstantFilletEquation() override;

  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  // |F|^2 within the squared resolution.
  bool IsNull(const double* iX, const double* iF, double& oNorm,
              const KORMathMxNFullMatrix* iJacobian = nullptr) const override;
  double EvalStep(const double* iX, const double* iTangent) override;
  // The Hessians of the three coordinates, from the supports' second derivatives and those of their
  // normals (each support's block only: the unknowns of the two supports do not mix).
  void EvalHessian(const double* iX, double* oHessians) const override;
  // Where a support has no tangent plane, or both normals are parallel within about 1e-3 radian.
  bool IsSingularPoint(const double* iX) const override;
  // Against a support of high degree, within its evaluation noise.
  bool IsRoot(const double* iX, const double* iF, double& oNorm,
              const KORMathMxNFullMatrix* iJacobian = nullptr) const override;
  KORMathDiagnostic Run(const KORMathIntervalND& iBox, const double* iStart, const double* iTangent,
                        KORMathSetOfPointsNDWithVectors& oTrack) override;
  const char* IsA() const override;
  int IsAKindOf(const char* iClassName) const override;

  // -1 or +1: the sense of a track through iX along iTangent against the side iSide (the
  // computer's start value).
  virtual long GetMarchingSense(long iSide, const double* iX, const double* iTangent) const;

  // The signed offset of support i (0 or 1) and its evaluator.
  double GetOffset(int i) const { return _offsets[i]; }
  const KORFilletSupportEquation& GetSupport(int i) const { return *_supports[i]; }
  double GetResolution() const { return _resolution; }
  // Whether support i is a NURBS surface of degree above 7.
  bool IsHighDegree(int i) const { return _highDegree[i]; }
  double GetNoise() const { return _noise; }

protected:
  // Without the singular system, the noise bound or the high-degree flags: the planes' system.
  KORConstantFilletEquation(KORSurface* iSurface1, KORSurface* iSurface2);

  // The sign rule of GetMarchingSense on b, the contacts' velocity along the normals' cross product.
  static long SenseOf(long iSide, double iB);

  double _resolution = 0.0;
  double _offsets[2] = {};

private:
  // The largest change of the offset point of support i under parameter moves of KOREpsg along the
  // diagonal of its box.
  double EvaluationNoise(int i, const KORMathIntervalND& iBox) const;

  std::unique_ptr<KORFilletSupportEquation> _supports[2];
  std::unique_ptr<KORMathSystemSpecialPoints> _singular;
  bool _highDegree[2] = {};
  double _noise = 0.0;
};

#endif
