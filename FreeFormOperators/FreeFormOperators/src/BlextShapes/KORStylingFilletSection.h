#ifndef KORStylingFilletSection_h
#define KORStylingFilletSection_h

#include "KORMathVector.h"

#include <array>

class KORMathNxNFullSymMatrix;

// One reshaping of a styling-fillet section: the 7 control points of a degree-6 Bezier section are
// taken into the local frame of their chord and section plane, the curvature points are set square to
// their legs, and the inner points are moved so that the section has the radius Rmin at its middle,
// keeps its end tangents and end curvatures and is as fair as the energy M1 + M2 + 100 M3 allows.
class KORStylingFilletSection
{
public:
  // The matrices (Gram matrices of the 1st to 3rd derivatives of the degree-6 Bernstein basis) are
  // borrowed. The first argument is not used.
  KORStylingFilletSection(double iUnused, const KORMathNxNFullSymMatrix* iM1, const KORMathNxNFullSymMatrix* iM2,
                          const KORMathNxNFullSymMatrix* iM3);
  virtual ~KORStylingFilletSection() = default;

  // Replaces points 1 to 5 of ioPoints7 (21 doubles, point by point); points 0 and 6 stay. The end
  // data come from the polygon itself: the direction arrays and the two doubles after them are not
  // read, and of the tensions only iWeight (the middle smoothness) acts. Raises KORFrFOpeInputError
  // 0x20008, changing nothing, when the plane normal is null, zero, not finite or along the chord,
  // when the end points coincide, when a first leg is zero, when Rmin is zero or not finite, or when a
  // point is not finite.
  void EvalSFSection(double* ioPoints7, const double* iT0, const double* iN0, const double* iT1, const double* iN1,
                     double iUnused0, double iUnused1, const double* iPlaneNormal, double iRmin, double iTension0,
                     double iTension1, double iSecondTension0, double iWeight);

private:
  // The iteration on the local polygon.
  void OptimizeSection(double* ioLocal21, double iWeight);

  double _rmin = 1.0;
  const KORMathNxNFullSymMatrix* _m1 = nullptr;
  const KORMathNxNFullSymMatrix* _m2 = nullptr;
  const KORMathNxNFullSymMatrix* _m3 = nullptr;
  KORMathVector _t0;
  KORMathVector _t1;
  KORMathVector _n0;
  KORMathVector _n1;
  double _k0 = 0.0;
  double _k1 = 0.0;
  // Leg lengths of the working shape, second-order tension of border 0, middle smoothness weight.
  std::array<double, 4> _legData{};
  KORMathVector _start;
  KORMathVector _end;
};

#endif
