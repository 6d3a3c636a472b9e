#ifndef KORConvCircleQuintic_h
#define KORConvCircleQuintic_h

#include "KORConvCircleQuinticArc.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The exact rational quintic of one arc of a circle (radius, centre, the unit axes of its plane, the
// angles of its ends): six poles and their weights, written into the caller's arrays. It allocates
// nothing, so that sections evaluated at every step of a sweep stay cheap; a caller converting many
// arcs keeps a KORConvCircleQuinticArc of its own.
inline void KORConvCircleQuintic(double iRadius, const KORMathPoint& iCentre, const KORMathVector& iX,
                                 const KORMathVector& iY, double iStartAngle, double iEndAngle,
                                 KORMathPoint* oPoles, double* oWeights)
{
  KORConvCircleQuinticArc().Place(iRadius, iCentre, iX, iY, iStartAngle, iEndAngle, oPoles, oWeights);
}

#endif
