#ifndef KORDraftCrvMk2Data_h
#define KORDraftCrvMk2Data_h

#include "KORMathDraftRule.h"

class KORCurve;
class KORMathDirection;
class KORMathFunctionX;

// The evaluation record of the draft functions: the curve (locked while the record lives), its global
// coordinate functions, the draft rule at the angle to D, and the parameter interval being worked on
// (the curve's limits until a user sets it).
class KORDraftCrvMk2Data
{
public:
  // iAngle in radians.
  KORDraftCrvMk2Data(KORCurve* iCurve, const KORMathDirection& iDirection, double iAngle);
  ~KORDraftCrvMk2Data();
  KORDraftCrvMk2Data(const KORDraftCrvMk2Data&) = delete;
  KORDraftCrvMk2Data& operator=(const KORDraftCrvMk2Data&) = delete;

  KORCurve* curve = nullptr;
  const KORMathFunctionX* xFunction = nullptr;
  const KORMathFunctionX* yFunction = nullptr;
  const KORMathFunctionX* zFunction = nullptr;
  KORMathDraftRule rule;
  double intervalStart = 0.0;
  double intervalEnd = 0.0;
};

#endif
