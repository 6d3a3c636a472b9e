#ifndef KORBlendCurveResult_h
#define KORBlendCurveResult_h

#include "KORFrFOperatorResult.h"

class KORNurbsCurve;

// One blend in a chain of results: the blend curve and the two trimmed curves (null when not made).
// It owns no geometry.
class KORBlendCurveResult : public KORFrFOperatorResult
{
public:
  explicit KORBlendCurveResult(KORNurbsCurve* iCurve);
  KORBlendCurveResult(KORNurbsCurve* iCurve, KORNurbsCurve* iSecondTrimmed);
  KORBlendCurveResult(KORNurbsCurve* iCurve, KORNurbsCurve* iFirstTrimmed, KORNurbsCurve* iSecondTrimmed);
  KORBlendCurveResult(const KORBlendCurveResult& iOther);
  KORBlendCurveResult& operator=(const KORBlendCurveResult&) = delete;
  virtual ~KORBlendCurveResult() = default;

  KORNurbsCurve* GetCurve() const { return _curve; }
  KORNurbsCurve* GetFirstTrimmedCurve() const { return _firstTrimmed; }
  KORNurbsCurve* GetSecondTrimmedCurve() const { return _secondTrimmed; }
  void SetFirstTrimmedCurve(KORNurbsCurve* iCurve) { _firstTrimmed = iCurve; }
  void SetSecondTrimmedCurve(KORNurbsCurve* iCurve) { _secondTrimmed = iCurve; }

  // Chains this result after ioOther and returns ioOther.
  KORBlendCurveResult* Add(KORBlendCurveResult*& ioOther);

private:
  KORNurbsCurve* _curve = nullptr;
  KORNurbsCurve* _firstTrimmed = nullptr;
  KORNurbsCurve* _secondTrimmed = nullptr;
};

// Deletes a result and, first, every result chained after it; null is accepted.
void Destroy(KORBlendCurveResult* ioResult);

#endif
