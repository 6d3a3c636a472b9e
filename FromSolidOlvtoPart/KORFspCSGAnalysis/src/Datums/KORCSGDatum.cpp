#include "KORCSGDatum.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

KORImplementClass(KORCSGDatum, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

KORCSGDatum::KORCSGDatum(int iJele, KORCSGSolid* iSolid) : KORCSGPrimitive(iJele, iSolid)
{
  CSGTrace.traput("<----> KORCSGDatum::KORCSGDatum\n");
  ReadExternalLinks();
}

KORCSGDatum::KORCSGDatum(int iJele, KORCSGSolid* iSolid, int iElement) : KORCSGPrimitive(iJele, iSolid)
{
  CSGTrace.traput("<----> KORCSGDatum::KORCSGDatum pour UNTIL\n");
  ReadExternalLinks();
  _elements.Append(iElement);
}

KORCSGDatum::~KORCSGDatum()
{
  // The split belongs to the tree, not to its operand.
  _split = nullptr;
  _elements.RemoveAll();
}

void KORCSGDatum::MakeModelCurrent() const
{
  int model = GetSolid()->GetModel();
  SetCurrentModelOnNuv(&model);
}

void KORCSGDatum::ReadExternalLinks()
{
  MakeModelCurrent();
  int links = 0;
  int code = 0;
  solext(GetAddressOlv(), links, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  _externalLinks = links;
}

void KORCSGDatum::SetSplit(KORCSGSplit* iSplit)
{
  _fromSplit = 1;
  _split = iSplit;
}

KORUnicodeString KORCSGDatum::BuildEtiquette(int, int)
{
  CSGTrace.traput(" <----> KORCSGDatum::BuildEtiquette \n");
  KORUnicodeString label;
  KORBuildDatumEtiquette(static_cast<KORISpecObject*>(GetResult()), label);
  return label;
}

KORUnicodeString KORCSGDatum::BuildSubEltEtiquette(int iItysur, int iNumsur)
{
  KORCSGSolid* solid = GetSolid();
  const int relation = KORCSGGetJrel(solid, GetAddressOlv(), iItysur, iNumsur);
  const int first = GetFirstElement();
  if (first == 0)
    return KORUnicodeString();
  const int face = KORCSGGetNoFace(solid, first, relation);
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildDatumSubEltEtiquette(static_cast<KORISpecObject*>(result), face, label);
  return label;
}
