#ifndef KORCrossingCylinderPair_h
#define KORCrossingCylinderPair_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORSurface;
class KORSurLimits;

// Two cylinders of one radius whose axes cross, at 20 degrees or more, with whole turns: they meet along two
// ellipses in the planes bisecting the axes, which cross at the two points where the axes' common perpendicular
// meets the cylinders (singular points of the intersection). Each ellipse is a graph over the angle theta of the
// first cylinder; the reading proves the configuration and the ellipses' parameters on both surfaces, or declines.
class KORCrossingCylinderPair
{
public:
  // Reads the representations iFirst and iSecond over their working domains; false when the pair is not of this
  // kind, when an ellipse comes near a border in length, or when the parameters found do not give the ellipses'
  // points on both surfaces.
  bool Read(const KORSurface& iFirst, const KORSurLimits& iFirstDomain, const KORSurface& iSecond,
            const KORSurLimits& iSecondDomain, double iResolution);

  // The point (u1, v1, u2, v2) of ellipse iEllipse (0 or 1) at the angle iTheta, u2 taken within half a turn of
  // iNearU2, and its derivative with theta.
  void Eval(int iEllipse, double iTheta, double iNearU2, double oX[4], double oDerivative[4]) const;
  // The angle theta of the first cylinder at the parameter u1.
  double ThetaOf(double iU1) const { return _thetaStart + (iU1 - _uMin[0]) / _uRate[0]; }
  // The angle of the singular point iPoint (0 or 1); both ellipses pass there.
  double SingularTheta(int iPoint) const { return _singularTheta[iPoint]; }
  // The period of u2.
  double PeriodU2() const { return _uPeriod[1]; }
  // A bound of the length of the derivative of Eval with theta along ellipse iEllipse, at every angle.
  double SpeedBound(int iEllipse) const;

private:
  struct Ellipse
  {
    // The length along the first axis from the crossing: -(alpha cos + beta sin) theta.
    double alpha = 0.0;
    double beta = 0.0;
    // The point from the crossing is cos theta P + sin theta Q: the components of P and Q along the first axis, the
    // second cylinder's first and second directions and its axis.
    double cosine[4] = {0.0, 0.0, 0.0, 0.0};
    double sine[4] = {0.0, 0.0, 0.0, 0.0};
  };
  double ComputeSpeedBound(int iEllipse) const;
  // The point of ellipse iEllipse at the angle from the crossing, from the frames themselves.
  KORMathVector FromCrossing(int iEllipse, double iTheta) const;

  Ellipse _ellipses[2];
  double _radius = 0.0;
  double _thetaStart = 0.0;
  double _singularTheta[2] = {0.0, 0.0};
  KORMathVector _firstAxes[3];
  KORMathVector _secondAxes[3];
  // The lengths of the crossing along each axis, from each cylinder's origin.
  double _crossingLength[2] = {0.0, 0.0};
  double _secondThetaStart = 0.0;
  double _uMin[2] = {0.0, 0.0};
  double _uRate[2] = {0.0, 0.0};
  double _uPeriod[2] = {0.0, 0.0};
  double _vMin[2] = {0.0, 0.0};
  double _vStart[2] = {0.0, 0.0};
  double _vRate[2] = {0.0, 0.0};
  double _speedBounds[2] = {0.0, 0.0};
};

#endif
