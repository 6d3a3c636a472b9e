#include "KORCSGClose.h"

#include "KORCSGError.h"
#include "KORCSGExternalDatum.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORIPrtFactory.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

KORImplementClass(KORCSGClose, DataExtension, KORCSGComplex, FromSolidOlvtoPart)

int KORCSGCloseSpec(KORCSGSolid* iSolid, int iJele)
{
  if (iSolid)
  {
    int model = iSolid->GetModel();
    SetCurrentModelOnNuv(&model);
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("  -> Close\n");
  int parents = 0, code = 0;
  lectp0(iJele, parents, code);
  if (code != 0 || parents != 1)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint("<----> KORCSGCloseSpec:   npar = %d\n", parents);
    return 0;
  }
  int parent = 0;
  lectp1(iJele, 1, &parent, code);
  if (code != 0)
    return 0;
  int type = 0, subtype = 0;
  lectyp(parent, type, subtype);
  if (type == 232)
    type = subtype;
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGCloseSpec: Close construit a partit d'une ");
  int answer = 0;
  switch (type)
  {
  case 5:
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Surface\n");
    int closure = 0;
    surclo(parent, closure, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    answer = closure != 0 ? 1 : 0;
    if (!answer && CSGTraceOn)
      CSGTrace.TraPrint("      KORCSGCloseSpec:  Surface non fermee \n");
    break;
  }
  case 6:
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Face\n      KORCSGCloseSpec:  Face non fermee \n");
    break;
  case 13:
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Skin\n");
    answer = 1;
    break;
  default:
    if (CSGTraceOn)
      CSGTrace.TraPrint("  ...  On ne sait pas trop quoi !!!\n");
    break;
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGCloseSpec: Primitive Close transfere sous forme de : %d\n", answer);
  return answer;
}

KORCSGClose::KORCSGClose(int iJele, KORCSGSolid* iSolid) : KORCSGComplex(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGClose::KORCSGClose\n");
}

KORCSGClose::~KORCSGClose()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGClose::~KORCSGClose\n");
}

int KORCSGClose::Migre(int iPolarity)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGClose::Migre Polarite =%d\n", iPolarity);
  KORCSGSolid* solid = GetSolid();
  int rc = 0;
  KORISpecObject_var feature;
  KORCSGMigrationFrame("KORCSGClose::Migre", [&] {
    const KORIPrtFactory_var factory = solid->GetPrtFactory();
    if (!factory)
      KORCSGRaiseImpossible();
    rc = MigreSurface(iPolarity);
    const KORISpecObject_var surface = GetSurfaceNode()->GetResult();
    KORISpecObject* made = surface ? factory->CreateCloseSurface(static_cast<KORISpecObject*>(surface)) : nullptr;
    feature = made;
    if (made)
      made->Release();
    if (!feature)
      rc = 0;
    else
      PutResult(feature);
  }, [&](const KORError&) {
    rc = 0;
  });
  ProcCompAnalysis(feature, GetAddressOlv(), solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGClose::Migre rc = %d\n", rc);
  solid->Increment();
  return rc;
}

KORUnicodeString KORCSGClose::BuildEtiquette(int iItysur, int iNumsur)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGClose::BuildEtiquette itysur = %d numsur = %d\n", iItysur, iNumsur);
  if (!GetResult() || !GetSurfaceNode())
    KORCSGRaiseImpossible();
  const int faces = GetParentFaceCount();
  if (iItysur == 21 && iNumsur >= 1 && iNumsur <= faces)
  {
    KORUnicodeString label;
    KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(GetSurfaceNode()->GetResult()), iNumsur, label);
    return label;
  }
  const long sub = iItysur == 21 ? faces + 1L : static_cast<long>(faces) + iNumsur;
  if (sub < 1 || sub > 0x7fffffffL)
    KORCSGRaiseImpossible();
  const KORUnicodeString label = BuildFaceLabel(static_cast<int>(sub), KORUnicodeString(""));
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGClose::BuildEtiquette \n");
  return label;
}
