#include "KORBrpError.h"
#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpLocationConversions.h"
#include "KORBrpLocationFeature.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"
#include "KOREarlyDataBrpLocation.h"
#include "KOREarlyDataFactoryBrpLocation.h"
#include "KOREarlySpecDescription.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORINamingContext.h"
#include "KORNamingReference.h"

#include "KORGngGraphTestTools.h"

#include <gtest/gtest.h>

namespace
{
// A document with three features; its naming context is the graph's.
class KORBrpDocumentTest : public testing::Test
{
protected:
  void SetUp() override
  {
    _document = new KORFeatureDocument();
    _pad = _document->CreateFeature("Pad", "Pad.1");
    _fillet = _document->CreateFeature("Fillet", "Fillet.1");
    _split = _document->CreateFeature("Split", "Split.1");
    _context = KORINamingContext_var(static_cast<KORBaseUnknown*>(_document));
  }
  void TearDown() override
  {
    _context = nullptr;
    _document->Release();
  }
  long Id(KORFeature* iFeature) const { return iFeature->GetId(); }

  KORFeatureDocument* _document = nullptr;
  KORFeature* _pad = nullptr;
  KORFeature* _fillet = nullptr;
  KORFeature* _split = nullptr;
  KORINamingContext_var _context;
};
} // namespace

TEST_F(KORBrpDocumentTest, AssociatedObjectsAndFeaturesSurviveTheStream)
{
  ASSERT_TRUE(_context);
  KORTestGraph graph(new KORBrpGraph(_context, _context));
  KORBrpScope* scope = graph->CreateScope(Id(_pad), 2);
  EXPECT_EQ(scope->GetSpecObject(), nullptr);
  // The feature identifier resolves the feature through the second context.
  scope->SetAssociatedFeature(KORBrpWrite(Id(_pad)));
  EXPECT_TRUE(scope->GetSpecObject() && scope->GetSpecObject()->IsEqual(_pad));
  EXPECT_EQ(graph->FindScope(KORBaseUnknown_var(_pad)), scope);
  scope->AddAssociatedObject(KORBaseUnknown_var(_pad));
  KORBrpObject* node = scope->CreateNode();
  node->AddAssociatedObject(KORBaseUnknown_var(_fillet));
  graph->CreateScope(Id(_fillet), 1)->AddAssociatedObject(KORBaseUnknown_var(_fillet));
  graph->FindScope(Id(_fillet))->CreateNode()->AddAssociatedObject(KORBaseUnknown_var(_split));
  KORBrpStream stream;
  graph->Stream(stream);
  KORTestGraph read(new KORBrpGraph(_context, _context));
  stream.ResetPosition();
  read->UnStream(stream);
  KORBrpScope* readScope = read->FindScope(Id(_pad));
  ASSERT_TRUE(readScope);
  EXPECT_EQ(read->FindScope(KORBaseUnknown_var(_pad)), readScope);
  ASSERT_EQ(readScope->GetNbAssociatedObjects(), 1);
  EXPECT_TRUE(readScope->GetAssociatedObject(1)->IsEqual(_pad));
  ASSERT_EQ(readScope->GetNode(1)->GetNbAssociatedObjects(), 1);
  EXPECT_TRUE(readScope->GetNode(1)->GetAssociatedObject(1)->IsEqual(_fillet));
  EXPECT_EQ(_document->GetIndexDepth(), 0);
  // A damaged stream leaves the context's index as it was.
  const KORBrpBytes cut(static_cast<const unsigned char*>(stream.GetBuffer()),
                        static_cast<const unsigned char*>(stream.GetBuffer()) + stream.GetLength() - 3);
  KORTestGraph damaged(new KORBrpGraph(_context, _context));
  EXPECT_THROW(damaged->Read(cut.data(), static_cast<long>(cut.size())), KORBrpError);
  EXPECT_EQ(_document->GetIndexDepth(), 0);
}

TEST_F(KORBrpDocumentTest, ObjectsThatCannotBeNamedAreNotWritten)
{
  KORTestGraph graph(new KORBrpGraph(_context, _context));
  auto* anonymous = new KORBaseUnknown();
  graph->CreateScope(Id(_pad), 1)->AddAssociatedObject(KORBaseUnknown_var(anonymous));
  KORBrpStream stream;
  try
  {
    graph->Stream(stream);
    ADD_FAILURE() << "an object without identifier written";
  }
  catch (const KORBrpError& error)
  {
    EXPECT_EQ(error.GetId(), 0x20002u);
    EXPECT_STREQ(error.GetStringParameter(2), "Associated Object is not Linkable");
  }
  anonymous->Release();
}

