#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportBRedge.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportIRedge.h"
#include "KORReportVertex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A document with a feature and a graph whose scope of that feature holds four labelled nodes.
class KOREdgeOutsideForms : public ::testing::Test
{
protected:
  KOREdgeOutsideForms()
  {
    document = new KORFeatureDocument();
    pad = document->CreateFeature("Pad", "Pad.1");
    context = KORINamingContext_var(static_cast<KORBaseUnknown*>(document));
    container = KORIContainer_var(static_cast<KORBaseUnknown*>(document));
    graph = new KORBrpGraph(context, context);
    scope = graph->CreateScope(pad->GetId(), 4);
    for (int i = 1; i <= 4; ++i)
    {
      KORBrpObject* node = KORReportGNAccess::CreateNode(graph, scope);
      KORReportGNAccess::CreateGenerLinkBetweenNodes(node, {});
      KORReportGNAccess::PutInfoNameOnNode(node, KORString(std::to_string(i)));
      KORBrpLocation* label = node->GetLocation();
      labels[i - 1] = label->GetString();
      label->Erase();
    }
  }
  ~KOREdgeOutsideForms() override
  {
    graph->Release();
    context = nullptr;
    container = nullptr;
    document->Release();
  }

  // The face selection of a node's label, strategy None, read through the factory.
  std::unique_ptr<KORReportSelect> Face(int iNode)
  {
    const std::string label = labels[iNode].CastToCharPtr();
    KORString text("1.S." + std::to_string(label.size()) + "." + label + "0.");
    return std::unique_ptr<KORReportSelect>(KORReportSelect::GetSelect(&text));
  }

  // Every outside form of the selection reads back equal and writes the same text again.
  void ExpectOutsideFormsRoundTrip(KORReportSelect& ioSelect)
  {
    std::unique_ptr<KORString> text(ioSelect.GetExtendedLabel());
    KORNamingReference* reference = ioSelect.GetNamingReference(context);
    ASSERT_TRUE(reference);
    std::unique_ptr<KORReportSelect> fromReference(KORReportSelect::GetSelect(reference, context));
    reference->Release();
    ASSERT_TRUE(fromReference);
    EXPECT_STREQ(fromReference->IsA(), ioSelect.IsA());
    EXPECT_EQ(ioSelect.IsEqual(fromReference.get()), 1);
    EXPECT_STREQ(std::unique_ptr<KORString>(fromReference->GetExtendedLabel())->CastToCharPtr(),
                 text->CastToCharPtr());

    const KORISpecObject_var feature = ioSelect.CreateSpecObject(container);
    ASSERT_TRUE(feature);
    std::unique_ptr<KORReportSelect> fromFeature(KORReportSelect::GetSelect(feature));
    ASSERT_TRUE(fromFeature);
    EXPECT_EQ(ioSelect.IsEqual(fromFeature.get()), 1);
    EXPECT_STREQ(std::unique_ptr<KORString>(fromFeature->GetExtendedLabel())->CastToCharPtr(),
                 text->CastToCharPtr());
  }

  KORFeatureDocument* document = nullptr;
  KORFeature* pad = nullptr;
  KORINamingContext_var context;
  KORIContainer_var container;
  KORBrpGraph* graph = nullptr;
  KORBrpScope* scope = nullptr;
  KORString labels[4];
};
} // namespace

TEST_F(KOREdgeOutsideForms, BoundaryEdgeReadsBackFromReferenceAndFeature)
{
  KORListPtrKORString first;
  first.Append(&labels[1]);
  KORListPtrKORString second;
  second.Append(&labels[2]);
  second.Append(&labels[3]);
  KORReportBRedge limited(&labels[0], &first, &second, KORReportPartition::FlagType(3));
  ExpectOutsideFormsRoundTrip(limited);
  KORReportBRedge plain(&labels[0], nullptr, nullptr, KORReportPartition::None);
  ExpectOutsideFormsRoundTrip(plain);

  // An intersection edge's root, a strategy with its blocks the wrong way round: refused.
  KORNamingReference* reference = limited.GetNamingReference(context);
  const auto* root = static_cast<const KORNamingEtiquette*>(reference);
  std::unique_ptr<KORListPtrKORNamingReference> arguments(root->GetArgument());
  auto* edge = new KORNamingAtom("Edge");
  auto* wrongRoot = new KORNamingEtiquette(edge, *arguments);
  EXPECT_THROW(KORReportBRedge(wrongRoot, context), KORReportInputError);
  const auto* strategy = static_cast<const KORNamingEtiquette*>((*arguments)[2]);
  std::unique_ptr<KORListPtrKORNamingReference> blocks(strategy->GetArgument());
  KORListPtrKORNamingReference swapped;
  swapped.Append((*blocks)[2]);
  swapped.Append((*blocks)[1]);
  auto* strategyAtom = new KORNamingAtom("AllOrientedIncluded");
  auto* wrongStrategy = new KORNamingEtiquette(strategyAtom, swapped);
  KORListPtrKORNamingReference wrongArguments;
  wrongArguments.Append((*arguments)[1]);
  wrongArguments.Append(wrongStrategy);
  auto* bedge = new KORNamingAtom("BEdge");
  auto* wrongOrder = new KORNamingEtiquette(bedge, wrongArguments);
  EXPECT_THROW(KORReportBRedge(wrongOrder, context), KORReportInputError);
  for (KORBaseUnknown* held : {static_cast<KORBaseUnknown*>(wrongOrder), static_cast<KORBaseUnknown*>(bedge),
                               static_cast<KORBaseUnknown*>(wrongStrategy), static_cast<KORBaseUnknown*>(strategyAtom),
                               static_cast<KORBaseUnknown*>(wrongRoot), static_cast<KORBaseUnknown*>(edge),
                               static_cast<KORBaseUnknown*>(reference)})
    held->Release();
  EXPECT_THROW(KORReportBRedge(static_cast<const KORNamingReference*>(nullptr), context), KORReportInputError);
  EXPECT_THROW(KORReportBRedge{KORISpecObject_var()}, KORReportInputError);
}

TEST_F(KOREdgeOutsideForms, IntersectionEdgeAndVertexReadBackFromReferenceAndFeature)
{
  std::unique_ptr<KORString> left(Face(0)->GetExtendedLabel());
  std::unique_ptr<KORString> right(Face(1)->GetExtendedLabel());
  KORListPtrKORString first;
  first.Append(&labels[2]);
  KORListPtrKORString second;
  second.Append(&labels[3]);
  KORReportIRedge limited(left.get(), right.get(), &first, &second, KORReportPartition::FlagType(4));
  ExpectOutsideFormsRoundTrip(limited);
  KORReportIRedge plain(left.get(), right.get(), nullptr, nullptr, KORReportPartition::None);
  ExpectOutsideFormsRoundTrip(plain);

  std::string text = "1.V.";
  for (int i = 0; i < 3; ++i)
  {
    std::unique_ptr<KORString> face(Face(i)->GetExtendedLabel());
    text += std::to_string(face->GetLengthInChar()) + "." + face->CastToCharPtr();
  }
  KORReportVertex vertex{KORString(text)};
  ExpectOutsideFormsRoundTrip(vertex);
  EXPECT_THROW(KORReportIRedge{KORISpecObject_var()}, KORReportInputError);
  EXPECT_THROW(KORReportVertex{KORISpecObject_var()}, KORReportInputError);
}
