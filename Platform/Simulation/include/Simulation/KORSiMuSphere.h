#ifndef KORSiMuSphere_h
#define KORSiMuSphere_h

#include "KORMathPoint.h"

#include <vector>

// A bounding sphere: a centre and a radius (negative: empty).
struct KORSiMuSphere
{
  KORMathPoint centre;
  double radius = -1.;

  bool IsEmpty() const { return radius < 0.; }
};

// The union of spheres: exact (the least sphere holding both) for two, an enclosing sphere for more
// (centred on the centre of the centres' box, reaching the farthest sphere). Empty spheres are left
// out; the union of none is empty.
KORSiMuSphere KORSiMuSphereUnion(const KORSiMuSphere& iFirst, const KORSiMuSphere& iSecond);
KORSiMuSphere KORSiMuSphereUnion(const std::vector<KORSiMuSphere>& iSpheres);

#endif