TEST_F(KORBrpDocumentTest, LabelFeaturesKeepTheLabel)
{
  KORTestLabel a = KORTestIdentity(Id(_pad), "Face");
  KORTestLabel b = KORTestIdentity(Id(_fillet), "Edge");
  KORTestLabel modification = KORTestModification({a.get(), b.get()});
  const KORIContainer_var container(static_cast<KORBaseUnknown*>(_document));
  KORISpecObject_var feature = KORBrpFeatureFromLocation(modification.get(), container);
  ASSERT_TRUE(feature);
  KORTestLabel rebuilt(KORBrpLocationFromFeature(feature));
  ASSERT_TRUE(rebuilt);
  EXPECT_TRUE(rebuilt->IsAModification());
  EXPECT_EQ(rebuilt->GetNbParents(), 2);
  EXPECT_EQ(KORTestBytes(rebuilt->GetSequence()), KORTestBytes(modification->GetSequence()));
  EXPECT_EQ(rebuilt->Match(modification.get()), 1);

  // A creating feature missing from the document: no feature, and none left in the container.
  KORListValKORBaseUnknown_var before;
  container->ListMembersHere(nullptr, before);
  KORTestLabel missing = KORTestIdentity(9999, "Face");
  EXPECT_FALSE(KORBrpFeatureFromLocation(missing.get(), container));
  KORListValKORBaseUnknown_var after;
  container->ListMembersHere(nullptr, after);
  EXPECT_EQ(after.Size(), before.Size());
  EXPECT_FALSE(KORBrpFeatureFromLocation(nullptr, container));
  EXPECT_EQ(KORBrpLocationFromFeature(nullptr), nullptr);
}

TEST_F(KORBrpDocumentTest, BrpReferencesRoundTrip)
{
  KORTestLabel x = KORTestIdentity(Id(_fillet), "Edge");
  KORTestLabel label = KORTestIdentity(Id(_pad), "Face", {x.get()});
  KORNamingReference* reference = label->GetNamingReference(_context);
  ASSERT_TRUE(reference);
  KORTestLabel back(KORBrpLocation::BuildFromReference(reference, _context));
  ASSERT_TRUE(back);
  EXPECT_EQ(KORTestBytes(back->GetSequence()), KORTestBytes(label->GetSequence()));
  reference->Release();
  EXPECT_EQ(KORBrpLocGetSpecName(KORBrpWrite(Id(_split)), _context).GetText(), "Split.1");
  EXPECT_EQ(KORTestBytes(KORBrpLocGetSpecId(KORUnicodeString("Split.1"), _context)), KORTestBytes(KORBrpWrite(Id(_split))));
  EXPECT_EQ(KORTestBytes(KORBrpLocGetSpecId(KORUnicodeString("none"), _context)), (KORBrpBytes{0, 0, 0, 0}));
  // Several parents: the etiquette of empty type that this library writes reads back.
  KORTestLabel y = KORTestIdentity(Id(_split), "Face");
  KORTestLabel both = KORTestModification({x.get(), y.get()});
  KORNamingReference* group = both->GetNamingReference(_context);
  KORTestLabel groupBack(KORBrpLocation::BuildFromReference(group, _context));
  ASSERT_TRUE(groupBack);
  EXPECT_EQ(KORTestBytes(groupBack->GetSequence()), KORTestBytes(both->GetSequence()));
  group->Release();
}

TEST(KOREarlyDataBrpLocation, DescriptionAndCopies)
{
  KOREarlyDataBrpLocation* data = KOREarlyDataBrpLocation::Create();
  EXPECT_STREQ(data->GetName(), "BrpLocation");
  ASSERT_TRUE(data->GetSpecObjects());
  EXPECT_EQ(data->GetSpecObjects()->Size(), 1);
  EXPECT_EQ(data->GetComponents(), nullptr);
  data->AllocateComponents(2);
  data->AllocateOctets(3);
  KOREarlySpecDescription description;
  data->StoreValueDescriptions("data", description);
  ASSERT_EQ(description.GetValues().size(), 3u);
  EXPECT_EQ(description.GetValues()[0].name, "_Creating_Spec");
  EXPECT_EQ(description.GetValues()[0].type, 23);
  EXPECT_EQ(description.GetValues()[1].name, "_Idents");
  EXPECT_EQ(description.GetValues()[1].isList, 1);
  EXPECT_EQ(description.GetValues()[2].type, 10);
  std::unique_ptr<KOREasyEarlyData> shared(data->Copy(nullptr, "data", 1));
  ASSERT_TRUE(shared->GetComponents());
  EXPECT_EQ(shared->GetComponents()->Size(), 2);
  int count = 0;
  EXPECT_TRUE(shared->GetOctets(count));
  EXPECT_EQ(count, 3);
  std::unique_ptr<KOREasyEarlyData> bare(data->Copy(nullptr, "data", 2));
  EXPECT_EQ(bare->GetComponents(), nullptr);
  KOREarlyDataFactoryBrpLocation factory;
  std::unique_ptr<KOREasyEarlyData> made(factory.CreateData());
  EXPECT_STREQ(made->GetName(), "BrpLocation");
  data->Erase();
}
