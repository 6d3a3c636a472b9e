#include "KORBrpFeatureServices.h"
#include "KORBrpHashTable.h"
#include "KORBrpObject.h"
#include "KORFaceSceneTestSupport.h"
#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORSpecAttrKind.h"

#include <set>

namespace
{
KORISpecAttrKey_var KORImpactKey(KORFeature* iFeature, const char* iName)
{
  KORISpecAttrKey* key = iFeature->GetAttrKey(iName);
  KORISpecAttrKey_var held(key);
  if (key)
    key->Release();
  return held;
}

KORFeature* KORImpactLabel(KORFeatureDocument& ioDocument, KORFeature* iCreating)
{
  KORFeature* label = ioDocument.CreateFeature("BrpLocation", "");
  label->AddAttribute("_Creating_Spec", tk_specobject, 0);
  label->AddAttribute("_Idents", tk_component, 1);
  label->SetSpecObject(KORImpactKey(label, "_Creating_Spec"), iCreating, 0);
  return label;
}

void KORImpactIdent(KORFeature* ioLabel, KORFeature* iIdent)
{
  const KORISpecAttrKey_var key = KORImpactKey(ioLabel, "_Idents");
  ioLabel->SetSpecObject(key, iIdent, ioLabel->GetListSize(key) + 1);
}

std::multiset<long> KORImpactIds(KORListPtrKORBaseUnknown& ioResult)
{
  std::multiset<long> ids;
  for (KORBaseUnknown* object : ioResult)
  {
    KORISpecObject_var feature(object);
    ids.insert(static_cast<KORFeature*>(static_cast<KORISpecObject*>(feature))->GetId());
    object->Release();
  }
  ioResult.RemoveAll();
  return ids;
}
} // namespace

// A face feature on label features that refer to each other: every feature the labels come from,
// once, and nothing the second time with the same visited table.
TEST(KORBrpFeatureServices, ImpactAnalysisWalksACycleOnce)
{
  auto* document = new KORFeatureDocument;
  KORFeature* pad = document->CreateFeature("Pad", "Pad");
  KORFeature* pocket = document->CreateFeature("Pocket", "Pocket");
  KORFeature* first = KORImpactLabel(*document, pad);
  KORFeature* second = KORImpactLabel(*document, pocket);
  KORImpactIdent(first, second);
  KORImpactIdent(second, first);
  KORImpactIdent(second, second);
  KORFeature* face = document->CreateFeature("BrpRsur", "");
  face->AddAttribute("_Support", tk_specobject, 0);
  face->AddAttribute("_Limits", tk_specobject, 1);
  face->SetSpecObject(KORImpactKey(face, "_Support"), first, 0);
  face->SetSpecObject(KORImpactKey(face, "_Limits"), second, 1);
  KORISpecAttrAccess_var access(static_cast<KORISpecObject*>(face));

  KORBrpHashTable visited;
  KORListPtrKORBaseUnknown result;
  KORBrpAnalyseImpact(access, result, &visited);
  EXPECT_EQ(KORImpactIds(result), (std::multiset<long>{pad->GetId(), pocket->GetId()}));
  KORBrpAnalyseImpact(access, result, &visited);
  EXPECT_EQ(result.Size(), 0);

  // From a label feature itself, without a table; a feature that refers only to ordinary features adds
  // nothing.
  KORISpecAttrAccess_var label(static_cast<KORISpecObject*>(first));
  KORBrpAnalyseImpact(label, result, nullptr);
  EXPECT_EQ(KORImpactIds(result), (std::multiset<long>{pad->GetId(), pocket->GetId()}));
  KORFeature* plain = document->CreateFeature("Fillet", "");
  plain->AddAttribute("_Support", tk_specobject, 0);
  plain->SetSpecObject(KORImpactKey(plain, "_Support"), pad, 0);
  KORBrpAnalyseImpact(KORISpecAttrAccess_var(static_cast<KORISpecObject*>(plain)), result, nullptr);
  EXPECT_EQ(result.Size(), 0);
  KORBrpAnalyseImpact(nullptr, result, &visited);
  EXPECT_EQ(result.Size(), 0);
  // The labels hold each other: let go of the cycle so the document can free them.
  first->RemoveAll(KORImpactKey(first, "_Idents"));
  second->RemoveAll(KORImpactKey(second, "_Idents"));
  document->Release();
}

class KORBrpTraceTest : public KORFaceScene
{
};

// The box's scope keeps every node it created, each once; after a fillet the nodes of the fillet's
// scope that come from them.
TEST_F(KORBrpTraceTest, TracesFollowTheKeptNodes)
{
  NameBox();
  KORBrpScope* box = Scope();
  KORListPtrKORBrpObject here;
  KORBrpTraceHere(box, here);
  EXPECT_EQ(here.Size(), box->GetCreatedNodes().Size());
  std::set<KORBrpObject*> distinct(here.begin(), here.end());
  EXPECT_EQ(distinct.size(), static_cast<size_t>(here.Size()));
  KORListPtrKORBrpObject same;
  KORBrpTraceInScope(box, box, same);
  EXPECT_EQ(std::vector<KORBrpObject*>(same.begin(), same.end()), std::vector<KORBrpObject*>(here.begin(), here.end()));

  KORBRepEdge* edge = _body->GetEdges()[0];
  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::FilletEdge(_body, edge, 2., iJournal); });
  KORBrpScope* fillet = Scope();
  KORListPtrKORBrpObject traced;
  KORBrpTraceInScope(box, fillet, traced);
  EXPECT_GT(traced.Size(), 0);
  std::set<KORBrpObject*> inFillet;
  for (int i = 1; i <= fillet->GetNbNodes(); ++i)
    inFillet.insert(fillet->GetNode(i));
  for (KORBrpObject* node : traced)
  {
    EXPECT_TRUE(inFillet.count(node));
    bool descends = false;
    for (KORBrpObject* kept : here)
      descends = descends || node->IsDescendantOf(kept);
    EXPECT_TRUE(descends);
  }
  KORListPtrKORBrpObject fromNode;
  KORBrpTraceInScope(here[1], box, fromNode);
  EXPECT_GE(fromNode.Size(), 1);
  EXPECT_EQ(fromNode[1], here[1]);
  KORListPtrKORBrpObject nothing;
  KORBrpTraceHere(nullptr, nothing);
  KORBrpTraceInScope(box, nullptr, nothing);
  KORBrpTraceInScope(static_cast<KORBrpObject*>(nullptr), box, nothing);
  EXPECT_EQ(nothing.Size(), 0);
}
