#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepMakers.h"
#include "KORBrpGraph.h"
#include "KORBrpLocation.h"
#include "KORBrpObject.h"
#include "KORBrpScope.h"
#include "KORReportErrors.h"
#include "KORReportGNAccess.h"
#include "KORReportSelect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A selection whose supports, faces and resolution are given, to drive the base's operations. It
// answers the face class's name so that its supports are read as plain labels.
class KORGivenSelect : public KORReportSelect
{
public:
  const char* IsA() const override { return labels ? "KORReportRsur" : "KORGivenSelect"; }
  KORString* GetExtendedLabel() const override { return nullptr; }
  _SEQUENCE_octet* GetExtendedLabelSequence() const override { return nullptr; }
  KORNamingReference* GetNamingReference(KORINamingContext_var) const override { return nullptr; }
  KORISpecObject_var CreateSpecObject(KORIContainer_var&) override { return KORISpecObject_var(); }
  KORListValKORBaseUnknown_var* GetRsurBrep(KORBrpScope*, KORRawCollint*& oCounts) override
  {
    oCounts = counts ? new KORRawCollint(*counts) : nullptr;
    return new KORListValKORBaseUnknown_var(faces);
  }
  KORListPtrKORString* GetSupportLabel() const override
  {
    if (!supports)
      return nullptr;
    auto* list = new KORListPtrKORString();
    for (const KORString& support : *supports)
      list->Append(new KORString(support));
    return list;
  }
  KORListPtrKORString* GetLimitsLabels() const override { return nullptr; }
  KORListPtrKORString* GetLimit1Labels() const override { return nullptr; }
  KORListPtrKORString* GetLimit2Labels() const override { return nullptr; }
  KORReportPartition::FlagType GetFlag() override { return KORReportPartition::None; }
  int IsEqual(const KORReportSelect*) const override { return 0; }
  void Dump() const override {}
  void DumpLabel() const override {}

  using KORReportSelect::PutTopoElts;

  bool labels = true;
  std::unique_ptr<KORListValKORString> supports;
  std::unique_ptr<KORRawCollint> counts;
  KORListValKORBaseUnknown_var faces;
  KORListValKORBaseUnknown_var resolved;
  int resolutions = 0;

protected:
  void ExtractConnexComp(KORBrpScope*, KORBrpGraph*) override
  {
    ++resolutions;
    PutTopoElts(new KORListValKORBaseUnknown_var(resolved));
  }
  KORISpecObject_var CreateBrpStartUp(KORIContainer_var&) override { return KORISpecObject_var(); }
};

KORString KORSelectLabel(long iSpecId, const KORListValKORString& iIdentifiers)
{
  std::unique_ptr<KORString> label(KORReportGNAccess::BuildGNLabel(iSpecId, iIdentifiers, "Face"));
  return *label;
}
} // namespace

TEST(KORReportSelectTest, FeaturesTheSupportsComeFrom)
{
  KORGivenSelect select;
  EXPECT_THROW(select.GetNecessarySpec(), KORReportInputError) << "no support label";
  EXPECT_THROW(select.IsImpactedBy(7), KORReportInputError);

  const KORString inner = KORSelectLabel(9, {});
  select.supports = std::make_unique<KORListValKORString>(
    KORListValKORString{KORSelectLabel(7, {inner, KORSelectLabel(12, {inner})}), KORSelectLabel(12, {})});
  const KORRawCollint ids = select.GetNecessarySpec();
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{7, 9, 12})) << "each feature once";
  for (int id : {7, 9, 12})
    EXPECT_EQ(select.IsImpactedBy(id), 1) << id;
  EXPECT_EQ(select.IsImpactedBy(8), 0);

  select.supports = std::make_unique<KORListValKORString>(KORListValKORString{"not a label"});
  EXPECT_THROW(select.GetNecessarySpec(), KORReportInternalError);
  EXPECT_THROW(select.IsImpactedBy(7), KORReportInternalError);
  auto* bare = new KORBrpLocation();
  select.supports = std::make_unique<KORListValKORString>(KORListValKORString{bare->GetString()});
  bare->Erase();
  EXPECT_THROW(select.GetNecessarySpec(), KORReportInternalError) << "no feature id at all";
}

