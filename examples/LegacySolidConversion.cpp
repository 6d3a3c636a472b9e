// A legacy CSG solid, a box minus a cylinder through it, converted into part features: once as the
// host converts it (the solid's conversion interface asked of its element), and once step by step to
// keep its tree, whose nodes give the labels of the faces their features made.

#include "KORCSGBinaryOperation.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolidOlv.h"
#include "KORFormat.h"
#include "KORIAlias.h"
#include "KORImplementationKORVA.h"
#include "KORIConvertEntity.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORListPtrKORFormat.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORVABinding.h"

#include <cstdio>
#include <string>

namespace
{
std::string AliasOf(KORBaseUnknown* iObject)
{
  const KORIAlias_var alias(iObject);
  return alias ? alias->GetAlias().GetText() : std::string();
}

void PrintFeatures(KORMmPartContainer& iPart)
{
  KORISpecObject* tool = iPart.GetCurrentTool();
  std::printf("  body %s:\n", AliasOf(tool).c_str());
  for (KORISpecObject* feature : iPart.GetToolFeatures(tool))
  {
    std::printf("    %-8s %-24s", feature->GetType().GetText().c_str(), AliasOf(feature).c_str());
    // A sketch's origin and directions; a pad's or pocket's lengths and direction after its sketch.
    const int first = feature->GetType().GetText() == "Sketch" ? 1 : 2;
    const int count = KORMmPartContainer::GetArgumentCount(feature);
    for (int i = first; i <= count; ++i)
      std::printf(" %g", KORMmPartContainer::GetDoubleArgument(feature, i));
    std::printf("\n");
  }
  for (int i = 0; i < iPart.GetMessageCount(); ++i)
    std::printf("  message: %s\n", iPart.GetMessageText(i));
}

void PrintLabel(const char* iFace, KORCSGExpression* iNode, int iItysur, int iNumsur)
{
  auto* primitive = static_cast<KORCSGPrimitive*>(iNode);
  std::printf("    %-16s %s\n", iFace, primitive->BuildEtiquette(iItysur, iNumsur).GetText().c_str());
}
} // namespace

int main()
{
  KOROlvModelBuilder builder;
  // A box of 40 x 30 x 20 about (10, 5, 0) less a cylinder of radius 6 along its third axis, both turned
  // by 0.5 rad about (1, 1, 1) and moved by (100, 0, 0).
  const auto made = builder.BoxMinusCylinder({10, 5, 0}, {40, 30, 20}, 6.0,
                                             KOROlvModelBuilder::Similitude({1, 1, 1}, 0.5, 1.0, {100, 0, 0}));
  builder.Element(made.solid).subtype = 2;

  KORMmPartContainer* part = new KORMmPartContainer;
  KORFormat featureFormat("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&featureFormat);
  if (KORBaseUnknown* bound = KORVABindInterface(made.solid, KORIConvertEntity::ClassId(), 1))
  {
    const KORListValKORBaseUnknown_var answer = static_cast<KORIConvertEntity*>(bound)->ConvertEntity(&formats, part);
    bound->Release();
    std::printf("Legacy box minus cylinder converted, %d body answered:\n", answer.Size());
    PrintFeatures(*part);
  }

  // The same steps with the tree kept: the labels of the pad's six faces and of the pocket's faces.
  KORMmPartContainer* labelled = new KORMmPartContainer;
  KORCSGSolidOlv* solid = new KORCSGSolidOlv(KOROlvModel::Instance().GetBoundObject(made.solid));
  KORBaseUnknown* target = static_cast<KORIContainer*>(labelled);
  solid->SetPrtContainer(KORIPrtContainer_var(target));
  solid->SetPrtFactory(KORIPrtFactory_var(target));
  solid->SetWF3DFactory(KORIQEFFactory_var(target));
  solid->SetSketchFactory(KORISketchFactory_var(target));
  solid->SetGeoFactory(labelled->GetGeometricContainer());
  if (solid->Tree() && solid->Migre())
  {
    auto* root = static_cast<KORCSGBinaryOperation*>(solid->GetRootExpression());
    std::printf("Face labels:\n");
    const char* boxFaces[] = {"box top", "box side 2", "box side 3", "box bottom", "box side 5", "box side 6"};
    for (int face = 1; face <= 6; ++face)
      PrintLabel(boxFaces[face - 1], root->GetLeftOperand(), 0, face);
    PrintLabel("cylinder side", root->GetRightOperand(), 0, 1);
    PrintLabel("cylinder cap 1", root->GetRightOperand(), 10, 1);
    PrintLabel("cylinder cap 2", root->GetRightOperand(), 10, 2);
  }
  solid->Release();
  labelled->Release();
  part->Release();
  return 0;
}
