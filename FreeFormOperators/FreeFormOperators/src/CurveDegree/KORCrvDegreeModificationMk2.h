#ifndef KORCrvDegreeModificationMk2_h
#define KORCrvDegreeModificationMk2_h

#include "KORCrvDegreeModification.h"
#include "KORCrvLimits.h"

class KORMathNurbsMultiForm;
class KORNurbsCurve;
class KORPNurbs;

// The degree modification of one NURBS curve or p-NURBS. In tolerance mode the curve's shape at
// creation is kept as a copy in the implicit factory; a failed run writes that shape back.
class KORCrvDegreeModificationMk2 : public KORCrvDegreeModification
{
public:
  // Exactly one of the two curves is given.
  KORCrvDegreeModificationMk2(KORGeoFactory* iFactory, KORNurbsCurve* iNurbs, KORPNurbs* iPNurbs, long iDegree);
  ~KORCrvDegreeModificationMk2() override;
  KORCrvDegreeModificationMk2(const KORCrvDegreeModificationMk2&) = delete;
  KORCrvDegreeModificationMk2& operator=(const KORCrvDegreeModificationMk2&) = delete;

  void Run() override;
  void SetDegree(const long& iDegree) override;
  double GetMaxDeviation() override;
  long GetNewDegree() override;
  void SetTolerance(double iTolerance) override;
  void SetContinuityAtEnds(long iStart, long iEnd) override;

private:
  KORCurve* Curve() const;
  void RunDegreeMode();
  void RunToleranceMode();
  // The lowest degree, from the current one down to the requested one, that every step keeps
  // within the tolerance; the curve is left at the last step tried.
  long StepDown();
  // The largest distance between the reference and the curve at equal parameters of the limits.
  double EqualParameterGap(long iIntervals) const;
  // Writes a form into the curve.
  void Refill(const KORMathNurbsMultiForm& iForm);
  // The shape at creation, made once when tolerance mode is first asked for.
  void KeepReference();

  KORGeoFactory* _factory;
  KORNurbsCurve* _nurbs;
  KORPNurbs* _pnurbs;
  KORCurve* _reference = nullptr;
  long _targetDegree;
  long _requestedDegree;
  double _tolerance = -1.0;
  KORCrvLimits _limits;
  long _startContinuity = 0;
  long _endContinuity = 0;
};

#endif
