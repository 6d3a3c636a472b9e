#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORFaceSceneTestSupport.h"
#include "KORReportGNAccess.h"
#include "KORReportFedge.h"
#include "KORReportFedgePartition.h"
#include "KORReportIRedge.h"
#include "KORReportSelect.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// An edge picked on the scope's body as an intersection edge, stored as its text form.
std::string KORIRedgeStored(KORBRepEdge* iEdge, KORBrpScope* iScope)
{
  KORReportIRedge edge(KORBaseUnknown_var(iEdge), iScope);
  std::unique_ptr<KORString> text(edge.GetExtendedLabel());
  return text->GetText();
}

bool KORIRedgeTouches(const KORBRepEdge* iEdge, const KORBRepEdge* iOther)
{
  for (short side : {short(1), short(-1)})
    for (short otherSide : {short(1), short(-1)})
      if (iEdge->GetBRepVertex(side) == iOther->GetBRepVertex(otherSide))
        return true;
  return false;
}

// Resolution on demand, as a caller holding the selection may run it again.
class KORIRedgeResolvable : public KORReportIRedge
{
public:
  using KORReportIRedge::KORReportIRedge;
  using KORReportIRedge::ExtractConnexComp;
};

std::vector<int> KORIRedgeSenses(KORReportSelect& iSelect)
{
  std::unique_ptr<KORRawCollint> senses(iSelect.GetOrientations(nullptr));
  return senses ? std::vector<int>(senses->begin(), senses->end()) : std::vector<int>();
}
} // namespace

class KORIRedgeFoundAgainTest : public KORFaceScene
{
protected:
  std::vector<unsigned long> Found(const std::string& iStored)
  {
    KORString text(iStored);
    std::unique_ptr<KORReportSelect> edge(KORReportSelect::GetSelect(&text));
    std::unique_ptr<KORListValKORBaseUnknown_var> cells(edge->GetBrep(Scope(), _graph));
    return Tags(cells.get());
  }
  // The rank of a face in the body's shell, which an operation keeps for the face it trims.
  size_t ShellRank(const KORBRepFace* iFace) const
  {
    const auto& faces = _body->GetShell(0)->GetFaces();
    for (size_t i = 0; i < faces.size(); ++i)
      if (faces[i].first == iFace)
        return i;
    return faces.size();
  }
  KORBRepFace* ShellFace(size_t iRank) const { return _body->GetShell(0)->GetFaces().at(iRank).first; }
};

// The fillet trims the two faces of the filleted edge: the edge where one of them meets an end face
// comes back shortened, an edge away from the fillet comes back as itself.
TEST_F(KORIRedgeFoundAgainTest, BoxEdgesAfterAFillet)
{
  NameBox();
  KORBRepEdge* filleted = _body->GetEdges()[0];
  const std::vector<KORBRepFace*> trimmed = FacesAround(filleted);
  ASSERT_EQ(trimmed.size(), 2u);
  KORBRepEdge* toEnd = nullptr;
  KORBRepFace* endFace = nullptr;
  KORBRepEdge* away = nullptr;
  for (KORBRepEdge* edge : _body->GetEdges())
  {
    if (edge == filleted)
      continue;
    const std::vector<KORBRepFace*> faces = FacesAround(edge);
    const bool onTrimmed = faces[0] == trimmed[0] || faces[1] == trimmed[0];
    if (!toEnd && onTrimmed && faces[0] != trimmed[1] && faces[1] != trimmed[1] && KORIRedgeTouches(edge, filleted))
    {
      toEnd = edge;
      endFace = faces[0] == trimmed[0] ? faces[1] : faces[0];
    }
    if (!away && !KORIRedgeTouches(edge, filleted))
      away = edge;
  }
  ASSERT_TRUE(toEnd && away);
  const unsigned long awayTag = away->GetPersistentTag();
  const std::string storedToEnd = KORIRedgeStored(toEnd, Scope());
  const std::string storedAway = KORIRedgeStored(away, Scope());
  const double lengthBefore = toEnd->GetBRepVertex(1)->GetPoint().DistanceTo(toEnd->GetBRepVertex(-1)->GetPoint());
  const size_t trimmedRank = ShellRank(trimmed[0]);
  const size_t endRank = ShellRank(endFace);

  Operate([&](KORTOVJournalList* iJournal) { KORBRepOperations::FilletEdge(_body, filleted, 2., iJournal); });

  KORBRepEdge* shortened = SharedEdge(ShellFace(trimmedRank), ShellFace(endRank));
  ASSERT_TRUE(shortened);
  EXPECT_EQ(Found(storedToEnd), Tags({shortened}));
  const double lengthAfter =
    shortened->GetBRepVertex(1)->GetPoint().DistanceTo(shortened->GetBRepVertex(-1)->GetPoint());
  EXPECT_NEAR(lengthAfter, lengthBefore - 2., 1e-9);
  EXPECT_EQ(Found(storedAway), std::vector<unsigned long>{awayTag});
}

