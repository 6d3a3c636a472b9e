#ifndef KORPlaneLineClipping_h
#define KORPlaneLineClipping_h

class KORMathLine;
class KORMathLine2D;
class KORMathPlane;

// Two lines of the plane: 1 when they cross, with the parameters of the crossing on each (in units of
// each line's length); 2 when they are the same line within iResolution; 0 when parallel and apart.
long KORIntersectLines2D(const KORMathLine2D& iLine1, const KORMathLine2D& iLine2, double iResolution, double& oT1,
                         double& oT2);

// What the clipping of a line to a limited plane reads of the operator that asks it.
struct KORPlaneClipContext
{
  double resolution = 0.;
  // Snapping tolerance on the line's parameters; grows with the rectangle's magnitude and is kept.
  double parameterTolerance = 0.;
  bool reachFirstBoundary = false;
  bool reachSecondBoundary = false;
  // Whether the clipping plane is the operator's first plane.
  bool isFirstPlane = true;
  // The 3D line whose parameters are used in any mode but 0; null in mode 0.
  const KORMathLine* line = nullptr;
};

// The rectangle of a plane's domain in the coordinates of its math plane: (x0, y0) low, (x1, y1) high.
struct KORPlaneRectangle
{
  double x0 = 0.;
  double y0 = 0.;
  double x1 = 0.;
  double y1 = 0.;
};

// Clips [ioLow, ioHigh] of a line of the math plane's frame to the rectangle. Answers 0 when the line
// misses it, 1 when the interval was clipped, 2 when the line runs along a side, 3 when the hits lie on
// both sides of the interval, 4 when nothing was hit while a reach flag is set, 5 when the hits lie on
// one side, outside the interval. 0 and 5 mean that no part of the line lies inside.
long KORClipLineToRectangle(KORPlaneClipContext& ioContext, const KORMathLine2D& iLine, const KORMathPlane& iMathPlane,
                            KORPlaneRectangle iRectangle, double& ioLow, double& ioHigh, long iMode, long iWiden);

#endif
