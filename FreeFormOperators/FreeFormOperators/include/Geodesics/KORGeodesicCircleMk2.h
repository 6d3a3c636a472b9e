#ifndef KORGeodesicCircleMk2_h
#define KORGeodesicCircleMk2_h

#include "KORGeodesicCheminementMk2.h"
#include "KORMathVector.h"

// The end points of the geodesics of one length leaving a centre in the directions of an angular range.
class KORGeodesicCircleMk2 : public KORGeodesicCheminementMk2
{
public:
  // iDirection null: the first partial derivative at the centre.
  KORGeodesicCircleMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iCentre, double iRadius,
                       const KORMathVector* iDirection, double iStartAngle, double iEndAngle);

protected:
  Reached Compute(double iX) override;

private:
  KORSurParam* _centre;
  double _radius;
  KORMathVector _first;
  KORMathVector _second;
  double _startAngle;
  double _endAngle;
};

#endif
