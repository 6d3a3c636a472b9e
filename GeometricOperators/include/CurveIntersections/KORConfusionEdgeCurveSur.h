#ifndef KORConfusionEdgeCurveSur_h
#define KORConfusionEdgeCurveSur_h

#include "KORSurLimits.h"

class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORPointOnEdgeCurve;
class KORSurParam;
class KORSurface;

// Tells whether the arc of an edge curve between two of its points lies on a surface and, when the
// whole arc does, gives the edge curve of that confusion with its end points. The inputs are
// borrowed; what Run makes belongs to the factory.
class KORConfusionEdgeCurveSur
{
public:
  // The first non-null parameter of each pair starts the confusion search at that end.
  KORConfusionEdgeCurveSur(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                           KORPointOnEdgeCurve* iEnd, KORCurve* iCurve1, KORCurve* iCurve2, KORSurface* iSurface,
                           const KORSurLimits& iLimits, KORSurParam* const iStartParams[2],
                           KORSurParam* const iEndParams[2]);

  void Run();
  // The confusion's edge curve and its end points, nulls when the arc does not lie on the surface.
  KOREdgeCurve* GetEdgeCurve(KORPointOnEdgeCurve*& oStart, KORPointOnEdgeCurve*& oEnd) const;

private:
  KORGeoFactory* _factory;
  KOREdgeCurve* _edgeCurve;
  KORPointOnEdgeCurve* _start;
  KORPointOnEdgeCurve* _end;
  // Kept for the callers that know them; the run does not read them.
  KORCurve* _curve1;
  KORCurve* _curve2;
  KORSurface* _surface;
  KORSurLimits _limits;
  KORSurParam* _startParams[2];
  KORSurParam* _endParams[2];
  KORPointOnEdgeCurve* _resultStart = nullptr;
  KORPointOnEdgeCurve* _resultEnd = nullptr;
  KOREdgeCurve* _result = nullptr;
};

#endif
