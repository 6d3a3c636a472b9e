#include "KORCSGSubstractTrim.h"

#include "Operations/KORCSGTrimMigration.h"

KORImplementClass(KORCSGSubstractTrim, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

KORCSGSubstractTrim::KORCSGSubstractTrim(KORCSGSolid* iSolid, int iTrimElement) : KORCSGBinaryOperation(iSolid)
{
  _trim.Read(iSolid, iTrimElement);
}

KORListValKORUnicodeString* KORCSGSubstractTrim::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("-/"));
  return identificators;
}

int KORCSGSubstractTrim::Migre(int iPolarity)
{
  return KORCSGMigreTrim(*this, _trim, KORCSGTrimKind::Substract, iPolarity);
}
