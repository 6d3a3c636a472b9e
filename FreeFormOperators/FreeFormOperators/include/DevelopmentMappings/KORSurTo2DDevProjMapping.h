#ifndef KORSurTo2DDevProjMapping_h
#define KORSurTo2DDevProjMapping_h

#include "KORMathAxis.h"
#include "KORSurTo2DDevMapping.h"

// Development by projection: X is the meridian point's height along the frame (radius 0), or the radius
// times the angle under which it is seen from the frame's origin.
class KORSurTo2DDevProjMapping : public KORSurTo2DDevMapping
{
public:
  KORSurTo2DDevProjMapping(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits,
                           const KORMathPoint& iVertexPoint, const KORMathLine& iAxis, const KORMathAxis& iFrame,
                           double iRadius);
  ~KORSurTo2DDevProjMapping() override;

  void Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu, double& oDxDv,
            double& oDyDu, double& oDyDv) const override;
  void Eval(const double& iU, const double& iV, double& oX, double& oY) const override;
  // Raises 0x20008 ("Evaluation Parameter") when the meridian parameter cannot be found.
  void InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx, double& oDuDy,
               double& oDvDx, double& oDvDy) const override;
  void InvEval(const double& iX, const double& iY, double& oU, double& oV) const override;
  using KORSurTo2DMapping::Eval;
  using KORSurTo2DMapping::InvEval;

  // The meridian's equation X(t) = iX as a zero, and its derivative by t.
  void EquationAt(double iT, double iX, double& oF, double& oD) const;

private:
  void Projections(double iT, double& oF1, double& oF2, double& oD1, double& oD2) const;
  void XOf(double iT, double& oX, double& oDxDt) const;
  double MeridianParameterOf(double iX) const;

  double _radius = 0.0;
  long _zeroRadius = 1;
  KORMathVector _d1, _d2;
  double _offset1 = 0.0, _offset2 = 0.0;
  double _tA = 0.0, _tB = 0.0;
  double _xA = 0.0, _xB = 0.0, _dtdxA = 1.0, _dtdxB = 1.0;
  double _slope = 1.0, _intercept = 0.0;
};

#endif
