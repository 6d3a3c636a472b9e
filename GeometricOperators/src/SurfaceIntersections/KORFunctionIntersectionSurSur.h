#ifndef KORFunctionIntersectionSurSur_h
#define KORFunctionIntersectionSurSur_h

#include "KORMathCoordinateTriple.h"
#include "KORMathImplicitSystem.h"

#include <memory>

class KORMathFunctionXY;
class KORMathSystemSpecialPoints;
struct KORSurfacePointJet;

// Two parametric surfaces meeting: S1(u1, v1) - S2(u2, v2) = 0 in the unknowns (u1, v1, u2, v2),
// the system the surface intersections march. The six coordinate functions are borrowed from the
// surfaces' equations, which their owners keep open while the system lives.
class KORFunctionIntersectionSurSur : public KORMathImplicitSystem
{
public:
  // iEquality bounds the 3D gap of two points taken as one; iNull the residual of a root (0: KOREpsg
  // itself, unsquared, so that a null tolerance of 0 still accepts rounding).
  KORFunctionIntersectionSurSur(const KORMathFunctionXY* const iFirst[3], const KORMathFunctionXY* const iSecond[3],
                                double iEquality, double iNull);
  KORFunctionIntersectionSurSur(const KORFunctionIntersectionSurSur& iOther);
  KORFunctionIntersectionSurSur& operator=(const KORFunctionIntersectionSurSur&) = delete;
  ~KORFunctionIntersectionSurSur() override;

  using KORMathImplicitSystem::Eval;
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const override;
  void Eval(const double* iX, double* oF) const override;
  void EvalJacobian(const double* iX, KORMathMxNFullMatrix* oJacobian) const override;
  bool IsNull(const double* iX, const double* iF, double& oNorm,
              const KORMathMxNFullMatrix* iJacobian = nullptr) const override;
  // Same 3D midpoint within the equality tolerance and parameters within 1 of each other.
  bool EqualPoints(const double* iX, const double* iY) const override;
  // A surface degenerate at its point, or the two normals parallel within 0.001 radian.
  bool IsSingularPoint(const double* iX) const override;
  void EvalHessian(const double* iX, double* oHessians) const override;
  bool RetracesAlike() const override { return true; }

  // Builds the system of the points where the surfaces are tangent and hands it to the marching.
  virtual void InitSingularSystem();

  double GetSquareNullTolerance() const { return _squareNull; }
  double GetSquareEqualityTolerance() const { return _squareEquality; }

private:
  void ReadJets(const double* iX, long iMask, KORSurfacePointJet& oFirst, KORSurfacePointJet& oSecond) const;
  // oPoint := (S1 + S2) / 2 at iX.
  void EvalMidPoint(const double* iX, double* oPoint) const;

  const KORMathFunctionXY* _first[3];
  const KORMathFunctionXY* _second[3];
  // The same functions read a surface at a time (one cosine and sine per angle where they share it).
  KORMathCoordinateTriple _firstTriple;
  KORMathCoordinateTriple _secondTriple;
  double _squareNull;
  double _squareEquality;
  std::unique_ptr<KORMathSystemSpecialPoints> _singularSystem;
};

#endif
