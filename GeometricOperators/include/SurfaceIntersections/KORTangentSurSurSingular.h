#ifndef KORTangentSurSurSingular_h
#define KORTangentSurSurSingular_h

#include "KORSurParam.h"

class KORGeoFactory;
class KORSurface;

// The directions of the intersection branches through a point common to two surfaces. Where the
// surfaces are tangent, up to two branches cross there, found from the second-order contact; where
// they cross transversally, the one branch follows the line of the two tangent planes. Each tangent
// is (dU1, dV1, dU2, dV2) of unit length, in the local parameters of the patches holding the points.
// The surfaces are kept by pointer and must outlive Run.
class KORTangentSurSurSingular
{
public:
  KORTangentSurSurSingular(KORGeoFactory* iFactory, KORSurface* iFirst, const KORSurParam& iFirstParam,
                           KORSurface* iSecond, const KORSurParam& iSecondParam);

  // Computes the tangents and starts their reading again.
  void Run();

  long GetNumberOfTangents() const { return _count; }
  // Moves to the next tangent; true while one is current.
  bool NextTangent();
  // The current tangent; raises 0x20005 when none is.
  void GetTangent(double oTangent[4]) const;

private:
  struct PatchPoint
  {
    double u;
    double v;
    long patchU;
    long patchV;
  };

  long Run2();
  // The one branch where the tangent planes cross, iFirstNormal x iSecondNormal in both parameter planes.
  long TransversalTangent(const double* iFirstU, const double* iFirstV, const double* iSecondU,
                          const double* iSecondV, const double* iFirstNormal, const double* iSecondNormal);
  // The directions (x, y) where a x^2 + 2 b x y + c y^2 vanishes: 0, 1 or 2, written in oRoots.
  static long SolveQuadraticForm(double iA, double iB, double iC, double oRoots[2][2]);

  KORGeoFactory* _factory;
  KORSurface* _first;
  KORSurface* _second;
  PatchPoint _firstPoint;
  PatchPoint _secondPoint;
  double _tangents[2][4] = {};
  long _count = 0;
  long _current = -1;
};

#endif
