#ifndef KORIntersectionTriPln_h
#define KORIntersectionTriPln_h

#include "KORIntersectionTriSurImp.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

// The point common to three surfaces represented by planes, from one linear system; planes confused
// by pairs go the general road.
class KORIntersectionTriPln : public KORIntersectionTriSurImp
{
public:
  KORIntersectionTriPln(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2, KORSurface* iSurface3);

  // 0 when two planes are parallel and apart, else 1.
  int Run() override;

private:
  // -1 when a pair is parallel and apart, else the number of confused pairs.
  int AreStrictlyParallelOrConfused() const;

  double _scaleU[3];
  double _scaleV[3];
  KORMathPoint _origins[3];
  KORMathVector _firsts[3];
  KORMathVector _seconds[3];
  KORMathVector _normals[3];
};

#endif
