#ifndef KORCheckCurve_h
#define KORCheckCurve_h

#include "KORCrvLimits.h"
#include "KORTOVOperator.h"

class KORConfusionPtOnCrvPtOnCrv;
class KORCurve;
class KOREdgeCurve;
class KORError;
class KORPointOnEdgeCurve;

// Examines a curve within limits: the curve or one of its arcs shorter than the factory resolution, a
// null tangent, and for an edge curve limited by two of its points, curves of the edge curve farther
// apart than both 0.1 and the edge curve's declared gap (nested edge curves are checked in turn).
// Findings are returned as error objects, never raised; with console output each short arc and null
// tangent is also written to the modeler's output.
class KORCheckCurve : public KORTOVOperator
{
public:
  // The limits are the curve's.
  KORCheckCurve(KORGeoFactory* iFactory, KORCurve* iCurve);
  ~KORCheckCurve() override = default;

  void SetLimits(const KORCrvLimits& iLimits);
  // For an edge curve only (ignored for any other curve): the limits become the points' parameters
  // on the curve, and the curves of the edge curve are compared between the points.
  void SetEdgeCurveLimits(const KORPointOnEdgeCurve* iStart, const KORPointOnEdgeCurve* iEnd);
  void SetConsoleOutput();
  // Returns 1.
  int Run() override;
  // A new array of new errors, one per finding in the order too short, arc too short, null tangent,
  // bad geometry; null with oCount 0 when nothing was found. The caller owns the array and the errors.
  KORError** GetCheckResult(long& oCount) const;

protected:
  // The point/point confusion of two parameters of a curve, unrun and owned by the caller; the one
  // place where the check reaches the confusion operators (nested checks of edge curves too).
  virtual KORConfusionPtOnCrvPtOnCrv* CreatePointConfusion(const KORCrvParam& iParam1, const KORCrvParam& iParam2,
                                                           const KORCurve* iCurve, double iTolerance);

private:
  struct Findings
  {
    bool tooShort = false;
    bool arcTooShort = false;
    long lastShortArc = 0;
    bool nullTangent = false;
    double nullTangentParam = 0.0;
    bool badGeometry = false;

    bool Any() const { return tooShort || arcTooShort || nullTangent || badGeometry; }
  };

  // One check of a curve within limits; the edge points are null for a plain curve.
  Findings Check(const KORCurve* iCurve, const KORCrvLimits& iLimits, const KORPointOnEdgeCurve* iStart,
                 const KORPointOnEdgeCurve* iEnd, bool iConsole);
  bool AreConfused(const KORCurve* iCurve, const KORCrvParam& iParam1, const KORCrvParam& iParam2, double iTolerance);
  void CheckArcs(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iTolerance, bool iConsole,
                 Findings& ioFindings);
  void CheckTangent(const KORCurve* iCurve, const KORCrvLimits& iLimits, double iTolerance, bool iConsole,
                    Findings& ioFindings) const;
  // True when a curve of the edge curve strays too far from its reference, or a nested edge curve
  // has findings of its own.
  bool HasBadCurves(const KOREdgeCurve* iEdgeCurve, const KORPointOnEdgeCurve* iStart,
                    const KORPointOnEdgeCurve* iEnd);
  bool NestedCheckFinds(const KOREdgeCurve* iNested, const KORPointOnEdgeCurve* iStart,
                        const KORPointOnEdgeCurve* iEnd);

  KORCurve* _curve;
  KORCrvLimits _limits;
  const KORPointOnEdgeCurve* _start = nullptr;
  const KORPointOnEdgeCurve* _end = nullptr;
  bool _console = false;
  Findings _findings;
};

#endif
