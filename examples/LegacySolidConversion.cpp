// A legacy CSG solid, a box with one edge filleted minus a cylinder through it, converted into part
// features: once as the host converts it (the solid's conversion interface asked of its element), and
// once step by step to keep its tree, whose nodes give the labels of the faces their features made. The
// fillet's body rounds the box's edge; its rounded face is found again by its label in the part's
// naming graph.

#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBrpGraph.h"
#include "KORCSGBinaryOperation.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolidOlv.h"
#include "KORCSGUnaryOperation.h"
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
#include "KORGeometry.h"
#include "KORMfLabelBuilders.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"
#include "KORString.h"
#include "KORVABinding.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

// What the legacy model answers when a conversion reads the fillet's paths: faces 1 and 2 of iBox.
void ScriptFilletPaths(int iBox)
{
  for (int face = 1; face <= 2; ++face)
    KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, iBox, 1, face}, {}});
}

// The constant fillet of the part, its edge's label, and its rounded face found again by the label it
// has in the fillet's scope of the part's naming graph.
void PrintFillet(KORMmPartContainer& iPart)
{
  for (KORISpecObject* feature : iPart.GetToolFeatures(iPart.GetMainTool()))
  {
    if (feature->GetType().GetText() != "ConstantFillet")
      continue;
    KORISpecObject* edge = KORMmPartContainer::GetFeatureArgument(feature, 2);
    std::printf("Fillet %s of the edge %s\n", AliasOf(feature).c_str(),
                KORMmPartContainer::GetStringArgument(edge, 1).c_str());
    const KORBRepBody* body = KORBRepBody::From(iPart.GetMadeBody(feature));
    KORBrpGraph* graph = iPart.GetNamingGraph();
    KORBrpScope* scope = graph->FindScope(KORMfGetDiezele(feature));
    if (!body || !scope)
    {
      std::printf("  made no body\n");
      continue;
    }
    for (KORBRepFace* face : body->GetFaces())
    {
      if (face->GetSurface().kind != KORBRepSurface::Cylinder)
        continue;
      KORReportRsur picked(KORBaseUnknown_var(face), scope);
      const std::unique_ptr<KORString> label(picked.GetExtendedLabel());
      const std::unique_ptr<KORReportSelect> read(KORReportSelect::GetSelect(label.get()));
      const std::unique_ptr<KORListValKORBaseUnknown_var> found(read ? read->GetBrep(scope, graph) : nullptr);
      const bool again = found && found->Size() == 1 &&
                         KORGeometry_var((*found)[1])->GetPersistentTag() == face->GetPersistentTag();
      std::printf("  its body of %zu faces rounds the edge with a cylinder of radius %g, face %lu,\n"
                  "  labelled %s: found again by its label: %s\n",
                  body->GetFaces().size(), face->GetSurface().radius, face->GetPersistentTag(),
                  label->GetText().c_str(), again ? "yes" : "no");
    }
  }
}

void PrintLabel(const char* iFace, KORCSGExpression* iNode, int iItysur, int iNumsur)
{
  auto* primitive = static_cast<KORCSGPrimitive*>(iNode);
  std::printf("    %-16s %s\n", iFace, primitive->BuildEtiquette(iItysur, iNumsur).GetText().c_str());
}
} // namespace

int main()
{
  // The B-rep reports its operations to the naming graph through its own topological report.
  KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport);
  KOROlvModelBuilder builder;
  // A box of 40 x 30 x 20 about (10, 5, 0) less a cylinder of radius 6 along its third axis, both turned
  // by 0.5 rad about (1, 1, 1) and moved by (100, 0, 0); the box's edge between its top and its side 2
  // is rounded with a radius of 3 before the cylinder is subtracted.
  const KOROlvModelBuilder::Transformation place = KOROlvModelBuilder::Similitude({1, 1, 1}, 0.5, 1.0, {100, 0, 0});
  const auto made = builder.BoxMinusCylinder({10, 5, 0}, {40, 30, 20}, 6.0, place);
  const int fillet = builder.ConstantFillet(3.0, KORCSGPath::FaceType);
  builder.Position(fillet, place);
  const int legacy = builder.Solid({made.box, fillet, made.cylinder}, {{11, 1, 2}, {3, -1, 3}}, 2);

  KORMmPartContainer* part = new KORMmPartContainer;
  KORFormat featureFormat("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&featureFormat);
  ScriptFilletPaths(made.box);
  if (KORBaseUnknown* bound = KORVABindInterface(legacy, KORIConvertEntity::ClassId(), 1))
  {
    const KORListValKORBaseUnknown_var answer = static_cast<KORIConvertEntity*>(bound)->ConvertEntity(&formats, part);
    bound->Release();
    std::printf("Legacy filleted box minus cylinder converted, %d body answered:\n", answer.Size());
    PrintFeatures(*part);
  }

  // The same steps with the tree kept: the labels of the pad's six faces and of the pocket's faces.
  KORMmPartContainer* labelled = new KORMmPartContainer;
  KOROlvModel::Instance().ClearScripts();
  ScriptFilletPaths(made.box);
  KORCSGSolidOlv* solid = new KORCSGSolidOlv(KOROlvModel::Instance().GetBoundObject(legacy));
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
    auto* box = static_cast<KORCSGUnaryOperation*>(root->GetLeftOperand())->GetOperand();
    for (int face = 1; face <= 6; ++face)
      PrintLabel(boxFaces[face - 1], box, 0, face);
    PrintLabel("cylinder side", root->GetRightOperand(), 0, 1);
    PrintLabel("cylinder cap 1", root->GetRightOperand(), 10, 1);
    PrintLabel("cylinder cap 2", root->GetRightOperand(), 10, 2);
    PrintFillet(*labelled);
  }
  KOROlvModel::Instance().ClearScripts();
  solid->Release();
  labelled->Release();
  part->Release();
  return 0;
}
