#ifndef KORSimplifEdgeCrvOnSupport_h
#define KORSimplifEdgeCrvOnSupport_h

#include "KORCrvParam.h"
#include "KORMathPoint2D.h"

#include <vector>

class KOREdgeCurve;
class KORGeoFactory;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

// One piece of a chain on a support and what the joining needs of it.
struct SimplifEdgeCrvData
{
  KOREdgeCurve* edgeCurve = nullptr;
  // Null once the piece absorbed its predecessor: made anew from the points below.
  KORPCurve* pCurve = nullptr;
  KORPointOnEdgeCurve* firstPoint = nullptr;
  KORPointOnEdgeCurve* lastPoint = nullptr;
  KORCrvParam firstParam;
  KORCrvParam lastParam;
  int merged = 0;
  // 0 other, 1 p-line, 2 p-circle.
  int kind = 0;
  KORMathPoint2D start;
  KORMathPoint2D end;
  KORMathPoint2D centre;
  double radius = 0.0;
  int orientation = 1;
};

// Joins consecutive pieces of a chain on one support that lie on one straight line or one circle of
// the parameter plane, optionally the last with the first. Pieces are given as edge curves with
// their p-curves and end points, or as p-curves with two parameters. The curves, points and support
// are the caller's; joined pieces are made in the factory. Copies are deep: each copy iterates on its
// own.
class KORSimplifEdgeCrvOnSupport
{
public:
  KORSimplifEdgeCrvOnSupport(KORGeoFactory* iFactory, long iCount, KOREdgeCurve* const* iEdgeCurves,
                             KORPCurve* const* iPCurves, KORPointOnEdgeCurve* const* iFirstPoints,
                             KORPointOnEdgeCurve* const* iLastPoints, KORSurface* iSupport);
  KORSimplifEdgeCrvOnSupport(KORGeoFactory* iFactory, long iCount, KORPCurve* const* iPCurves,
                             const KORCrvParam* iFirstParams, const KORCrvParam* iLastParams, KORSurface* iSupport);

  // Stored only: the joining does not depend on it.
  void SetCanonicalMode(bool iCanonical) { _canonical = iCanonical; }
  void SetClosureSimplification(bool iClosure) { _closure = iClosure; }
  void Run();

  long GetNumberOfCurves() const { return _simplifiedCount; }
  void BeginningCurve() { _currentOutput = -1; }
  bool NextCurve() { return ++_currentOutput < _simplifiedCount; }
  // The current piece; a joined piece gets its p-curve, similar curve and points made once.
  void GetEdgeCurve(KOREdgeCurve*& oEdgeCurve, KORPCurve*& oPCurve, KORPointOnEdgeCurve*& oFirst,
                    KORPointOnEdgeCurve*& oLast);
  void GetPCurve(KORPCurve*& oPCurve, KORCrvParam& oFirst, KORCrvParam& oLast);

  void BeginningInputCurve() { _currentInput = -1; }
  bool NextInputCurve() { return ++_currentInput < _count; }
  // The 0-based simplified piece holding the current input piece.
  long GetSimplifiedCurveIndex() const { return _indexes[_currentInput]; }

private:
  static void ReadCanonical(SimplifEdgeCrvData& ioPiece);
  // Joins iFirst into its successor ioSecond when both lie on one line or one circle and meet.
  static bool Join(SimplifEdgeCrvData& ioFirst, SimplifEdgeCrvData& ioSecond);
  void Rebuild(SimplifEdgeCrvData& ioPiece) const;

  KORGeoFactory* _factory;
  long _count;
  std::vector<SimplifEdgeCrvData> _inputs;
  KORSurface* _support;
  bool _canonical = false;
  bool _closure = false;
  long _simplifiedCount = 0;
  std::vector<SimplifEdgeCrvData> _outputs;
  std::vector<long> _indexes;
  long _currentInput = -1;
  long _currentOutput = -1;
};

#endif
