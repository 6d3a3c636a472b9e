#include "KORCSGBinaryOperation.h"

#include "KORCSGError.h"
#include "KORCSGIntersection.h"
#include "KORCSGSewing.h"
#include "KORCSGSolid.h"
#include "KORCSGSplit.h"
#include "KORCSGSubstract.h"
#include "KORCSGSubstractTrim.h"
#include "KORCSGTrace.h"
#include "KORCSGUnion.h"
#include "KORCSGUnionTrim.h"

KORCSGBinaryOperation* KORCSGBinaryOperation::CreateBinaryOp(int iCode, KORCSGSolid* iSolid, int iData)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGBinaryOperation::CreateBinaryOp type %d\n", iCode);
  switch (iCode)
  {
  case 1:
  case 101:
    return new KORCSGUnion(iSolid);
  case 3:
  case 103:
    return new KORCSGSubstract(iSolid);
  case 2:
  case 102:
    return new KORCSGIntersection(iSolid);
  case 18:
  case 19:
    return new KORCSGSewing(iSolid);
  case 21:
    return new KORCSGUnionTrim(iSolid, iData);
  case 22:
    return new KORCSGSubstractTrim(iSolid, iData);
  case 4:
  case 8:
  case 9:
  case 104:
  case 108:
  case 109:
    return new KORCSGSplit(iSolid);
  default:
    break;
  }
  if (iSolid)
  {
    iSolid->PutNonSupportedCode(iCode);
    iSolid->PutNonSupportedType(KORCSGSolidStatus::BinaryNonSupported);
  }
  KORCSGRaiseImpossible();
}
