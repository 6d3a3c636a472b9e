#include "KORCSGBinaryOperation.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"

KORCSGBinaryOperation* KORCSGBinaryOperation::CreateBinaryOp(int iCode, KORCSGSolid* iSolid, int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGBinaryOperation::CreateBinaryOp type %d\n", iCode);
  if (iSolid)
  {
    iSolid->PutNonSupportedCode(iCode);
    iSolid->PutNonSupportedType(KORCSGSolidStatus::BinaryNonSupported);
  }
  KORCSGRaiseImpossible();
}
