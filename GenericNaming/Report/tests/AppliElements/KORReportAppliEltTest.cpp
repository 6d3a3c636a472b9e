#include "KORLevel1ReportAtom.h"
#include "KORReportGNAccess.h"
#include "KORReportLevels.h"
#include "KORReportNamingStructure.h"
#include "KORReportTestSupport.h"
#include "KORString.h"

#include <memory>
#include <sstream>

namespace
{
using KORReportAppliEltTest = KORReportBoxTest;

} // namespace

// A body without history: one node per face, edge and vertex, informed by its rank.
TEST_F(KORReportAppliEltTest, LeaveScopeOfABoxNumbersItsTwentySixCells)
{
  MakeBox(nullptr);
  KORReportAppliElt element(4L, Body(), 1);
  KORBrpScope* scope = element.CreateScope(_graph);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(scope->GetAssociatedFeature(), 4);
  element.CreateNodes(_graph);
  std::unique_ptr<KORListValKORBaseUnknown_var> cells(element.GetSubElts());
  ASSERT_EQ(cells->Size(), 26);
  ASSERT_EQ(scope->GetNbNodes(), 26);
  for (int i = 1; i <= 26; ++i)
  {
    KORBrpObject* node = scope->GetNode(i);
    EXPECT_EQ(KORReportInfoText(node), std::to_string(i));
    ASSERT_EQ(node->GetNbAssociatedObjects(), 1);
    KORListPtrKORBrpObject found;
    EXPECT_EQ(scope->FindNodesAssociatedToObject((*cells)[i], found), 1);
    EXPECT_EQ(found[1], node);
  }
  KORReportLevelScope check(ReportCheck, 2);
  EXPECT_NO_THROW(element.Check(_graph));
}

// By id the scope is made from the id and found by it, then by the geometry; an explicit scope is
// answered as it is and none is made.
TEST_F(KORReportAppliEltTest, ScopesFoundAndMade)
{
  MakeBox(nullptr);
  KORReportAppliElt byId(9L, Body(), 1);
  EXPECT_EQ(byId.GetScope(_graph), nullptr);
  KORBrpScope* scope = byId.CreateScope(_graph);
  ASSERT_NE(scope, nullptr);
  EXPECT_EQ(byId.GetScope(_graph), scope);
  KORReportAppliElt otherId(10L, Body(), 1);
  EXPECT_EQ(otherId.GetScope(_graph), scope);
  KORReportAppliElt noGeometry(11L, KORBaseUnknown_var(), 1);
  EXPECT_EQ(noGeometry.CreateScope(_graph), nullptr);

  KORReportAppliElt explicitScope(scope, 1);
  EXPECT_EQ(explicitScope.GetScope(_graph), scope);
  EXPECT_EQ(explicitScope.CreateScope(_graph), nullptr);
  std::unique_ptr<KORReportAppliElt> copy(byId.Copy());
  EXPECT_EQ(copy->GetScope(_graph), scope);
  EXPECT_EQ(copy->GetLevel(), 1);

  EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { byId.GetScope(nullptr); }), 0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { byId.CreateScope(nullptr); }), 0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { byId.CreateNodes(nullptr); }), 0x20001u);
  EXPECT_EQ(_graph->GetNbScopes(), 1);
}

