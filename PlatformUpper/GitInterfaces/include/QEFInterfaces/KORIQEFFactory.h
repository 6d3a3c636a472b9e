#ifndef KORIQEFFactory_h
#define KORIQEFFactory_h

#include "KORInterfaceMacros.h"

class KORIQEFAssemble;
class KORIQEFLine;
class KORIQEFPlane;
class KORIQEFPoint;
class KORIQEFScaling;
class KORISpecObject;
class KORListValKORISpecObject_var;
class KORMathDirection;
class KORMathPoint;

extern const IID IID_KORIQEFFactory;

// Kinds of the empty datum features that the hybrid-shape factory makes.
enum class KORQEFDatumKind : int
{
  Point = 0,
  Line = 1,
  Plane = 2,
  Curve = 3,
  Surface = 4,
  Volume = 5
};

// The hybrid-shape feature factory of a part container. Every creation answers a new feature with
// one reference for the caller, or null when it fails.
class KORIQEFFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIQEFFactory)

public:
  virtual KORIQEFPoint* AddNewPointCoord(double iX, double iY, double iZ) = 0;
  virtual KORIQEFLine* AddNewLinePtPt(KORISpecObject* iStart, KORISpecObject* iEnd) = 0;
  // A plane through an origin spanned by two directions (three doubles each).
  virtual KORIQEFPlane* AddNewPlane(const double* iOrigin, const double* iFirst, const double* iSecond) = 0;
  virtual KORISpecObject* AddNewDatum(KORQEFDatumKind iKind) = 0;
  virtual KORIQEFPoint* AddNewPointDatum(const KORMathPoint& iPoint) = 0;
  // The feature scaled about the centre by the ratio, a real parameter (KORICkeParm) of the part.
  virtual KORIQEFScaling* AddNewScaling(KORISpecObject* iFeature, KORISpecObject* iCenter, KORBaseUnknown* iRatio) = 0;
  // The line through a point along a direction.
  virtual KORIQEFLine* AddNewLinePtDir(const KORMathPoint& iOrigin, const KORMathDirection& iDirection) = 0;
  // The wire of curves joined end to end, in order; null for fewer than two curves or one not made here.
  virtual KORIQEFAssemble* AddNewJoin(const KORListValKORISpecObject_var& iCurves) = 0;
};

KORDeclareHandler(KORIQEFFactory, KORBaseUnknown);

#endif
