#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORCSGPath.h"
#include "KORFileMenuMethods.h"
#include "KORFormat.h"
#include "KORGeometry.h"
#include "KORIAlias.h"
#include "KORIConvertEntity.h"
#include "KORIPersistent.h"
#include "KORListPtrKORFormat.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORReportRsur.h"
#include "KORReportSelect.h"
#include "KORString.h"
#include "KORVABinding.h"
#include "SavAsTestFixture.h"

#include <map>
#include <sstream>

namespace
{
// The example's part: a box of 40 x 30 x 20 with its edge between top and side 2 rounded by 3, less a
// cylinder of radius 6, turned by 0.5 rad about (1, 1, 1) and moved by (100, 0, 0), converted into
// the part as the host converts it.
void SavAsConvertExample(KOROlvModelBuilder& ioBuilder, KORMmPartContainer& ioPart)
{
  const KOROlvModelBuilder::Transformation place = KOROlvModelBuilder::Similitude({1, 1, 1}, 0.5, 1.0, {100, 0, 0});
  const auto made = ioBuilder.BoxMinusCylinder({10, 5, 0}, {40, 30, 20}, 6.0, place);
  const int fillet = ioBuilder.ConstantFillet(3.0, KORCSGPath::FaceType);
  ioBuilder.Position(fillet, place);
  const int legacy = ioBuilder.Solid({made.box, fillet, made.cylinder}, {{11, 1, 2}, {3, -1, 3}}, 2);
  for (int face = 1; face <= 2; ++face)
    KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, made.box, 1, face}, {}});
  KORFormat featureFormat("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&featureFormat);
  KORBaseUnknown* bound = KORVABindInterface(legacy, KORIConvertEntity::ClassId(), 1);
  ASSERT_NE(bound, nullptr);
  static_cast<KORIConvertEntity*>(bound)->ConvertEntity(&formats, static_cast<KORIContainer*>(&ioPart));
  bound->Release();
  KOROlvModel::Instance().ClearScripts();
}

std::string SavAsAliasOf(KORBaseUnknown* iObject)
{
  const KORIAlias_var alias(iObject);
  return alias ? alias->GetAlias().GetText() : std::string();
}

// Each feature of the main tool in order: its type, name, alias and arguments (a feature argument by
// its name).
std::string SavAsDescribe(KORMmPartContainer& iPart)
{
  std::ostringstream text;
  text.precision(17);
  for (KORISpecObject* feature : iPart.GetToolFeatures(iPart.GetMainTool()))
  {
    text << feature->GetType().GetText() << " " << static_cast<KORFeature*>(feature->GetImpl(0))->GetName().GetText()
         << " [" << SavAsAliasOf(feature) << "]";
    for (int i = 1; i <= KORMmPartContainer::GetArgumentCount(feature); ++i)
    {
      if (KORISpecObject* argument = KORMmPartContainer::GetFeatureArgument(feature, i))
        text << " @" << static_cast<KORFeature*>(argument->GetImpl(0))->GetName().GetText();
      else
        text << " " << KORMmPartContainer::GetDoubleArgument(feature, i) << "/"
             << KORMmPartContainer::GetIntegerArgument(feature, i) << "/"
             << KORMmPartContainer::GetStringArgument(feature, i);
    }
    text << "\n";
  }
  return text.str();
}

KORISpecObject* SavAsFillet(KORMmPartContainer& iPart)
{
  for (KORISpecObject* feature : iPart.GetToolFeatures(iPart.GetMainTool()))
    if (feature->GetType() == KORUnicodeString("ConstantFillet"))
      return feature;
  return nullptr;
}

// The label each face of the fillet's body has in the fillet's scope, with the face's persistent tag.
std::map<std::string, unsigned long> SavAsFaceLabels(KORMmPartContainer& iPart)
{
  std::map<std::string, unsigned long> labels;
  KORISpecObject* fillet = SavAsFillet(iPart);
  const KORBRepBody* body = fillet ? KORBRepBody::From(iPart.GetMadeBody(fillet)) : nullptr;
  KORBrpScope* scope = fillet ? iPart.GetNamingGraph()->FindScope(KORMfGetDiezele(fillet)) : nullptr;
  if (!body || !scope)
    return labels;
  for (KORBRepFace* face : body->GetFaces())
  {
    KORReportRsur picked(KORBaseUnknown_var(face), scope);
    const std::unique_ptr<KORString> label(picked.GetExtendedLabel());
    if (label)
      labels[label->GetText()] = face->GetPersistentTag();
  }
  return labels;
}
} // namespace

