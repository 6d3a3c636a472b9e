#ifndef KOROffsetSystem_h
#define KOROffsetSystem_h

#include "KORMathSystem.h"
#include "KORMathVector.h"

class KORMathFunctionXY;
class KORMathMxNFullMatrix;
class KORSurface;

// The point at the signed distance r from a surface along its unit normal N = S_u x S_v / |S_u x S_v|,
// as a map of (u, v), on the surface's global coordinate functions (the surface must stay locked while
// the system is used). A cone takes its normal from its closed form, which is defined at the apex too;
// any other degenerate point gives the surface point itself.
class KOROffsetSystem : public KORMathSystem
{
public:
  KOROffsetSystem(const KORSurface* iSurface, const double& iOffset);

  void SetRadius(double iOffset) { _offset = iOffset; }
  double GetRadius() const { return _offset; }
  // Reads the coordinate functions and the cone data of the new surface.
  void SetSurface(const KORSurface* iSurface);
  const KORSurface* GetSurface() const { return _surface; }

  // oF := the offset point at iX = (u, v).
  void Eval(const double* iX, double* oF) const override;
  // The same with its 3 x 2 Jacobian (rows x, y, z; columns u, v).
  void Eval(const double* iX, double* oF, KORMathMxNFullMatrix* oJacobian) const;
  using KORMathSystem::Eval;
  // The offset point and, when both are given, its two partial derivatives (3 values each).
  void EvalPoint(double iU, double iV, double* oF, double* oDu, double* oDv) const;

private:
  // The cone's normal direction (not unit) at u and, when oDu is given, its u derivative.
  KORMathVector ConeNormal(double iU, KORMathVector* oDu) const;

  const KORSurface* _surface = nullptr;
  const KORMathFunctionXY* _x = nullptr;
  const KORMathFunctionXY* _y = nullptr;
  const KORMathFunctionXY* _z = nullptr;
  double _offset;
  int _cone = 0;
  double _coneAngle = 0.;
  double _uScale = 1.;
  KORMathVector _i;
  KORMathVector _j;
  KORMathVector _k;
};

#endif
