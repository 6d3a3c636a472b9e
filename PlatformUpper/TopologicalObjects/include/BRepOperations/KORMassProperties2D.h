#ifndef KORMassProperties2D_h
#define KORMassProperties2D_h

#include "KORListPtrKORCell.h"
#include "KORMathPoint.h"

// The surface properties of a set of B-rep faces at density 1: their area, the centroid of that area
// and the inertia tensor of the faces about it.
class KORMassProperties2D
{
public:
  KORMassProperties2D(double iArea, const KORMathPoint& iCentre, const double iInertia[9]);

  double GetArea() const { return _area; }
  void GetCenterOfGravity(KORMathPoint& oCentre) const { oCentre = _centre; }
  // Row by row, about the centre of gravity: Ixx = integral of y^2 + z^2, Ixy = -integral of x y, ...
  void GetInertiaMatrix(double oInertia[9]) const;

private:
  double _area;
  KORMathPoint _centre;
  double _inertia[9];
};

// The surface properties of the faces of the list (the caller deletes them). An empty list, a null or
// removed cell or anything but a B-rep face raises KORInputError.
KORMassProperties2D* KORDynCreateMassProperties2D(const KORListPtrKORCell& iFaces);

#endif
