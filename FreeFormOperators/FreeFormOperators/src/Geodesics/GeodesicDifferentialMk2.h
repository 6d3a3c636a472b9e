#ifndef GeodesicDifferentialMk2_h
#define GeodesicDifferentialMk2_h

#include "KORMathDifferentialSystem.h"

class KORMathVector;
class KORSurface;

// The geodesic equations of a surface in its parameter plane: the state is (u, v, p, q), p and q the
// unit tangent on the two partial derivatives, the variable the arc length.
class GeodesicDifferentialMk2 : public KORMathDifferentialSystem
{
public:
  explicit GeodesicDifferentialMk2(KORSurface* iSurface);
  GeodesicDifferentialMk2(const GeodesicDifferentialMk2&) = delete;
  GeodesicDifferentialMk2& operator=(const GeodesicDifferentialMk2&) = delete;
  ~GeodesicDifferentialMk2() override;

  // From (iU, iV) along the tangent part of iDirection, from iS0 to iS1 inside iBox ((u, v) axes).
  // 128 when the direction has no tangent part there or the parameter is not finite.
  KORMathDiagnostic Solve(double iU, double iV, const KORMathVector& iDirection, double iS0, double iS1,
                          const KORMathIntervalND& iBox, KORMathSetOfPointsND& oStates,
                          KORMathSetOfPointsND& oLengths, long& oEndCode);
  using KORMathDifferentialSystem::Solve;

  // Not finite where the first partial derivatives are parallel (no tangent plane).
  void Eval(double iS, const double* iY, double* oDY) override;
  void InitializeSolverConstants() override;

  // The parameter speed (u', v') and the unit tangent in 3D of a state.
  static bool Tangent(const KORSurface& iSurface, const double* iState, double* oSpeed, KORMathVector* oTangent);

private:
  KORSurface* _surface;
};

#endif
