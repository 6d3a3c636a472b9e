#ifndef KORSurTo2DDevDevMapping_h
#define KORSurTo2DDevDevMapping_h

#include "KORSurTo2DDevMapping.h"

class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;

// Development along a spine: X is the arc length along the surface's meridian, scaled and placed from the
// vertex's position on the global spine.
class KORSurTo2DDevDevMapping : public KORSurTo2DDevMapping
{
public:
  // The spine and its length mapping are the global mapping's (borrowed). Raises 0x20002 with the reason
  // when the surface cannot be developed.
  KORSurTo2DDevDevMapping(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits,
                          const KORMathPoint& iVertexPoint, const KORMathLine& iAxis, KORFrFCompositeCurve* iSpine,
                          KORFrFCompositeCurveMapping* iSpineMapping, double iOrientation, double iScale,
                          double iFactor, double iVertexPosition);
  ~KORSurTo2DDevDevMapping() override;

  void Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu, double& oDxDv,
            double& oDyDu, double& oDyDv) const override;
  void Eval(const double& iU, const double& iV, double& oX, double& oY) const override;
  void InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx, double& oDuDy,
               double& oDvDx, double& oDvDy) const override;
  void InvEval(const double& iX, const double& iY, double& oU, double& oV) const override;
  using KORSurTo2DMapping::Eval;
  using KORSurTo2DMapping::InvEval;

private:
  // The normalised length along the meridian of a parameter of R, with its derivative; and back.
  double LengthOf(double iT, double& oDsDt) const;
  double MeridianParameterOf(double iS, double& oDtDs) const;
  void Free();

  KORFrFCompositeCurve* _meridianChain = nullptr;
  KORFrFCompositeCurveMapping* _meridianMapping = nullptr;
  double _length = 0.0, _invLength = 0.0;
  double _sigma = 1.0;
  double _x0 = 0.0;
};

#endif
