#ifndef KORFrFComb_h
#define KORFrFComb_h

#include "KORCrvLimits.h"
#include "KORMathNormal.h"

class KORCrvParam;
class KORGeoFactory;
class KORLaw;
class KORMathDirection;
class KORMathPoint;
class KORMathVector;
class KORPCurve;
class KORSurface;

// The cross-boundary vectors along a p-curve that a surface built against it follows to join the
// support with tangent (G1) or curvature (G2) continuity. Local frame: T the unit tangent, N the
// support's unit normal, B = orientation x (T ^ N). The G1 direction turns B by the direction angle
// (towards T) and the deformation angle (towards N) and scales it by the G1 norm; absent laws count as
// angles 0 and norms 1. Laws are read at the curve's global parameter and are not owned.
class KORFrFComb
{
public:
  // Null limits: the p-curve's. A null factory or p-curve raises 0x20003.
  KORFrFComb(KORGeoFactory* iFactory, const KORPCurve* iPCurve, const KORCrvLimits* iLimits);
  KORFrFComb(const KORFrFComb&) = delete;
  KORFrFComb& operator=(const KORFrFComb&) = delete;
  virtual ~KORFrFComb();

  void SetDirectionLaw(KORLaw* iLaw) { _direction = iLaw; }
  void SetNormG1Law(KORLaw* iLaw) { _normG1 = iLaw; }
  void SetNormG2Law(KORLaw* iLaw) { _normG2 = iLaw; }
  void SetDeformationLaw(KORLaw* iLaw) { _deformation = iLaw; }
  void SetLimits(const KORCrvLimits& iLimits) { _limits = iLimits; }
  // +1 or -1; any other value raises 0x20008.
  void SetOrientation(long iOrientation);

  virtual void EvalPoint(const KORCrvParam& iParam, KORMathPoint& oPoint) const;
  // Outputs may be null.
  virtual void EvalFirstDerivatives(const KORCrvParam& iParam, KORMathVector* oDC, KORMathVector* oDir) const;
  virtual void EvalSecondDerivatives(const KORCrvParam& iParam, KORMathVector* oD2C, KORMathVector* oDDir,
                                     KORMathVector* oG2) const;
  // The unit normal of the surface that leaves the curve along the G1 direction.
  virtual void EvalNormal(const KORCrvParam& iParam, KORMathDirection& oNormal) const;

protected:
  // At the global parameter iT; the derivative outputs may be null.
  virtual void EvalLocalCoordSystem(double iT, double* oB, double* oT, double* oN, double* oDB, double* oDT,
                                    double* oDN) const;
  virtual void EvalDirectionForG1(double iT, double* oDir) const;
  virtual void EvalFirstDerivDirectionForG1(double iT, double* oDDir) const;
  virtual void EvalDirectionForG2(double iT, double* oG2) const;

private:
  long _orientation = 1;
  KORGeoFactory* _factory;
  const KORPCurve* _pcurve;
  KORSurface* _surface;
  KORCrvLimits _limits;
  KORMathNormal _normal;
  KORLaw* _direction = nullptr;
  KORLaw* _normG1 = nullptr;
  KORLaw* _normG2 = nullptr;
  KORLaw* _deformation = nullptr;
};

#endif