TEST(KORReportSelectTest, ResolvedCellsAreKept)
{
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(3, -1, 2), 1, 1, 2);
  const KORBaseUnknown_var body(box);
  box->Release();
  const KORBaseUnknown_var top(box->GetFaces()[1]);
  const KORBaseUnknown_var side(box->GetFaces()[3]);

  KORGivenSelect select;
  EXPECT_EQ(select.GetConnexity(), KORReportSelect::Unknown);
  EXPECT_EQ(select.GetTopoElts(), nullptr);
  select.resolved = {top, side};
  std::unique_ptr<KORListValKORBaseUnknown_var> first(select.GetBrep(nullptr, nullptr));
  EXPECT_EQ(select.resolutions, 1);
  select.resolved = {side};
  std::unique_ptr<KORListValKORBaseUnknown_var> again(select.GetBrep(nullptr, nullptr));
  EXPECT_EQ(select.resolutions, 1) << "a resolved selection keeps its cells";
  ASSERT_EQ(again->Size(), 2);
  EXPECT_EQ((*again)[1], top);
  EXPECT_NE(again.get(), select.GetTopoElts()) << "a copy, not the held list";
}

TEST(KORReportSelectTest, NodesOfTheFacesInGroups)
{
  KORBRepFactory factory;
  KORBRepBody* box = KORBRepMakers::MakeBox(factory, KORMathPoint(0, 0, 1), 2, 2, 2);
  const KORBaseUnknown_var body(box);
  box->Release();
  std::vector<KORBaseUnknown_var> faces;
  for (KORBRepFace* face : box->GetFaces())
    faces.push_back(KORBaseUnknown_var(face));
  KORBrpGraph* graph = new KORBrpGraph();
  KORBrpScope* scope = graph->CreateScope(2, 4);
  KORBrpObject* a = KORReportGNAccess::CreateNode(graph, scope);
  KORBrpObject* b = KORReportGNAccess::CreateNode(graph, scope);
  KORBrpObject* c = KORReportGNAccess::CreateNode(graph, scope);
  KORReportGNAccess::SetTopoElts(a, {faces[0]});
  KORReportGNAccess::SetTopoElts(b, {faces[0], faces[1]});
  KORReportGNAccess::SetTopoElts(c, {faces[2]});

  KORGivenSelect select;
  select.faces = {faces[0], faces[2], faces[1]};
  KORRawCollint* sizes = nullptr;
  EXPECT_THROW(select.GetRsurNodes(scope, sizes), KORReportInputError) << "no group sizes";
  EXPECT_EQ(sizes, nullptr);

  select.counts = std::make_unique<KORRawCollint>(KORRawCollint{2, 1});
  std::unique_ptr<KORListPtrKORBrpObject> nodes(select.GetRsurNodes(scope, sizes));
  std::unique_ptr<KORRawCollint> owned(sizes);
  ASSERT_TRUE(nodes && sizes);
  EXPECT_EQ(std::vector<int>(sizes->begin(), sizes->end()), (std::vector<int>{3, 1})) << "sizes count nodes";
  EXPECT_EQ(std::vector<KORBrpObject*>(nodes->begin(), nodes->end()), (std::vector<KORBrpObject*>{a, b, c, b}));

  select.counts = std::make_unique<KORRawCollint>(KORRawCollint{2, 2});
  EXPECT_THROW(select.GetRsurNodes(scope, sizes), KORReportInternalError) << "more faces counted than given";
  select.faces = {faces[5]};
  select.counts = std::make_unique<KORRawCollint>(KORRawCollint{1});
  EXPECT_THROW(select.GetRsurNodes(scope, sizes), KORReportInternalError) << "a face without node";
  EXPECT_EQ(sizes, nullptr);
  graph->Release();
}
