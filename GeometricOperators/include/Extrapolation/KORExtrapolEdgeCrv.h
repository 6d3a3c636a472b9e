#ifndef KORExtrapolEdgeCrv_h
#define KORExtrapolEdgeCrv_h

#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORSurParam.h"

class KOREdgeCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurLimits;
class KORSurface;

// Where the extension of an edge curve ends on one of its support p-curves P1, searched from a point of
// the edge curve towards one side: where P1 passes through a given surface point, or where it leaves a
// box of its parameter plane. Made and run by its creation functions; freed with Remove.
class KORExtrapolEdgeCrv
{
public:
  // With two surface points: the end is where P1 passes through the first one.
  KORExtrapolEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                     const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1, KORSurface* iSurface2,
                     const KORSurParam& iPoint1, const KORSurParam& iPoint2, const KORSurLimits& iBox);
  // With a box only: the end is where P1 crosses its border.
  KORExtrapolEdgeCrv(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                     const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1, KORSurface* iSurface2,
                     const KORSurLimits& iBox);
  KORExtrapolEdgeCrv(const KORExtrapolEdgeCrv&) = delete;
  KORExtrapolEdgeCrv& operator=(const KORExtrapolEdgeCrv&) = delete;
  virtual ~KORExtrapolEdgeCrv() = default;

  void Run();
  // 1 when an end was found (GetCrvParam gives it), 0 when none; 2 while Run works.
  KORCurve::KORSolutionDiagnostic GetSolutionDiagnostic() const { return _diagnostic; }
  void GetCrvParam(KORCrvParam& oParam) const { oParam = _result; }
  // Set: an intersection curve is marched to the box even where P1 already reaches its border.
  void SetForceExtrapolation(unsigned char iForce) { _force = iForce; }

  // The edge curves the extension made: none.
  void BeginningCurve() {}
  bool NextEdgeCurve() { return false; }
  KOREdgeCurve* GetEdgeCurve() const { return nullptr; }

protected:
  // P1's parameter equivalent to the end of the edge curve's maximal limits on the side.
  void ComputeEndParam(KORCrvParam& oEnd) const;
  // Whether P1 between the start and iEnd reaches the box's border (the result parameter is where).
  bool IsOverpassingBox(const KORCrvParam& iEnd);

private:
  int RunOnCanonic();
  int RunOnIntCurve();
  // The first surface point found on P1 between the start and iEnd within iTolerance.
  bool FindFirstPoint(const KORCrvParam& iEnd, double iTolerance);
  bool CrossesBorder(const KORCrvParam& iEnd, const KORSurParam& iFrom, const KORSurParam& iTo);
  // Marches the intersection of P1's surface and its companion's from iEnd into the box (or to the
  // surface points) and extends both p-splines with the track; false, with nothing changed, when either
  // p-spline does not end at iEnd or the march does not end there.
  bool MarchIntersection(const KORCrvParam& iEnd);
  // The edge curve's mappings take the supports' maximal limits.
  void WidenMappings();

  KORGeoFactory* _factory;
  KOREdgeCurve* _edgeCurve;
  KORPCurve* _pcurve;
  KORSurface* _surface1;
  KORSurface* _surface2;
  KORCrvParam _start;
  short _side;
  KORSurParam _point1;
  KORSurParam _point2;
  double _box[4] = {0., 0., 0., 0.};
  int _boxOnly;
  unsigned char _force = 0;
  KORCurve::KORSolutionDiagnostic _diagnostic = KORCurve::KORNoSolution;
  KORCrvParam _result;
};

// Run at once. The forms with one surface are kept for old callers and say so on every call. A null
// factory, edge curve, p-curve or point raises 0x2000b; without a first surface, P1's own is taken.
KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                        KORSurface* iSurface2, const KORSurParam& iPoint1, const KORSurParam& iPoint2,
                                        const KORSurLimits& iBox);
KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface1,
                                        KORSurface* iSurface2, const KORSurLimits& iBox);
KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface,
                                        const KORSurParam& iPoint1, const KORSurParam& iPoint2,
                                        const KORSurLimits& iBox);
KORExtrapolEdgeCrv* CreateExtrapolation(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPCurve* iPCurve,
                                        const KORPointOnEdgeCurve* iPoint, short iSide, KORSurface* iSurface,
                                        const KORSurLimits& iBox);
// Deletes the object; null does nothing.
void Remove(KORExtrapolEdgeCrv* iExtrapolation);

#endif
