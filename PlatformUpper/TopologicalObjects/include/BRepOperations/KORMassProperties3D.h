#ifndef KORMassProperties3D_h
#define KORMassProperties3D_h

#include "KORMathPoint.h"

class KORBaseUnknown;

// The mass properties of a B-rep body at density 1: the volume its closed shells bound, the area of
// all its faces, the centre of gravity and the inertia tensor about it. Computed exactly (up to
// rounding) for faces on planes and cylinders bounded by lines and circles.
class KORMassProperties3D
{
public:
  KORMassProperties3D(double iVolume, double iWetArea, const KORMathPoint& iCentre, const double iInertia[9]);

  double GetVolume() const { return _volume; }
  double GetWetArea() const { return _wetArea; }
  // The centroid of the volume; of the faces when the body bounds no volume.
  void GetCenterOfGravity(KORMathPoint& oCentre) const { oCentre = _centre; }
  // Row by row, about the centre of gravity: Ixx = integral of y^2 + z^2, Ixy = -integral of x y, ...
  void GetInertiaMatrix(double oInertia[9]) const;

private:
  double _volume;
  double _wetArea;
  KORMathPoint _centre;
  double _inertia[9];
};

// The mass properties of the body behind a handle of the B-rep (the caller deletes them). Anything
// else, a removed body, or a face on a cylinder crossed by an edge that is no ruling and no circle of
// it raises KORInputError.
KORMassProperties3D* KORDynCreateMassProperties3D(const KORBaseUnknown* iBody);

#endif
