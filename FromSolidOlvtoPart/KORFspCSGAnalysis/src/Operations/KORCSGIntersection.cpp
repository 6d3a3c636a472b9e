#include "KORCSGIntersection.h"

#include "KORCSGTrace.h"
#include "Operations/KORCSGBooleanMigration.h"

KORImplementClass(KORCSGIntersection, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

KORCSGIntersection::KORCSGIntersection(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGIntersection::KORCSGIntersection \n");
}

KORListValKORUnicodeString* KORCSGIntersection::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("&"));
  return identificators;
}

int KORCSGIntersection::Migre(int iPolarity)
{
  return KORCSGMigreBoolean(*this, KORCSGBooleanKind::Intersect, iPolarity);
}
