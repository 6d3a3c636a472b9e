#ifndef KORCanonicalProjectionCrvSur_h
#define KORCanonicalProjectionCrvSur_h

#include "KORCrvLimits.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORTOVOperator.h"

class KORCurve;
class KORPCurve;
class KORSurface;

// The orthogonal projection onto a plane, in closed form, of a curve whose exact shape is a circle or an
// ellipse, or a plane section of a canonical surface: an ellipse, a circle, or up to three segments when
// the conic is seen edge-on. Each result is made on demand as a p-curve on the planar support or as a
// 3-D curve. Nothing is raised: a curve outside these cases gives no result.
class KORCanonicalProjectionCrvSur : public KORTOVOperator
{
public:
  // The target plane is that of the surface when its geometric representation is a plane.
  KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve, KORSurface* iSurface);
  // The target plane is given; there is no surface (no p-curve result).
  KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathPlane& iPlane);
  ~KORCanonicalProjectionCrvSur() override = default;

  // The curve limits (the curve's own at construction).
  void SetLimits(const KORCrvLimits& iLimits) { _limits = iLimits; }
  // The two surfaces whose intersection the curve is.
  void SetSupports(KORSurface* iSurface1, KORSurface* iSurface2);
  // 1 when a conic to project was found (even when it then gives no result), 0 otherwise.
  int Run() override;
  // Advances to the next result; true while one is current.
  unsigned char NextCurve();
  // The current result as a p-curve on the support surface or as a 3-D curve, made in the factory;
  // null without a current result (or, for the p-curve, without a surface).
  KORPCurve* GetPCurve();
  KORCurve* GetCurve();
  // 0 without a current result; 1 for a segment; for a conic 1 when the curve turns counterclockwise
  // about the plane's normal at its low limit, -1 otherwise.
  short GetOrientation() const;

protected:
  // No surface and the default plane: for derived utilities that set the plane themselves.
  KORCanonicalProjectionCrvSur(KORGeoFactory* iFactory, KORCurve* iCurve);

  // The target plane from the support surface, when its geometric representation is a plane.
  void ComputeMathPlaneFromSurface();
  // Projects the conic of semi-axes iR1, iR2 lying in iFrame (origin at its centre, directions along its
  // axes) onto the target plane and stores the results.
  void ProjectCanonical(double iR1, double iR2, const KORMathPlane& iFrame);

  KORCurve* GetProjectedCurve() const { return _curve; }
  KORSurface* GetSupportSurface() const { return _surface; }
  void SetSupportSurface(KORSurface* iSurface) { _surface = iSurface; }
  const KORMathPlane& GetTargetPlane() const { return _plane; }
  void SetTargetPlane(const KORMathPlane& iPlane) { _plane = iPlane; }
  const KORCrvLimits& GetCurveLimits() const { return _limits; }
  // Makes the first result current (before it when there is none).
  void GoToFirstResult() { _current = _count > 0 ? 0 : -1; }

private:
  void ProjectSegment(const KORMathPoint& iCentre, const KORMathVector& iAxis, double iR1);
  void ProjectConic(const KORMathPoint& iCentre, const KORMathVector& iX, const KORMathVector& iY, double iR1,
                    double iR2);
  void EvalEnd(bool iHigh, KORMathPoint& oPoint, KORMathVector& oTangent) const;

  KORCurve* _curve;
  KORSurface* _surface = nullptr;
  KORMathPlane _plane;
  KORCrvLimits _limits;
  KORSurface* _supports[2] = {nullptr, nullptr};
  double _tolerance;
  double _r1 = 0.;
  double _r2 = 0.;
  double _axisAngle = 0.;
  double _start = 0.;
  double _end = 0.;
  KORMathPoint _centre;
  bool _segment[3] = {false, false, false};
  KORMathPoint _segmentStart[3];
  KORMathPoint _segmentEnd[3];
  int _current = -1;
  int _count = 0;
};

#endif
