#include "KORCSGSubstract.h"

#include "Operations/KORCSGBooleanMigration.h"

KORImplementClass(KORCSGSubstract, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

KORCSGSubstract::KORCSGSubstract(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid) {}

KORListValKORUnicodeString* KORCSGSubstract::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("-"));
  return identificators;
}

int KORCSGSubstract::Migre(int iPolarity)
{
  return KORCSGMigreBoolean(*this, KORCSGBooleanKind::Substract, iPolarity);
}
