#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportHolders.h"
#include "KORReportLimitsBloc.h"
#include "KORReportSelect.h"
#include "KORSpecAttrKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A document with a feature, a graph whose scope of that feature names three cells.
class KORLimitsBlocTest : public ::testing::Test
{
protected:
  KORLimitsBlocTest()
  {
    document = new KORFeatureDocument();
    pad = document->CreateFeature("Pad", "Pad.1");
    context = KORINamingContext_var(static_cast<KORBaseUnknown*>(document));
    graph = new KORBrpGraph(context, context);
    scope = graph->CreateScope(pad->GetId(), 4);
    for (int i = 1; i <= 3; ++i)
    {
      KORBrpObject* node = KORReportGNAccess::CreateNode(graph, scope);
      KORReportGNAccess::CreateGenerLinkBetweenNodes(node, {});
      KORReportGNAccess::PutInfoNameOnNode(node, KORString(std::to_string(i)));
      nodes.Append(node);
    }
  }
  ~KORLimitsBlocTest() override
  {
    graph->Release();
    context = nullptr;
    document->Release();
  }

  std::vector<std::string> Texts(const KORReportLimitsBloc& iBloc) const
  {
    std::vector<std::string> texts;
    for (const KORBrpLocation* label : iBloc.GetLabels())
      texts.push_back(label->GetString().CastToCharPtr());
    return texts;
  }

  KORFeatureDocument* document = nullptr;
  KORFeature* pad = nullptr;
  KORINamingContext_var context;
  KORBrpGraph* graph = nullptr;
  KORBrpScope* scope = nullptr;
  KORListPtrKORBrpObject nodes;
};
} // namespace

TEST_F(KORLimitsBlocTest, NodesLabelsAndBack)
{
  KORReportLimitsBloc bloc;
  bloc.Eval({nodes[2], nodes[1]});
  ASSERT_EQ(bloc.Size(), 2);
  KORListPtrKORBrpObject solved{nodes[3]};
  bloc.Solve(scope, solved);
  ASSERT_EQ(solved.Size(), 2) << "the output list is emptied first";
  EXPECT_EQ(solved[1], nodes[2]);
  EXPECT_EQ(solved[2], nodes[1]);

  // A label found nowhere in another scope keeps its position as a null.
  KORBrpScope* other = graph->CreateScope(pad->GetId() + 100, 2);
  KORBrpObject* only = KORReportGNAccess::CreateNode(graph, other);
  KORReportGNAccess::CreateGenerLinkBetweenNodes(only, {});
  KORReportGNAccess::PutInfoNameOnNode(only, "1");
  bloc.Solve(other, solved);
  ASSERT_EQ(solved.Size(), 2);
  EXPECT_EQ(solved[1], nullptr);
  EXPECT_EQ(solved[2], nullptr);

  KORReportLimitsBloc empty;
  empty.Solve(scope, solved);
  EXPECT_EQ(solved.Size(), 0);
  EXPECT_EQ(empty.CreateStrings(), nullptr);

  KORReportLimitsBloc refused;
  EXPECT_THROW(refused.Eval({nodes[1], nullptr}), KORReportInputError);
  EXPECT_EQ(refused.Size(), 1) << "what was appended before the error stays";
  refused.Reset();
  EXPECT_EQ(refused.Size(), 0);
  refused.Reset();
}

TEST_F(KORLimitsBlocTest, MatchIsByPosition)
{
  KORReportLimitsBloc ab;
  KORReportLimitsBloc ab2;
  KORReportLimitsBloc ba;
  KORReportLimitsBloc a;
  KORReportLimitsBloc none1;
  KORReportLimitsBloc none2;
  ab.Eval({nodes[1], nodes[2]});
  ab2.Eval({nodes[1], nodes[2]});
  ba.Eval({nodes[2], nodes[1]});
  a.Eval({nodes[1]});
  EXPECT_EQ(ab.Match(ab2), 1);
  EXPECT_EQ(ab.Match(ba), 0);
  EXPECT_EQ(ab.Match(a), 0);
  EXPECT_EQ(none1.Match(none2), 1);
  EXPECT_EQ(none1.Match(a), 0);
  EXPECT_EQ(a.Match(none1), 0);
}

TEST_F(KORLimitsBlocTest, EveryFormRoundTrips)
{
  KORReportLimitsBloc bloc;
  bloc.Eval({nodes[3], nodes[1], nodes[2]});
  const std::vector<std::string> texts = Texts(bloc);

  const KORReportStringsHolder strings(bloc.CreateStrings());
  ASSERT_TRUE(strings);
  KORReportLimitsBloc fromStrings;
  fromStrings.BuildFrom(*strings);
  EXPECT_EQ(Texts(fromStrings), texts);
  EXPECT_EQ(fromStrings.Match(bloc), 1);

  const KORNamingAtom atom("AllExactly");
  KORNamingEtiquette* etiquette = nullptr;
  bloc.BuildNamingEtiquette(atom, context, etiquette);
  ASSERT_TRUE(etiquette);
  EXPECT_EQ(etiquette->GetNumberOfArguments(), 3);
  EXPECT_STREQ(etiquette->GetType()->GetPrintableName()->ConvertToChar(), "AllExactly");
  KORReportLimitsBloc fromReference;
  fromReference.BuildFrom(etiquette, context);
  EXPECT_EQ(Texts(fromReference), texts);
  etiquette->Release();

  KORReportLimitsBloc empty;
  empty.BuildNamingEtiquette(atom, context, etiquette);
  ASSERT_TRUE(etiquette);
  EXPECT_EQ(etiquette->GetNumberOfArguments(), 0);
  etiquette->Release();

  KORFeature* holder = document->CreateFeature("BrpRsur", "Holder");
  holder->AddAttribute("Limits", tk_specobject, 1);
  KORISpecAttrAccess_var access(static_cast<KORBaseUnknown*>(holder));
  ASSERT_TRUE(access);
  KORISpecAttrKey* key = access->GetAttrKey("Limits");
  ASSERT_TRUE(key);
  KORIContainer_var container(static_cast<KORBaseUnknown*>(document));
  empty.BuildSpecAttribute(container, access, key);
  EXPECT_EQ(access->GetListSize(key), 0);
  bloc.BuildSpecAttribute(container, access, key);
  EXPECT_EQ(access->GetListSize(key), 3);
  KORReportLimitsBloc fromFeature;
  fromFeature.BuildFrom(access, key);
  EXPECT_EQ(Texts(fromFeature), texts);
  key->Release();
}

TEST_F(KORLimitsBlocTest, BadFormsAreRefused)
{
  KORBrpLocation* label = nodes[1]->GetLocation();
  KORString good = label->GetString();
  label->Erase();
  KORString bad("XYZ");
  KORReportLimitsBloc bloc;
  EXPECT_THROW(bloc.BuildFrom(KORListPtrKORString{&good, &bad}), KORReportInputError);
  EXPECT_THROW(bloc.BuildFrom(KORListPtrKORString{&good, nullptr}), KORReportInputError);
  EXPECT_THROW(bloc.BuildFrom(static_cast<const KORNamingEtiquette*>(nullptr), context), KORReportInputError);
  KORListPtrKORNamingReference arguments;
  auto* stray = new KORNamingAtom("stray");
  arguments.Append(stray);
  auto* type = new KORNamingAtom("None");
  auto* etiquette = new KORNamingEtiquette(type, arguments);
  type->Release();
  stray->Release();
  EXPECT_THROW(bloc.BuildFrom(etiquette, context), KORReportInputError);
  etiquette->Release();
  bloc.Reset();
  EXPECT_EQ(bloc.Size(), 0);
}
