#ifndef KORSurTo2DPlanarMapping_h
#define KORSurTo2DPlanarMapping_h

#include "KORSurTo2DMapping.h"

class KORMathAxis;

// A plane's parameters (u, v) against the coordinates (x, y) of its points in a frame (A, X, Y, Z)
// after projection along Z: the 2D point (x, y) stands for A + x X + y Y, and the line through it
// parallel to Z meets the plane at the point of (u, v). The inverse is affine and exact.
class KORSurTo2DPlanarMapping : public KORSurTo2DMapping
{
public:
  // A surface that is not a plane raises 0x20005 ("KORSurTo2DPlanarMapping on Non Planar Surface");
  // Z . N < 0.01 raises 0x20001 ("Due to inconsistent Input KORSurTo2DPlanarMapping"). The surface's
  // lock is released before either leaves.
  KORSurTo2DPlanarMapping(KORGeoFactory* iFactory, const KORSurface* iSurface, const KORMathAxis& iAxis);
  ~KORSurTo2DPlanarMapping() override;

  using KORSurTo2DMapping::Eval;
  using KORSurTo2DMapping::InvEval;
  void Eval(const double& iU, const double& iV, double& oX, double& oY, double& oDxDu, double& oDxDv, double& oDyDu,
            double& oDyDv) const override;
  void Eval(const double& iU, const double& iV, double& oX, double& oY) const override;
  void InvEval(const double& iX, const double& iY, double& oU, double& oV, double& oDuDx, double& oDuDy,
               double& oDvDx, double& oDvDy) const override;
  void InvEval(const double& iX, const double& iY, double& oU, double& oV) const override;

private:
  void Establish(const KORMathAxis& iAxis);
  // The first two coordinates in the frame of a point (iIsPoint) or a vector.
  void ToFrame(const double* iXYZ, bool iIsPoint, double& oX, double& oY) const;

  // Rows of the inverse of [X Y Z] (the first two), and the frame's origin.
  double _rows[2][3] = {};
  double _origin[3] = {};
  double _offsetU = 0.0;
  double _offsetV = 0.0;
  double _dudx = 0.0;
  double _dvdx = 0.0;
  double _dudy = 0.0;
  double _dvdy = 0.0;
  bool _planar = false;
};

#endif
