#ifndef KORYAxis_h
#define KORYAxis_h

#include "KORFEAxis.h"
#include "KORFEListTypes.h"

class KORGraphicFunction;

// A Y axis shared by the functions attached to it: its data range covers their y ranges and the
// explicit values, rounded outward to readable limits.
class KORYAxis : public KORFEAxis
{
public:
  KORYAxis(KORUnicodeString iName, KORUnicodeString iUnit, KORRawColldouble* iValues);
  ~KORYAxis() override;

  // Appends a function not yet attached, follows its updates and updates the axis.
  virtual void AttachFunction(KORGraphicFunction* iFunction, int iSilent);
  virtual void DetachFunction(KORGraphicFunction* iFunction, int iSilent);
  // The list itself.
  virtual KORListPtrKORGraphicFunction* GetAttachedFunction();
  // Data range from the attached functions' y ranges (and explicit values), rounded outward with the
  // least step 10^k x {1, 2, 5} not below a tenth of it; [0, 1] with no function; a range narrower
  // than 1e-12 max(1, |min|) becomes [min - 1, min + 1].
  virtual void ComputeMinMax();

  void Update() override;
  void UpdateDisplay() override;
  KORFEAxisRep* GetRep() override;
  const char* GetClassNameW() override { return "KORYAxis"; }

private:
  void FunctionUpdated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORListPtrKORGraphicFunction* _functions;
};

#endif
