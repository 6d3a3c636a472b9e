#ifndef KORMatchCurveMk2_h
#define KORMatchCurveMk2_h

#include "KORMatchCurve.h"

#include <memory>

class KORFrFNurbsMultiForm;
class KORNurbsCurve;

// Matching of one end of a NURBS curve to a point or to a point of a reference curve.
class KORMatchCurveMk2 : public KORMatchCurve
{
public:
  // The curve must be a NURBS curve (else 0x2000c); a reference point on a curve gives the reference curve.
  KORMatchCurveMk2(KORGeoFactory* iFactory, const KORPointOnCurve* iLimit, const KORCurve* iCurve,
                   const KORCurve* iReferenceCurve, const KORCrvParam& iReferenceParam, KORPoint* iReferencePoint);
  ~KORMatchCurveMk2() override;
  KORMatchCurveMk2(const KORMatchCurveMk2&) = delete;
  KORMatchCurveMk2& operator=(const KORMatchCurveMk2&) = delete;

  void Run() override;
  void SetLimitPoint(const KORPointOnCurve* iLimit) override;
  void SetReferencePoint(KORPoint* iPoint) override;
  void SetReferenceCurveParam(KORCrvParam iParam) override;
  void SetTransitionContinuity(long iContinuity) override { _continuity = iContinuity; }
  long GetTransitionContinuity() const override { return _continuity; }
  void SetOppositeConstraint(long iCount) override { _oppositeConstraint = iCount; }
  long GetOppositeConstraint() const override { return _oppositeConstraint; }
  void SetTangencyRatio(double iRatio) override { _tangencyRatio = iRatio; }
  double GetTangencyRatio() const override { return _tangencyRatio; }
  void SetPropagation(long iPropagation) override { _propagation = iPropagation; }
  long GetPropagation() const override { return _propagation; }
  void SetTangentOrientation(long iOrientation) override;
  long GetTangentOrientation() const override { return _tangentOrientation; }

protected:
  // 1 when the reference curve's points at the two parameters are at least the resolution apart.
  unsigned char ValidTrimmedCurve(const double* iParams) const;

private:
  void SetCurveToModify(const KORCurve* iCurve);
  void LocateMatchedEnd();
  void CheckBeforeRun() const;

  long _continuity = 1;
  long _workingDegree = 0;
  long _oppositeConstraint = 1;
  std::unique_ptr<KORFrFNurbsMultiForm> _workingForm;
  std::unique_ptr<KORFrFNurbsMultiForm> _curveForm;
  KORGeoFactory* _factory = nullptr;
  KORNurbsCurve* _curve = nullptr;
  const KORPointOnCurve* _limit = nullptr;
  KORPoint* _referencePoint = nullptr;
  const KORCurve* _referenceCurve = nullptr;
  KORCrvParam _referenceParam;
  long _initialDegree = 0;
  double _firstLeg = 0.0;
  double _tangentLength = 0.0;
  double _tangencyRatio = 1.0;
  long _atStart = 0;
  long _poleCount = 0;
  long _propagation = 0;
  long _tangentOrientation = 1;
  long _orientationSet = 0;
  long _referenceIsPoint = 0;
  long _referenceCurveKnown = 0;
};

#endif
