#ifndef KORGeodesicOperator_h
#define KORGeodesicOperator_h

#include "KORListPtrKORPCurve.h"
#include "KORSkillValue.h"

class KORGeoFactory;
class KORMathVector;
class KORPCurve;
class KORSurface;
class KORSurParam;

// Curves of end points of geodesics: geodesic circles and geodesic parallels.
class KORGeodesicOperator
{
public:
  KORGeodesicOperator() = default;
  virtual ~KORGeodesicOperator() = default;
  // Samples the end points once more and keeps them as one more result.
  virtual void Run() = 0;
  // One new p-curve per result, made in the factory.
  virtual KORListPtrKORPCurve GetGeodesic() = 0;

protected:
  KORGeodesicOperator(const KORGeodesicOperator&) = default;
  KORGeodesicOperator& operator=(const KORGeodesicOperator&) = default;
};

// The end points of the geodesics of length iRadius leaving iCentre at the angles [iStartAngle,
// iEndAngle] (radians) from iDirection (null: the first partial derivative at the centre). Runs at once
// with BASIC. 0x20003 ("KORGeodesic" and the missing type) for a null input; 0x20008 for a non-finite
// or negative radius, non-finite angles or a direction without a tangent part.
KORGeodesicOperator* CreateGeodesicCircle(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iCentre,
                                          double iRadius, KORMathVector* iDirection, double iStartAngle,
                                          double iEndAngle, KORSkillValue iMode);
// The curve at the geodesic distance iDistance (signed: negative on the other side) from a p-curve.
// 0x20003 for a null input; 0x20008 for a non-finite distance.
KORGeodesicOperator* CreateGeodesicParallel(KORGeoFactory* iFactory, KORPCurve* iCurve, double iDistance,
                                            KORSkillValue iMode);
void Remove(KORGeodesicOperator*& ioOperator);

#endif
