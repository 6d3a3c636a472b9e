#include "KORCSGGenericDatum.h"

#include "KORCSGDatumServices.h"
#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORIPrtBooleanFactory.h"
#include "KORIPrtContainer.h"

KORImplementClass(KORCSGGenericDatum, DataExtension, KORCSGDatum, FromSolidOlvtoPart)

KORCSGGenericDatum::KORCSGGenericDatum(int iJele, KORCSGSolid* iSolid) : KORCSGDatum(iJele, iSolid)
{
  KORCSGSolid* solid = GetSolid();
  CSGTrace._traputl(" ----> KORCSGGenericDatum::KORCSGGenericDatum Smart:", solid->IsSmart(), '\n');
  KORRawCollint elements;
  if (solid->IsSmart())
  {
    KORRawCollint nodes;
    nodes.Append(GetAddressOlv());
    elements = solid->GetBrep(nodes, 0);
    if (elements.Size() > 0)
      SetMadeFromBrep();
  }
  SetElementList(elements);
  solid->AddAsResult();
  CSGTrace._traputl(" <---- KORCSGGenericDatum::KORCSGGenericDatum  NbBrep = ", elements.Size(), '\n');
}

KORCSGGenericDatum::~KORCSGGenericDatum() = default;

int KORCSGGenericDatum::Migre(int)
{
  CSGTrace.TraPutLN(" ----> KORCSGGenericDatum::Migre ");
  KORCSGSolid* solid = GetSolid();
  const KORRawCollint elements = GetElementList();
  const int count = elements.Size();
  int result = 0;
  if (count < 1)
  {
    CSGTrace.TraPutLN("       KORCSGGenericDatum::Migre KO : no object found to create a DATUM ");
    if (!solid->IsSmart())
      CSGTrace.TraPutLN("       KORCSGGenericDatum::Migre KO : this solid is not SMART");
  }
  else
  {
    const KORIPrtContainer_var container = solid->GetPrtContainer();
    const KORIPrtBooleanFactory_var booleans(container);
    // The last element first; each further datum is assembled into the body of what was made so far.
    // A datum or an assembly that is not made stops here: nothing is assembled into nothing.
    KORISpecObject_var current = CreateDatum(elements[count]);
    if (current != nullptr)
    {
      KORCSGMakeDatumBodyCurrent(solid, static_cast<KORISpecObject*>(current));
      PutResult(current);
      result = 1;
    }
    for (int k = count - 1; k >= 1 && result == 1; --k)
    {
      const KORISpecObject_var datum = CreateDatum(elements[k]);
      KORISpecObject* body = KORCSGGetDatumBody(solid, static_cast<KORISpecObject*>(datum));
      KORISpecObject* made = nullptr;
      if (body != nullptr && booleans != nullptr)
        made = booleans->CreateAssemble(current, body);
      const KORISpecObject_var assembly(made);
      if (made != nullptr)
        made->Release();
      if (assembly == nullptr)
      {
        result = 0;
        break;
      }
      current = assembly;
      PutResult(current);
    }
  }
  CSGTrace._traputl(" <---- KORCSGGenericDatum::Migre ", result, '\n');
  solid->Increment();
  return result;
}

int KORCSGGenericDatum::Check(int)
{
  KORCSGSolid* solid = GetSolid();
  const std::string id = GetId().ConvertToChar();
  CSGTrace.TraPutLN(("----> KORCSGGenericDatum::Check sur " + id).c_str());
  const KORRawCollint elements = GetElementList();
  for (int element : elements)
  {
    if (KORCSGCheckDatumGeometry(solid, element, "  ERROR in KORCSGGenericDatum Check ") == 0)
      continue;
    const std::string reason = std::string(KORCSGDatumMessage("KOResultGeometry").ConvertToChar()) + id;
    const KORUnicodeString text = KORCSGDatumMessage("UnaryOpError", {reason});
    solid->AddNotYetImpl(KORUnicodeString(reason.c_str()));
    SetStatus(2, text);
    return 2;
  }
  int status = 0;
  KORUnicodeString text;
  if (elements.Size() == 0)
  {
    CSGTrace.TraPutLN("       KORCSGGenericDatum::Check KO : no object found to create a DATUM ");
    if (solid->IsSmart())
    {
      CSGTrace.TraPutLN("       KORCSGGenericDatum::Check KO : No update solid");
      text = KORCSGDatumMessage("NotUpdatedSolid");
    }
    else
    {
      CSGTrace.TraPutLN("       KORCSGGenericDatum::Check KO : this solid is not smart ");
      text = KORCSGDatumMessage("NotSmartSolid");
    }
    solid->AddNotYetImpl(text);
    status = 2;
  }
  SetStatus(status, text);
  return status;
}

KORUnicodeString KORCSGGenericDatum::BuildEtiquette(int iItysur, int iNumsur)
{
  return BuildSubEltEtiquette(iItysur, iNumsur);
}
