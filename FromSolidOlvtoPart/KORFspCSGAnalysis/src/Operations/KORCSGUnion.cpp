#include "KORCSGUnion.h"

#include "Operations/KORCSGBooleanMigration.h"

KORImplementClass(KORCSGUnion, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

KORCSGUnion::KORCSGUnion(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid) {}

KORListValKORUnicodeString* KORCSGUnion::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("+"));
  return identificators;
}

int KORCSGUnion::Migre(int iPolarity) { return KORCSGMigreBoolean(*this, KORCSGBooleanKind::Union, iPolarity); }