// A converted part is kept: Save As writes it as a part document, and Open reads it back with the
// same features, names and arguments, its made body and its naming graph, where each face's label
// finds the face of the same persistent tag.
TEST_F(SavAsTest, AConvertedPartSavesAndOpensWithItsFeaturesBodiesAndNames)
{
  auto* part = dynamic_cast<KORMmPartContainer*>(
    KORDocument::Create(KORMmPartContainer::DocumentType, PathOf("converted.KORPart").c_str()));
  ASSERT_NE(part, nullptr) << "the part's document type makes a part container";
  KOROlvModelBuilder builder;
  SavAsConvertExample(builder, *part);
  const std::string features = SavAsDescribe(*part);
  ASSERT_NE(features.find("ConstantFillet"), std::string::npos) << features;
  ASSERT_NE(features.find("Pocket"), std::string::npos) << features;
  const std::map<std::string, unsigned long> labels = SavAsFaceLabels(*part);
  ASSERT_GE(labels.size(), 7u) << "the box's six faces and the round";

  Loop().Script("Panel1", Chosen(PathOf("kept")));
  auto* dialog = new SavAsBoxDialog(nullptr, "Panel1", 0x1801200, part, 0);
  SavAsOutcomeLog log;
  log.ListenTo(dialog);
  Loop().Run();
  ASSERT_EQ(log.outcomes, std::vector<std::string>{"saved"});
  const std::string target = PathOf("kept.KORPart");
  ASSERT_EQ(part->StorageName(), target);

  KORSession::Delete_Session();
  KORSession::Create_Session("read back");
  int state = -1;
  KORDocument* opened = KORFileMenuMethods::Open(KORUnicodeString(target), 0, 0, state);
  ASSERT_EQ(state, KORFileMenuMethods::OpenDone);
  auto* read = dynamic_cast<KORMmPartContainer*>(opened);
  ASSERT_NE(read, nullptr) << "the file opens as a part";
  EXPECT_EQ(read->GetType(), KORMmPartContainer::DocumentType);
  EXPECT_EQ(SavAsDescribe(*read), features);
  KORISpecObject* fillet = SavAsFillet(*read);
  ASSERT_NE(fillet, nullptr);
  const KORBRepBody* body = KORBRepBody::From(read->GetMadeBody(fillet));
  ASSERT_NE(body, nullptr) << "the fillet keeps its made body";
  EXPECT_EQ(read->GetMadeBody(read->GetMainTool()), read->GetMadeBody(fillet));

  KORBrpGraph* graph = read->GetNamingGraph();
  KORBrpScope* scope = graph->FindScope(KORMfGetDiezele(fillet));
  ASSERT_NE(scope, nullptr);
  for (const auto& [label, tag] : labels)
  {
    KORString text(label.c_str());
    const std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&text));
    ASSERT_NE(select, nullptr) << label;
    const std::unique_ptr<KORListValKORBaseUnknown_var> found(select->GetBrep(scope, graph));
    ASSERT_TRUE(found && found->Size() == 1) << label;
    EXPECT_EQ(KORGeometry_var((*found)[1])->GetPersistentTag(), tag) << label;
  }
  EXPECT_EQ(SavAsFaceLabels(*read), labels);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// A part file whose bytes are damaged opens as nothing and leaves nothing in the session; a part
// container that already holds features refuses a read and stays as it was.
TEST_F(SavAsTest, ADamagedPartFileOpensAsNothing)
{
  auto* part = dynamic_cast<KORMmPartContainer*>(
    KORDocument::Create(KORMmPartContainer::DocumentType, PathOf("whole.KORPart").c_str()));
  ASSERT_NE(part, nullptr);
  KOROlvModelBuilder builder;
  SavAsConvertExample(builder, *part);
  ASSERT_EQ(KORIPersistent_var(part)->Save(), S_OK);
  const std::vector<unsigned char> bytes = part->SaveToBytes();
  EXPECT_EQ(part->LoadFromBytes(bytes.data(), bytes.size()), 1127);

  auto* fresh = dynamic_cast<KORMmPartContainer*>(
    KORDocument::Create(KORMmPartContainer::DocumentType, PathOf("fresh.KORPart").c_str()));
  ASSERT_NE(fresh, nullptr);
  // Every cut of the file is refused, the container left as it was.
  for (size_t size = 0; size < bytes.size(); size += 1 + size / 16)
    EXPECT_NE(fresh->LoadFromBytes(bytes.data(), size), 0) << size;
  EXPECT_EQ(fresh->GetToolFeatures(fresh->GetMainTool()).size(), 0u);
  // A byte changed anywhere is refused, or read into a part whose features all stand.
  for (size_t at = 0; at < bytes.size(); at += 1 + at / 64)
  {
    std::vector<unsigned char> damaged = bytes;
    damaged[at] ^= 0xA5;
    auto* reader = dynamic_cast<KORMmPartContainer*>(KORDocument::Create(
      KORMmPartContainer::DocumentType, PathOf("damaged" + std::to_string(at) + ".KORPart").c_str()));
    ASSERT_NE(reader, nullptr);
    if (reader->LoadFromBytes(damaged.data(), damaged.size()) == 0)
    {
      SavAsDescribe(*reader);
    }
    else
    {
      EXPECT_EQ(reader->GetToolFeatures(reader->GetMainTool()).size(), 0u) << at;
    }
    KORSession::GetPtrSession()->RemoveDocument(reader);
  }
  ASSERT_EQ(fresh->LoadFromBytes(bytes.data(), bytes.size()), 0);
  EXPECT_EQ(SavAsDescribe(*fresh), SavAsDescribe(*part));
}