// A circle of a cylinder is one closed chain between the lateral face and a cap: no limits, the
// text closes on a zero count, and its limits are its one vertex at both ends.
TEST_F(KORIRedgeFoundAgainTest, CylinderCircle)
{
  Name([this](KORTOVJournalList* iJournal) {
    return KORBRepMakers::MakeCylinder(_factory, KORMathPoint(1., 2., -3.), 4., 5., iJournal);
  });
  KORBRepEdge* circle = nullptr;
  for (KORBRepEdge* edge : _body->GetEdges())
  {
    const std::vector<KORBRepFace*> faces = FacesAround(edge);
    if (faces.size() == 2 && faces[0] != faces[1])
      circle = edge;
  }
  ASSERT_TRUE(circle);
  ASSERT_TRUE(circle->IsClosed());

  KORReportIRedge picked(KORBaseUnknown_var(circle), Scope());
  ASSERT_TRUE(picked.GetTopoElts());
  EXPECT_EQ(Tags(picked.GetTopoElts()), Tags({circle}));
  EXPECT_EQ(picked.GetFlag(), KORReportPartition::None);
  std::unique_ptr<KORListPtrKORString> limits(picked.GetLimitsLabels());
  EXPECT_TRUE(!limits || limits->Size() == 0);
  std::unique_ptr<KORString> text(picked.GetExtendedLabel());
  const std::string stored = text->GetText();
  ASSERT_GE(stored.size(), 2u);
  EXPECT_EQ(stored.substr(stored.size() - 2), "0.");

  KORRawCollint* cardsOut = nullptr;
  std::unique_ptr<KORListValKORBaseUnknown_var> ends(
    KORReportTopoAccess::GetLimits(Body(), *picked.GetTopoElts(), KORRawCollint(), cardsOut));
  std::unique_ptr<KORRawCollint> cards(cardsOut);
  ASSERT_TRUE(ends && cards);
  ASSERT_EQ(cards->Size(), 2);
  EXPECT_EQ((*cards)[1], 1);
  EXPECT_EQ((*cards)[2], 1);
  const unsigned long vertex = circle->GetBRepVertex(1)->GetPersistentTag();
  EXPECT_EQ(Tags(ends.get()), (std::vector<unsigned long>{vertex, vertex}));

  EXPECT_EQ(Found(stored), Tags({circle}));
  // The face-support edge selection the factory makes from the circle is the same selection.
  KORReportFedge fedge(KORBaseUnknown_var(circle), Scope());
  EXPECT_STREQ(fedge.IsA(), "KORReportIRedge");
  EXPECT_EQ(Tags(fedge.GetTopoElts()), Tags({circle}));
}

// A face-support edge selection needs an edge between exactly two faces: a wire edge borders none.
TEST_F(KORIRedgeFoundAgainTest, FaceSupportEdgeNeedsTwoFaces)
{
  NameBox();
  EXPECT_EQ(KORFaceRaised<KORReportInputError>([&] { KORReportFedge edge(KORBaseUnknown_var(), Scope()); }), 0x20001u);
  EXPECT_EQ(KORFaceRaised<KORReportInputError>(
              [&] { KORReportFedge edge(KORBaseUnknown_var(_body->GetEdges()[0]), nullptr); }),
            0x20001u);
  KORBRepFactory factory;
  KORBRepBody* wire = KORBRepMakers::MakeWire(factory, {KORMathPoint(1., 2., 3.), KORMathPoint(4., -1., 2.)});
  KORBrpGraph* graph = new KORBrpGraph;
  KORBrpScope* scope = graph->CreateScope(KORBaseUnknown_var(wire), 4);
  KORReportGNAccess::SetFeature(scope, KORBaseUnknown_var(wire));
  EXPECT_EQ(KORFaceRaised<KORReportInternalError>(
              [&] { KORReportFedge edge(KORBaseUnknown_var(wire->GetEdges().front()), scope); }),
            0x20001u);
  graph->Release();
  wire->Release();
}

// Every resolution appends its senses: a selection resolved twice holds them twice, its edges once.
TEST_F(KORIRedgeFoundAgainTest, ResolvedTwiceHoldsItsSensesTwice)
{
  NameBox();
  KORBRepEdge* edge = _body->GetEdges()[3];
  KORIRedgeResolvable picked(KORBaseUnknown_var(edge), Scope());
  const std::vector<int> once = KORIRedgeSenses(picked);
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(std::abs(once[0]), 1);
  const KORString text(std::unique_ptr<KORString>(picked.GetExtendedLabel())->GetText());
  KORIRedgeResolvable stored(&text);
  EXPECT_TRUE(KORIRedgeSenses(stored).empty());
  delete stored.GetBrep(Scope(), _graph);
  for (KORIRedgeResolvable* select : {&picked, &stored})
  {
    select->ExtractConnexComp(Scope(), _graph);
    EXPECT_EQ(Tags(select->GetTopoElts()), Tags({edge}));
  }
  EXPECT_EQ(KORIRedgeSenses(picked), std::vector<int>(2, once[0]));
  EXPECT_EQ(KORIRedgeSenses(stored), std::vector<int>(2, once[0]));
}