TEST_F(KORReportAppliEltTest, NamingStructureNamesOnlyItsObjects)
{
  MakeBox(nullptr);
  const auto& faces = _body->GetFaces();
  KORReportNamingStructure names(5L, Body(), 1);
  names.SetAssociatedObject("Top", faces[0]);
  names.SetAssociatedObject("Side", faces[1]);
  names.SetAssociatedObject("Top", faces[2]);
  EXPECT_EQ(KORReportRaised<KORReportInputError>([&] { names.SetAssociatedObject("New", faces[1]); }), 0x20001u);

  const KORListValKORBaseUnknown_var tops = names.GetAssociatedObjects("Top");
  ASSERT_EQ(tops.Size(), 2);
  EXPECT_EQ(tops[1].GetPointer(), faces[0]);
  EXPECT_EQ(tops[2].GetPointer(), faces[2]);
  EXPECT_EQ(names.GetAssociatedObjects("None").Size(), 0);
  EXPECT_EQ(names.GetKeyWord(KORBaseUnknown_var(faces[1])), KORUnicodeString("Side"));
  EXPECT_EQ(names.GetKeyWord(KORBaseUnknown_var(faces[3])), KORUnicodeString());

  std::unique_ptr<KORReportAppliElt> copy(names.Copy());
  for (const KORReportAppliElt* element : {static_cast<const KORReportAppliElt*>(&names), static_cast<const KORReportAppliElt*>(copy.get())})
  {
    EXPECT_EQ(element->ExternalNamingPriority(), 1);
    std::unique_ptr<KORString> side(element->GetExternalName(faces[1]));
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetText(), "Side");
    EXPECT_EQ(element->GetExternalName(faces[3]), nullptr);
  }
  KORReportAppliElt plain(5L, Body(), 1);
  EXPECT_EQ(plain.ExternalNamingPriority(), 0);
  EXPECT_EQ(plain.GetExternalName(faces[1]), nullptr);
}

TEST_F(KORReportAppliEltTest, AtomsOfOneLevel)
{
  MakeBox(nullptr);
  const auto& faces = _body->GetFaces();
  KORListValKORBaseUnknown_var empty;
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] { KORTopReportAtom::CreateTopReportAtom(Body(), &empty); }),
            0x20001u);
  EXPECT_EQ(KORReportRaised<KORReportInternalError>([&] {
              KORTopReportAtom::CreateTopReportAtom(Body(), static_cast<KORListValKORBaseUnknown_var*>(nullptr));
            }),
            0x20001u);
  std::unique_ptr<KORTopReportAtom> atom(KORTopReportAtom::CreateTopReportAtom(Body(), KORBaseUnknown_var(faces[0])));
  KORListValKORBaseUnknown_var more{faces[1], faces[0], faces[1]};
  atom->AddTopos(Body(), &more);
  ASSERT_EQ(atom->GetTopoNbr(), 2);
  EXPECT_EQ((*atom->GetTopoElts())[2].GetPointer(), faces[1]);

  KORBrpScope* scope = _graph->CreateScope(3L, 0);
  KORBrpObject* first = atom->GetNode(_graph, scope);
  KORBrpObject* second = atom->GetNode(_graph, scope);
  EXPECT_NE(first, second);
  EXPECT_EQ(scope->GetNbNodes(), 2);
  EXPECT_EQ(first->GetNbAssociatedObjects(), 2);
}

// The new check finds the face a scope misses and says which; the old check each cell without node.
TEST_F(KORReportAppliEltTest, CheckFindsAMissingFace)
{
  MakeBox(nullptr);
  KORReportAppliElt element(6L, Body(), 1);
  KORBrpScope* scope = element.CreateScope(_graph);
  element.CreateNodes(_graph);
  KORListPtrKORBrpObject faceNodes;
  ASSERT_EQ(scope->FindNodesAssociatedToObject(KORBaseUnknown_var(_body->GetFaces()[0]), faceNodes), 1);
  const unsigned long missingTag = _body->GetFaces()[0]->GetPersistentTag();
  scope->RemoveFromScope(faceNodes[1]);
  for (const int level : {1, 2})
  {
    KORReportLevelScope check(ReportCheck, level);
    testing::internal::CaptureStdout();
    const unsigned int raised = KORReportRaised<KORReportGNGraphError>([&] { element.Check(_graph); });
    const std::string text = testing::internal::GetCapturedStdout();
    EXPECT_EQ(raised, 0x20001u) << level;
    if (level == 2)
    {
      EXPECT_NE(text.find("Topo pas sur le Body : 25 objects dans le scope pour 26 sur le Body"), std::string::npos)
          << text;
      EXPECT_NE(text.find("Topo en cause : " + std::to_string(missingTag)), std::string::npos) << text;
    }
    else
      EXPECT_NE(text.find("Topo sans noeud GN associe : " + std::to_string(missingTag)), std::string::npos) << text;
  }
  KORReportLevelScope off(ReportCheck, 0);
  EXPECT_NO_THROW(element.Check(_graph));
}
