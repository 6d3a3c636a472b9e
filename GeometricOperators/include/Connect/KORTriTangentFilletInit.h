#ifndef KORTriTangentFilletInit_h
#define KORTriTangentFilletInit_h

#include "KORCrvParam.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

class KORGeoFactory;
class KORPCurve;
class KORPointOnSurface;
class KORCurve;
class KORSurface;

// One section of a fillet touching two walls and the middle surface between them, found near the
// edges that bound the middle surface. It is given a point on four p-curves: curve 0 on the first wall,
// curves 1 and 2 on the middle surface (one on each bounding edge), curve 3 on the second wall. The
// section is solved from (curve 0's point, the middle of the two middle points, curve 3's point) with
// the radius half the gap between the two middle points, on the hyperplane across the fillet there.
//
// Diagnostic 1: a section was found; 0: not run, not found, or its three contacts coincide within
// the resolution. A null factory, p-curve (or a p-curve without surface) raises 0x2000b.
class KORTriTangentFilletInit
{
public:
  KORTriTangentFilletInit(KORGeoFactory* iFactory, const KORPCurve* const iCurves[4], const KORCrvParam iParams[4],
                          const KORSurLimits iLimits[3], const long iOrientations[3]);
  KORTriTangentFilletInit(const KORTriTangentFilletInit&) = default;
  KORTriTangentFilletInit& operator=(const KORTriTangentFilletInit&) = default;
  ~KORTriTangentFilletInit();

  void Run();
  long GetDiagnostic() const { return _diagnostic; }
  // (u1, v1, u2, v2, u3, v3, r) of the section found.
  void GetStartPoint(double oPoint[7]) const;
  double GetRadius() const { return _radius; }
  // The contact parameter on surface 1 or 2 when given it, else on surface 3.
  KORSurParam GetSurfaceParam(const KORSurface* iSurface) const;
  // A new point of the factory at that contact; null unless a section was found.
  KORPointOnSurface* GetPointOnSurface(const KORSurface* iSurface) const;
  // No section curve is made: null.
  KORCurve* GetCurve() const { return nullptr; }
  // The contacts and centre of the section found, and the oriented normals there.
  const KORMathPoint& GetContact(int i) const { return _contacts[i]; }
  const KORMathPoint& GetCentre() const { return _centre; }
  const KORMathDirection& GetNormal(int i) const { return _normals[i]; }

  // Other points (on other p-curves of the same supports) for the next Run; the diagnostic is 0.
  void SetPCurveAndParam(const KORPCurve* const iCurves[4], const KORCrvParam iParams[4]);

private:
  int SupportOf(const KORSurface* iSurface) const;

  const KORPCurve* _curves[4] = {};
  long _orientations[3] = {1, 1, 1};
  KORCrvParam _params[4];
  KORSurParam _solution[3];
  KORSurLimits _limits[3];
  KORMathDirection _normals[3];
  KORMathPoint _contacts[3];
  KORMathPoint _centre;
  KORSurface* _surfaces[3] = {};
  KORGeoFactory* _factory = nullptr;
  double _start[7] = {};
  double _radius = 0.0;
  long _diagnostic = 0;
};

#endif
