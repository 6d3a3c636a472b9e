#include "KORCSGSplit.h"

#include "KORCSGError.h"
#include "KORCSGPlane.h"
#include "KORCSGTrace.h"
#include "KORIPrtFactory.h"
#include "KORMfLabelBuilders.h"
#include "Operations/KORCSGCutMigration.h"

KORImplementClass(KORCSGSplit, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

namespace
{
// The side this node keeps, from its operator code and its cutting element.
int KORCSGComputeSplitType(KORCSGBinaryOperation& iNode)
{
  KORCSGExpression* cutter = iNode.GetLeftOperand();
  double detSurf = 1.0;
  double detParents = 1.0;
  KORCSGCutterDeterminants(*cutter, detSurf, detParents);
  const int code = iNode.GetOperatorCode();
  int planeSide = 0;
  if (code == 4 || code == 104)
  {
    // A split by a half-space takes the side from its plane; any other cutter leaves it unknown.
    if (!cutter->IsAKindOf("KORCSGPlane"))
      KORCSGRaiseImpossible();
    planeSide = static_cast<KORCSGPlane*>(cutter)->IsNegativeSide();
  }
  const int splitType = KORCSGSplit::SplitType(code, planeSide, detSurf, detParents);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGSplit DetSurf %g DetParents %g SplitType %d (0 keeps the positive side, 1 the "
                      "negative side)\n",
                      detSurf, detParents, splitType);
  return splitType;
}
} // namespace

KORCSGSplit::KORCSGSplit(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid) {}

int KORCSGSplit::SplitType(int iCode, int iPlaneSide, double iDetSurf, double iDetParents)
{
  switch (iCode)
  {
  case 4:
  case 104:
    return iPlaneSide != 0 ? 1 : 0;
  case 8:
  case 108:
    return iDetSurf < 0 && iDetParents > 0 ? 1 : 0;
  case 9:
  case 109:
    return iDetSurf > 0 && iDetParents > 0 ? 1 : 0;
  default:
    return 0;
  }
}

KORListValKORUnicodeString* KORCSGSplit::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("/"));
  return identificators;
}

int KORCSGSplit::IsADatum()
{
  return DatumAnswer(*this);
}

int KORCSGSplit::Migre(int iPolarity)
{
  return KORCSGMigreCut(*this, "KORCSGSplit", &KORCSGComputeSplitType, &KORIPrtFactory::CreateSplit, iPolarity);
}

KORUnicodeString KORCSGSplit::BuildEtiquette(int, int)
{
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildSplitEtiquette(result, _etiquette, label);
  return label;
}

void KORCSGSplit::SetEtiquette(const KORUnicodeString& iLabel)
{
  if (iLabel.GetLengthInChar() > 0)
    _etiquette = iLabel;
}
