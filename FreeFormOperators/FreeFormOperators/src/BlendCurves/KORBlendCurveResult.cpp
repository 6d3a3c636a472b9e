#include "KORBlendCurveResult.h"

KORBlendCurveResult::KORBlendCurveResult(KORNurbsCurve* iCurve) : _curve(iCurve) {}

KORBlendCurveResult::KORBlendCurveResult(KORNurbsCurve* iCurve, KORNurbsCurve* iSecondTrimmed)
  : _curve(iCurve), _secondTrimmed(iSecondTrimmed)
{
}

KORBlendCurveResult::KORBlendCurveResult(KORNurbsCurve* iCurve, KORNurbsCurve* iFirstTrimmed,
                                         KORNurbsCurve* iSecondTrimmed)
  : _curve(iCurve), _firstTrimmed(iFirstTrimmed), _secondTrimmed(iSecondTrimmed)
{
}

KORBlendCurveResult::KORBlendCurveResult(const KORBlendCurveResult& iOther)
  : KORFrFOperatorResult(nullptr), _curve(iOther._curve), _firstTrimmed(iOther._firstTrimmed),
    _secondTrimmed(iOther._secondTrimmed)
{
}

KORBlendCurveResult* KORBlendCurveResult::Add(KORBlendCurveResult*& ioOther)
{
  ioOther->SetNext(this);
  return ioOther;
}

void Destroy(KORBlendCurveResult* ioResult)
{
  // Iterative, so that a long chain cannot exhaust the stack.
  while (ioResult)
  {
    auto* next = static_cast<KORBlendCurveResult*>(ioResult->GetNext());
    delete ioResult;
    ioResult = next;
  }
}
