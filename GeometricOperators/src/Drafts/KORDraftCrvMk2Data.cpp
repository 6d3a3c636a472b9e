#include "KORDraftCrvMk2Data.h"

#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORGeoThrow.h"
#include "KORMathDirection.h"

KORDraftCrvMk2Data::KORDraftCrvMk2Data(KORCurve* iCurve, const KORMathDirection& iDirection, double iAngle)
  : curve(iCurve)
  , rule(KORMathVector(iDirection.GetX(), iDirection.GetY(), iDirection.GetZ()), iAngle)
{
  if (!curve)
    KORGeoThrowInputError(0x20001, "InvalidPointer");
  curve->Lock();
  curve->GetGlobalEquation(xFunction, yFunction, zFunction);
  KORCrvLimits limits;
  curve->GetLimits(limits);
  intervalStart = limits.GetLowParam();
  intervalEnd = limits.GetHighParam();
  if (!xFunction || !yFunction || !zFunction)
  {
    curve->Unlock();
    KORGeoThrowInternalError(0x20002, "KORDraftCrvMk2Data");
  }
}

KORDraftCrvMk2Data::~KORDraftCrvMk2Data()
{
  curve->Unlock();
  curve = nullptr;
  xFunction = yFunction = zFunction = nullptr;
}
