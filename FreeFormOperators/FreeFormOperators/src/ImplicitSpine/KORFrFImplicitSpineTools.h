#ifndef KORFrFImplicitSpineTools_h
#define KORFrFImplicitSpineTools_h

#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <vector>

class KORGeoFactory;
class KORNurbsCurve;

// Tangents of the spline through the points at their chord parameters; the parameters on demand.
std::vector<KORMathVector> KORFrFImplicitSpineTangents(const std::vector<KORMathPoint>& iPoints,
                                                       std::vector<double>* oParameters = nullptr);

// iPoint, lying on the plane through iOnB normal to iNormalB, carried onto the plane through iOnC normal
// to iNormalC: turned about the planes' common line by the angle between the normals, projected when the
// planes are parallel, the point of plane c when they are the same plane.
KORMathPoint KORFrFImplicitSpineNextPoint(const KORMathPoint& iPoint, const KORMathPoint& iOnB,
                                          const KORMathVector& iNormalB, const KORMathPoint& iOnC,
                                          const KORMathVector& iNormalC);

// The C2 quintic spine through the points along their directions (kinds as the spine keeps them: 2 a
// final direction, 1 a line to cross, 0 none), its second derivatives taken from one quintic arc per pair
// of points; created in the factory.
KORNurbsCurve* KORFrFImplicitSpineHermite(KORGeoFactory* iFactory, const std::vector<KORMathPoint>& iPoints,
                                          const std::vector<KORMathVector>& iDirections,
                                          const std::vector<long>& iKinds);

#endif
