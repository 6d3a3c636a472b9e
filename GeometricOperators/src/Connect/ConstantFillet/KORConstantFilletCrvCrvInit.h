#ifndef KORConstantFilletCrvCrvInit_h
#define KORConstantFilletCrvCrvInit_h

#include "Connect/Framework/KORConnectInit.h"
#include "KORCrvLimits.h"
#include "KORMathVector.h"

#include <memory>

class KORConstantFilletCrvCrvInitSystem;
class KORFilletCurveEquation;

// Start points of a constant fillet between two curves: on the circle of centres of radius r about
// a point of one curve, in its normal plane there, the centres at the distance r of the other curve
// in its normal plane. A start is (s, C), s on the other curve.
class KORConstantFilletCrvCrvInit : public KORConnectInit
{
public:
  explicit KORConstantFilletCrvCrvInit(double iRadius);
  ~KORConstantFilletCrvCrvInit() override;

  // The circle about iPoint across the tangent iTangent.
  void SetCircle(const KORMathVector& iPoint, const KORMathVector& iTangent);
  void SetOtherCurve(const KORFilletCurveEquation& iCurve, const KORCrvLimits& iLimits);
  long Run() override;

  // The frame (U, V) of the circle about a point with tangent T: V = unit(t ^ x), or t ^ y when t is
  // along x; U = unit(V ^ t).
  static void CircleFrame(const KORMathVector& iTangent, KORMathVector& oU, KORMathVector& oV);

private:
  void Rebuild();

  double _radius;
  KORMathVector _centre;
  KORMathVector _u;
  KORMathVector _v;
  const KORFilletCurveEquation* _other = nullptr;
  KORCrvLimits _limits;
  std::unique_ptr<KORConstantFilletCrvCrvInitSystem> _system;
};

#endif
