#ifndef KORGeoFactoryTmp_h
#define KORGeoFactoryTmp_h

#include "KORCartesianPoint.h"
#include "KORLine.h"
#include "KORPlane.h"

class KORGeoFactory;
class KORMathAxis;
class KORMathDirection;
class KORMathPlane;
class KORMathPoint;

// The process-wide factory of the temporary geometry that stands for sub-elements (an axis line, a
// centre point): made on first use, once however many threads ask (a failed creation is tried again
// on the next call), and closed when the library unloads. When a session exists at its creation, the
// session is handed it.

// The factory with one more reference, which the caller releases; null when it cannot be made.
KORGeoFactory* GetGeoFactoryTmp();

// A line, plane or Cartesian point made in that factory; a null handle without a factory. The
// geometry stays in the factory until its maker removes it.
KORLine_var GetLineFromOrigAndDir(KORMathPoint iOrigin, KORMathDirection iDirection);
// Through the axis's origin along its third direction.
KORLine_var GetLineFromAxis(KORMathAxis iAxis);
KORPlane_var GetPlaneFromMathPlane(KORMathPlane iPlane);
KORCartesianPoint_var GetCartPointFromPoint(KORMathPoint iPoint);

#endif
