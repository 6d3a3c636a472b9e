#ifndef KORImageEllipse_h
#define KORImageEllipse_h

// The image of an arc of the unit circle under a 2 x 2 linear map M = [[m11, m12], [m21, m22]] (the
// direction of angle x goes to M (cos x, sin x)): an ellipse of semi-axes r1 >= r2, r1 along the
// angle theta, and the eccentric angles b0 <= b1 of the images of the arc's ends e0 and e1 (b0 in
// [0, 2 pi)). iCount further angles of ioAngles are replaced by the eccentric angles of their images,
// each within one turn of the value that linear interpolation between the ends expects. Answers 0,
// or 3 for a degenerate map (outputs then unchanged). The computation that the projection and the
// affine images of circles and ellipses share.
class KORImageEllipse
{
public:
  static int Compute(double iM11, double iM21, double iM12, double iM22, double iE0, double iE1, double& oR1,
                     double& oR2, double& oTheta, double& oB0, double& oB1, long iCount, double* ioAngles);
};

#endif
