#ifndef KORCurveToCanonic_h
#define KORCurveToCanonic_h

#include "KORCanonicalProjectionCrvSur.h"
#include "KORMathPoint2D.h"

#include <vector>

class KOREdgeCurve;
class KOROperatorMaker;
class KORPointOnEdgeCurve;

// Recognition of a curve (or of an edge curve between two of its points) that is, within the model
// resolution, a straight line or a circle: the canonical curve is then made in the factory, as a 3-D
// curve or, on a planar support, as a curve in its parameter plane. A circle found is handed to the
// canonical projection it derives from, which also answers first on an edge curve with a planar support.
// Not recognising a canonical curve is a normal outcome: the results are then null.
// Made by CreateCurveToCanonic, which runs it in BASIC mode; freed with Remove.
class KORCurveToCanonic : public KORCanonicalProjectionCrvSur
{
public:
  // iMaker: how the operators of other families it runs are made (null: the creation functions).
  KORCurveToCanonic(KORGeoFactory* iFactory, KORCurve* iCurve, const KORCrvLimits& iLimits, KORSurface* iSupport,
                    const KOROperatorMaker* iMaker = nullptr);
  // The edge curve between two of its points.
  KORCurveToCanonic(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                    KORPointOnEdgeCurve* iEnd, KORSurface* iSupport, const KOROperatorMaker* iMaker = nullptr);
  ~KORCurveToCanonic() override = default;

  // Always 1; the outcome is read with the getters.
  int Run() override;
  // A new curve in the factory for what was recognised, with its limits; null when nothing was.
  KORCurve* GetResult(KORCrvLimits& oLimits);
  // The same as a curve in the parameter plane of the planar support; null when there is none (a
  // straight 3-D line has none). The long argument is not used.
  KORPCurve* GetPResult(long& ioUnused, KORCrvLimits& oLimits);

private:
  enum class Kind
  {
    None = 0,
    PLine = 1,
    Circle = 2,
    Line = 10
  };

  void RunOnCurve(KORCurve* iCurve);
  void RunOnEdgeCurve();
  void RunOnAffineSupport(KORCurve* iCurve);
  void ParameterPlaneTest(const KORPCurve* iPCurve, const KORCrvParam& iStart, const KORCrvParam& iEnd);
  bool LineTest(const std::vector<KORMathPoint2D>& iPoints);
  bool CircleTest(const std::vector<KORMathPoint2D>& iPoints);

  const KOROperatorMaker* _maker;
  KOREdgeCurve* _edgeCurve = nullptr;
  KORPointOnEdgeCurve* _start = nullptr;
  KORPointOnEdgeCurve* _end = nullptr;
  double _resolution;
  Kind _kind = Kind::None;
  KORMathPoint2D _uvEnds[2];
  KORMathPoint _ends[2];
};

// Deletes the operator; null does nothing.
void Remove(KORCurveToCanonic* iOperator);

#endif
