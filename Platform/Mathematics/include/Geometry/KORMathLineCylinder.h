#ifndef KORMathLineCylinder_h
#define KORMathLineCylinder_h

class KORMathLine;
class KORMathPoint;
class KORMathVector;

// Where the line O + t V meets the cylinder of radius iRadius about the axis through iOrigin whose cross
// section has the orthonormal directions iFirst and iSecond, within iTolerance (a length). Answers the
// number of parameters written to oParams, increasing: 2 for a crossing, 1 for a tangent line (roots
// closer than the tolerance along the line are one), 0 for none, and -1 for a line parallel to the axis
// lying on the cylinder within the tolerance (no parameter then).
int KORMathIntersectLineCylinder(const KORMathLine& iLine, const KORMathPoint& iOrigin, const KORMathVector& iFirst,
                                 const KORMathVector& iSecond, double iRadius, double iTolerance, double oParams[2]);

#endif
