#include "KORCSGComplex.h"

#include "KORCSGError.h"
#include "KORCSGExternalDatum.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORIPrtContainer.h"
#include "KORIPrtManagement.h"
#include "KORIPrtPart.h"
#include "KORListValKORUnicodeString.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

KORImplementClass(KORCSGComplex, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

KORCSGComplex::KORCSGComplex(int iJele, KORCSGSolid* iSolid) : KORCSGPrimitive(iJele, iSolid)
{
  if (CSGTraceOn)
  {
    CSGTrace.TraPrint(" ----> KORCSGComplex::KORCSGComplex \n");
    CSGTrace.TraPrint(" <---- KORCSGComplex::KORCSGComplex \n");
  }
}

KORCSGComplex::~KORCSGComplex()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGComplex::~KORCSGComplex\n");
  if (_surface)
    _surface->Release();
}

int KORCSGComplex::GetSingleParent()
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
  int parents = 0, code = 0;
  lectp0(GetAddressOlv(), parents, code);
  if (code != 0 || parents != 1)
    KORCSGRaiseImpossible();
  int parent = 0;
  lectp1(GetAddressOlv(), 1, &parent, code);
  if (code != 0 || parent == 0)
    KORCSGRaiseImpossible();
  return parent;
}

int KORCSGComplex::GetParentFaceCount()
{
  const int parent = GetSingleParent();
  int type = 0, subtype = 0;
  lectyp(parent, type, subtype);
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGComplex::GetParentFaceCount Itypp = %d\n", type);
  int faces = 1;
  if (type == 13)
  {
    int code = 0;
    lecnpa(parent, faces, code);
    if (code != 0)
      KORCSGRaiseImpossible();
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGComplex::GetParentFaceCount NmaxFaces = %d\n", faces);
  if (faces < 1)
    KORCSGRaiseImpossible();
  return faces;
}

int KORCSGComplex::MigreSurface(int iPolarity)
{
  KORCSGSolid* solid = GetSolid();
  // The tool of before, read before the datum's paste changes it.
  const KORIPrtContainer_var container = solid->GetPrtContainer();
  if (!container)
    KORCSGRaiseImpossible();
  KORISpecObject_var part(container->GetPart());
  const KORIPrtPart_var partAccess(part);
  const KORISpecObject_var tool(partAccess ? partAccess->GetCurrentTool() : nullptr);

  const int parent = GetSingleParent();
  auto* surface = new KORCSGExternalDatum(GetAddressOlv(), parent, solid);
  if (_surface)
    _surface->Release();
  _surface = surface;
  const int rc = _surface->Migre(iPolarity);
  const KORIPrtManagement_var management(part);
  if (tool && management)
    management->SetCurrentTool(tool);
  return rc;
}

KORUnicodeString KORCSGComplex::BuildFaceLabel(int iSubElement, const KORUnicodeString& iText)
{
  KORUnicodeString sub;
  if (_surface)
    KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(_surface->GetResult()), iSubElement, sub);
  KORListValKORUnicodeString faces;
  if (sub.GetLengthInChar() > 0)
    faces.Append(sub);
  KORUnicodeString label;
  KORBuildFsurEtiquette(static_cast<KORISpecObject*>(GetResult()), iText, faces, label);
  return label;
}
