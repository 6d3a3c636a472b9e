#include "KORCSGUnionTrim.h"

#include "Operations/KORCSGTrimMigration.h"

KORImplementClass(KORCSGUnionTrim, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

KORCSGUnionTrim::KORCSGUnionTrim(KORCSGSolid* iSolid, int iTrimElement) : KORCSGBinaryOperation(iSolid)
{
  _trim.Read(iSolid, iTrimElement);
}

KORListValKORUnicodeString* KORCSGUnionTrim::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("+/"));
  return identificators;
}

int KORCSGUnionTrim::Migre(int iPolarity)
{
  return KORCSGMigreTrim(*this, _trim, KORCSGTrimKind::Union, iPolarity);
}
