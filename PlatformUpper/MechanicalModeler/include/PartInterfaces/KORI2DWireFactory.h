#ifndef KORI2DWireFactory_h
#define KORI2DWireFactory_h

#include "KORInterfaceMacros.h"

class KORCurve;
class KORListValKORISpecObject_var;

extern const IID IID_KORI2DWireFactory;

// The profile factory of a sketch: 2D elements of curves that lie in the sketch's plane.
class KORI2DWireFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORI2DWireFactory)

public:
  // One 2D element per curve, in order: "Line2D" (start and end) for a straight curve, else "Curve2D"
  // (start, middle and end), in the sketch's coordinates. oPoints receives the start and the end point
  // ("Point2D") of each curve, in order: a curve that starts where the previous curve of its domain
  // (iDomains) ended shares that point, and in a closed profile (iClosed) the last curve of a domain
  // that ends at the domain's first point shares it. Answers 0; non-zero with nothing made outside the
  // edition, for no curve, a null or non-finite curve, or a call scripted to fail ("Profile").
  virtual int CreateProfile(int iClosed, int iCount, KORCurve* const* iCurves, const int* iDomains,
                            KORListValKORISpecObject_var& oPoints, KORListValKORISpecObject_var& oCurves,
                            int iOption) = 0;
};

KORDeclareHandler(KORI2DWireFactory, KORBaseUnknown);

#endif
