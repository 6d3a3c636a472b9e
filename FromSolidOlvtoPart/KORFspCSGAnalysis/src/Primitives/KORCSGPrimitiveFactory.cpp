#include "KORCSGPrimitive.h"

#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

KORCSGExpression* KORCSGPrimitive::CreatePrimitive(int iAddress, KORCSGSolid* iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGPrimitive::CreatePrimitive JelePrimitive: %d\n", iAddress);
  if (iSolid)
  {
    int model = iSolid->GetModel();
    SetCurrentModelOnNuv(&model);
  }
  int type = 0, subtype = 0;
  lectyp(iAddress, type, subtype);
  // An isolated solid and a "Tri" give no node.
  if (subtype == 0 || subtype == 97)
    return nullptr;
  if (iSolid)
  {
    iSolid->PutNonSupportedCode(subtype);
    iSolid->PutNonSupportedType(KORCSGSolidStatus::PrimitiveNonSupported);
  }
  KORCSGRaiseImpossible();
}
