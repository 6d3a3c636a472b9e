#include "KORCSGSewing.h"

#include "KORCSGTrace.h"
#include "KORIPrtFactory.h"
#include "Operations/KORCSGCutMigration.h"

KORImplementClass(KORCSGSewing, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

namespace
{
int KORCSGComputeSewingSide(KORCSGBinaryOperation& iNode)
{
  double detSurf = 1.0;
  double detParents = 1.0;
  KORCSGCutterDeterminants(*iNode.GetLeftOperand(), detSurf, detParents);
  const int side = KORCSGSewing::SewingSide(iNode.GetOperatorCode(), detSurf, detParents);
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGSewing::Migre DetSurf = %g DetParents = %g SplitType = %d       0 => "
                      "PositiveSide    ;    1 => NegativeSide  \n",
                      detSurf, detParents, side);
  return side;
}
} // namespace

KORCSGSewing::KORCSGSewing(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGSewing::KORCSGSewing \n");
}

int KORCSGSewing::SewingSide(int iCode, double iDetSurf, double iDetParents)
{
  if (!(iDetParents > 0))
    return 0;
  return (iCode == 18 && iDetSurf > 0) || (iCode == 19 && iDetSurf < 0) ? 1 : 0;
}

KORListValKORUnicodeString* KORCSGSewing::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("%"));
  return identificators;
}

int KORCSGSewing::Migre(int iPolarity)
{
  return KORCSGMigreCut(*this, "KORCSGSewing", &KORCSGComputeSewingSide, &KORIPrtFactory::CreateSewing, iPolarity);
}
