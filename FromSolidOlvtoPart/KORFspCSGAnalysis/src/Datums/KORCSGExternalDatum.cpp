#include "KORCSGExternalDatum.h"

#include "KORCSGDatumServices.h"
#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvRoutines.h"

KORImplementClass(KORCSGExternalDatum, DataExtension, KORCSGDatum, FromSolidOlvtoPart)

namespace
{
// The single parent of a legacy primitive; any other parent count raises "Impossible".
int KORCSGSingleParent(int iElement)
{
  int count = 0;
  int code = 0;
  lectp0(iElement, count, code);
  if (code != 0 || count != 1)
    KORCSGRaiseImpossible();
  int parent = 0;
  lectp1(iElement, 1, &parent, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  return parent;
}
} // namespace

KORCSGExternalDatum::KORCSGExternalDatum(int iJele, KORCSGSolid* iSolid) : KORCSGDatum(iJele, iSolid)
{
  KORCSGSolid* solid = GetSolid();
  KORRawCollint elements;
  if (GetITrap() != 0 || HasExternalLinks() != 0)
  {
    if (solid->IsSmart())
    {
      KORRawCollint nodes;
      nodes.Append(GetAddressOlv());
      elements = solid->GetBrep(nodes, 0);
      if (elements.Size() > 0)
        SetMadeFromBrep();
    }
    if (elements.Size() == 0 && HasExternalLinks() == 0)
    {
      MakeModelCurrent();
      elements.Append(KORCSGSingleParent(GetAddressOlv()));
    }
  }
  else
  {
    MakeModelCurrent();
    elements.Append(KORCSGSingleParent(GetAddressOlv()));
  }
  CSGTrace._traputl(" ----> KORCSGExternalDatum::KORCSGExternalDatum  nbbrep", elements.Size(), '\n');
  SetElementList(elements);
  solid->AddAsResult();
}

KORCSGExternalDatum::KORCSGExternalDatum(int iJele, KORCSGSolid* iSolid, int iElement)
  : KORCSGDatum(iJele, iSolid, iElement)
{
  GetSolid()->AddAsResult();
}

KORCSGExternalDatum::KORCSGExternalDatum(int iJele, int iElement, KORCSGSolid* iSolid) : KORCSGDatum(iJele, iSolid)
{
  KORRawCollint elements;
  elements.Append(iElement);
  SetElementList(elements);
  GetSolid()->AddAsResult();
}

KORCSGExternalDatum::~KORCSGExternalDatum() = default;

int KORCSGExternalDatum::Migre(int)
{
  KORCSGSolid* solid = GetSolid();
  const int first = GetFirstElement();
  CSGTrace._traputl(" ----> KORCSGExternalDatum::Migre Jele = ", first);
  CSGTrace._traputl(" IsTransfoP = ", GetITrap(), '\n');
  int result = 0;
  if (first != 0)
  {
    // A datum made from the solid's B-rep is already in place.
    const int move = IsMadeFromBrep() == 0 && GetITrap() != 0 ? 1 : 0;
    const KORISpecObject_var datum = move ? CreateDatum(first, 1, GetTraSurCrv()) : CreateDatum(first);
    if (datum != nullptr)
    {
      KORCSGMakeDatumBodyCurrent(solid, static_cast<KORISpecObject*>(datum));
      PutResult(datum);
      result = 1;
    }
  }
  else
  {
    CSGTrace.TraPutLN("       KORCSGExternalDatum::Migre KO : no object found to create a DATUM ");
    if (!solid->IsSmart())
    {
      if (GetITrap() != 0)
        CSGTrace.TraPutLN("       KORCSGExternalDatum::Migre KO : cannot apply a transformation on datum");
      else if (HasExternalLinks() != 0)
        CSGTrace.TraPutLN("       KORCSGExternalDatum::Migre KO : cannot resolve the external links");
    }
  }
  CSGTrace._traputl(" <---- KORCSGExternalDatum::Migre ", result, '\n');
  solid->Increment();
  return result;
}

int KORCSGExternalDatum::Check(int)
{
  KORCSGSolid* solid = GetSolid();
  const std::string id = GetId().ConvertToChar();
  CSGTrace.TraPutLN(("----> KORCSGExternalDatum::Check sur " + id).c_str());
  int status = 0;
  KORUnicodeString text;
  const int first = GetFirstElement();
  if (first != 0)
  {
    if (KORCSGCheckDatumGeometry(solid, first, "  ERROR in KORCSGExternalDatumCheck ") != 0)
    {
      const std::string reason = std::string(KORCSGDatumMessage("KOResultGeometry").ConvertToChar()) + " " + id;
      text = KORCSGDatumMessage("UnaryOpError", {reason});
      solid->AddNotYetImpl(KORUnicodeString(reason.c_str()));
      status = 2;
    }
  }
  else
  {
    CSGTrace.TraPutLN("       KORCSGExternalDatum::Check KO : no object found to create a DATUM ");
    if (solid->IsSmart() && HasExternalLinks() == 0)
      KORCSGRaiseImpossible();
    if (solid->IsSmart())
    {
      CSGTrace.TraPutLN("       KORCSGExternalDatum::Check KO : cannot resolve the external links");
      text = KORCSGDatumMessage("NotUpdatedSolid");
    }
    else
    {
      CSGTrace.TraPutLN("       KORCSGExternalDatum::Check KO : cannot apply a transformation on datum or cannot "
                        "resolve the external links");
      text = KORCSGDatumMessage("NotSmartSolid");
    }
    solid->AddNotYetImpl(text);
    status = 2;
  }
  SetStatus(status, text);
  CSGTrace._traputl("<---- KORCSGExternalDatum::CheckOp  Etat= ", status, '\n');
  return status;
}

KORUnicodeString KORCSGExternalDatum::BuildEtiquette(int iItysur, int iNumsur)
{
  if (IsMadeFromBrep() != 0)
    return BuildSubEltEtiquette(iItysur, iNumsur);
  const KORISpecObject_var spec = GetResult();
  if (spec == nullptr)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(spec), iNumsur, label);
  return label;
}
