#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBrpGraph.h"
#include "KORBrpScope.h"
#include "KORBrpStream.h"
#include "KORINamingContext.h"
#include "KORISpecObject.h"
#include "KORImplementationKORVA.h"
#include "KORM2NuvEngineOlv.h"
#include "KORM2NuvTransfer.h"
#include "KORMfLabelBuilders.h"
#include "KORBRepVertex.h"
#include "KORCSGTrace.h"
#include "KORChildProcess.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIMfScopeAccess.h"
#include "KORIPrtContainer.h"
#include "KORPasteOlvBrep.h"
#include "KORPasteOlvCurve.h"
#include "KORPasteOlvFace.h"
#include "KORPasteOlvSKI.h"
#include "KORPasteOlvSurface.h"
#include "KORPasteTestSupport.h"
#include "KORReportRsur.h"
#include "KORString.h"
#include "KORTOVJournalInfo.h"
#include "KORTOVJournalItem.h"
#include "KORTOVJournalList.h"

#include <map>
#include <memory>
#include <numbers>
#include <set>

namespace
{
using PasteEngineXyz = KOROlvModelBuilder::Xyz;

// The number each cell is created with in a converter's journal.
std::map<const KORGeometry*, long> PasteNumbers(KORTOVJournalList& iJournal)
{
  std::map<const KORGeometry*, long> numbers;
  for (KORTOVJournal* entry = iJournal.Next(nullptr); entry; entry = iJournal.Next(entry))
  {
    KORTOVJournalItem* item = entry->CastToReportItem();
    EXPECT_TRUE(item && item->GetType() == KORTOVJournal::Creation && item->GetConstructedObject());
    if (item && item->GetConstructedObject())
      numbers[item->GetConstructedObject()] = item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : -1;
  }
  return numbers;
}

template <class Converter>
struct PasteJournalRun
{
  PasteJournalRun(int iModel, int iElement, KORBRepFactory& ioTags)
    : engine(iModel, nullptr, 1e-6, nullptr, &ioTags),
      converter(new Converter(KOROlvModel::Instance().GetBoundObject(iElement)))
  {
    engine.Transfer({iElement});
    body = KORBody_var(static_cast<KORBaseUnknown*>(engine.GetBody(0)));
  }
  ~PasteJournalRun() { converter->Release(); }
  std::unique_ptr<KORTOVJournalList> Journal(int iFailed)
  {
    KORTOVJournalList* journal = nullptr;
    EXPECT_EQ(converter->GenerateJournal(&engine, nullptr, iFailed, body, &journal), 1);
    return std::unique_ptr<KORTOVJournalList>(journal);
  }
  KORM2NuvEngineOlv engine;
  Converter* converter;
  KORBody_var body;
};
} // namespace

class KORPasteOlvEngineKindsTest : public KORPasteFixture
{
protected:
  // Corner (i, j, k), i + 2 j + 4 k, of a 2 x 3 x 4 box at (1, -2, 5).
  static PasteEngineXyz Corner(int iIndex)
  {
    return {1.0 + 2 * (iIndex & 1), -2.0 + 3 * ((iIndex >> 1) & 1), 5.0 + 4 * (iIndex >> 2)};
  }
  // The box as a legacy B-rep of six faces, its last one (corners 1, 3, 7, 5) on a sphere, which the
  // engine does not transfer, when asked; its edges by their corners.
  int Box(bool iFailLast, const char* iIdentifier)
  {
    std::vector<int> faces;
    for (int f = 0; f < 6; ++f)
    {
      std::vector<int> loop;
      std::vector<PasteEngineXyz> points;
      for (int c = 0; c < 4; ++c)
      {
        loop.push_back(Edge(kQuads[f][c], kQuads[f][(c + 1) % 4]));
        points.push_back(Corner(kQuads[f][c]));
      }
      const int support = iFailLast && f == 5 ? _model.Add(5, 1, {}) : PlaneThrough(points);
      faces.push_back(_model.Face(support, {loop}));
    }
    const int brep = _model.Holder(7, 1, faces);
    _model.Element(brep).identifier = iIdentifier;
    return brep;
  }
  int Edge(int iFirst, int iSecond)
  {
    const std::pair<int, int> key{std::min(iFirst, iSecond), std::max(iFirst, iSecond)};
    if (!_edges.count(key))
      _edges[key] = Segment(Corner(key.first), Corner(key.second));
    return _edges[key];
  }
  static bool AroundLastFace(int iCorner) { return std::count(std::begin(kQuads[5]), std::end(kQuads[5]), iCorner); }

  static constexpr int kQuads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  KORBRepFactory _tags;
  std::map<std::pair<int, int>, int> _edges;
};

// A face of three border edges: its face numbered 1, its edges 2, 3 and 4 in their order; the journal
// is made only from exactly one of an engine and a transfer.
TEST_F(KORPasteOlvEngineKindsTest, FaceJournalNumbersTheFaceThenItsBorderEdges)
{
  std::vector<int> edges;
  const int face = Polygon({{3, -1, 2}, {5, 0, 4}, {2, 2, 3}}, &edges);
  PasteJournalRun<KORPasteOlvFace> run(_model.Model(), face, _tags);
  ASSERT_TRUE(run.body);
  const std::map<const KORGeometry*, long> numbers = PasteNumbers(*run.Journal(0));
  KORListPtrKORCell cells;
  ASSERT_EQ(run.engine.GetResult(face, cells), 1);
  EXPECT_EQ(numbers.at(cells[1]), 1);
  for (size_t k = 0; k < edges.size(); ++k)
  {
    KORListPtrKORCell made;
    ASSERT_EQ(run.engine.GetResult(edges[k], made), 1);
    EXPECT_EQ(numbers.at(made[1]), static_cast<long>(k) + 2) << "edge " << k;
  }
  EXPECT_EQ(numbers.size(), 4u);

  KORTOVJournalList* journal = nullptr;
  KORM2NuvTransfer transfer(_model.Model(), nullptr, 1);
  EXPECT_EQ(run.converter->GenerateJournal(&run.engine, &transfer, 0, run.body, &journal), 0);
  EXPECT_EQ(run.converter->GenerateJournal(nullptr, nullptr, 0, run.body, &journal), 0);
  EXPECT_EQ(journal, nullptr);
}

// Two faces pasted into one part, named in its graph from their journals, are each found again by
// their stored labels in the graph written and read back.
TEST_F(KORPasteOlvEngineKindsTest, PastedFacesAreFoundAgainByNameAfterTheGraphIsReadBack)
{
  const int faces[2] = {Polygon({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}),
                        Polygon({{10, 1, 5}, {12, 1, 6}, {11, 4, 7}})};
  std::vector<std::pair<long, std::string>> stored;
  std::vector<const KORBRepFace*> pasted;
  for (int face : faces)
  {
    const KORListValKORBaseUnknown_var result = Convert(face, "KORVA_RESULT");
    ASSERT_EQ(result.Size(), 1);
    const KORBRepBody* body = BodyOf(result[1]);
    ASSERT_TRUE(body);
    ASSERT_EQ(body->GetFaces().size(), 1u);
    const long id = KORMfGetDiezele(KORISpecObject_var(result[1]));
    KORBrpScope* scope = KORMfFindBrpGraph(_part)->FindScope(id);
    ASSERT_TRUE(scope);
    KORReportRsur picked(KORBaseUnknown_var(body->GetFaces()[0]), scope);
    std::unique_ptr<KORString> label(picked.GetExtendedLabel());
    stored.emplace_back(id, label->GetText());
    pasted.push_back(body->GetFaces()[0]);
  }

  const KORINamingContext_var context(static_cast<KORBaseUnknown*>(_part));
  KORBrpStream stream;
  KORMfFindBrpGraph(_part)->Stream(stream);
  auto* read = new KORBrpGraph(context, context);
  stream.ResetPosition();
  read->UnStream(stream);
  for (size_t i = 0; i < stored.size(); ++i)
  {
    KORString text(stored[i].second);
    std::unique_ptr<KORReportSelect> select(KORReportSelect::GetSelect(&text));
    ASSERT_TRUE(select);
    std::unique_ptr<KORListValKORBaseUnknown_var> found(select->GetBrep(read->FindScope(stored[i].first), read));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->Size(), 1) << "face " << i;
    EXPECT_EQ(KORBRepBody::FaceFrom((*found)[1]), pasted[i]) << "face " << i;
  }
  read->Release();
}

// A skin whose last face is number 7 numbers its border edges from 8, in their order, and leaves its
// inner edges out.
TEST_F(KORPasteOlvEngineKindsTest, SkinNumbersItsBorderEdgesOnFromItsLastFace)
{
  // A strip of seven squares along x in the plane z = 2, each sharing its left side with the one before.
  std::vector<int> squares, sides;
  const int plane = _model.Plane({0, 0, 2}, {1, 0, 0}, {0, 1, 0});
  int left = Segment({0, 1, 2}, {0, 0, 2});
  for (int i = 0; i < 7; ++i)
  {
    const double x = i;
    const int bottom = Segment({x, 0, 2}, {x + 1, 0, 2});
    const int right = Segment({x + 1, 0, 2}, {x + 1, 1, 2});
    const int top = Segment({x + 1, 1, 2}, {x, 1, 2});
    squares.push_back(_model.Face(plane, {{bottom, right, top, left}}));
    left = right;
  }
  const int skin = _model.Holder(13, 1, squares);
  // A skin's faces are also its parents, from which its free border is found.
  _model.Element(skin).parents = squares;
  PasteJournalRun<KORPasteOlvSKI> run(_model.Model(), skin, _tags);
  ASSERT_TRUE(run.body);
  const std::map<const KORGeometry*, long> numbers = PasteNumbers(*run.Journal(0));
  for (int i = 0; i < 7; ++i)
  {
    KORListPtrKORCell cells;
    ASSERT_EQ(run.engine.GetResult(squares[static_cast<size_t>(i)], cells), 1);
    EXPECT_EQ(numbers.at(cells[1]), i + 1);
  }
  // 16 border edges numbered 8 to 23; the 6 inner edges carry no number.
  std::set<long> edgeNumbers;
  int unnumbered = 0;
  for (const KORBRepEdge* edge : KORBRepBody::From(run.body)->GetEdges())
  {
    const auto found = numbers.find(edge);
    if (found == numbers.end())
      ++unnumbered;
    else
      edgeNumbers.insert(found->second);
  }
  EXPECT_EQ(unnumbered, 6);
  ASSERT_EQ(edgeNumbers.size(), 16u);
  EXPECT_EQ(*edgeNumbers.begin(), 8);
  EXPECT_EQ(*edgeNumbers.rbegin(), 23);
}

// A box B-rep converts into a solid-geometry feature whose journal names its six faces; with one face
// on a surface the engine cannot transfer it becomes a surface datum named "..._partial", and the four
// edges around the hole are named 7 to 10.
TEST_F(KORPasteOlvEngineKindsTest, BRepWithAFailedFaceIsPartialAndNamesItsHoleBorders)
{

  const KORListValKORBaseUnknown_var solid = Convert(Box(false, "WHOLE"), "KORVA_RESULT");
  ASSERT_EQ(solid.Size(), 1);
  EXPECT_EQ(std::string(KORISpecObject_var(solid[1])->GetType().ConvertToChar()), "SolidGeom");

  const int holed = Box(true, "HOLED");
  PasteJournalRun<KORPasteOlvBrep> run(_model.Model(), holed, _tags);
  ASSERT_TRUE(run.body);
  const std::map<const KORGeometry*, long> numbers = PasteNumbers(*run.Journal(1));
  std::set<long> holeNumbers;
  for (const auto& [key, legacy] : _edges)
  {
    KORListPtrKORCell made;
    ASSERT_EQ(run.engine.GetResult(legacy, made), 1);
    const bool aroundHole = AroundLastFace(key.first) && AroundLastFace(key.second);
    EXPECT_EQ(numbers.count(made[1]), aroundHole ? 1u : 0u);
    if (aroundHole)
      holeNumbers.insert(numbers.at(made[1]));
  }
  EXPECT_EQ(holeNumbers, (std::set<long>{7, 8, 9, 10}));

  const KORListValKORBaseUnknown_var partial = Convert(holed, "KORVA_RESULT");
  ASSERT_EQ(partial.Size(), 1);
  const KORISpecObject_var datum(partial[1]);
  EXPECT_EQ(std::string(datum->GetType().ConvertToChar()), "Datum");
  EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(datum, 1), static_cast<long>(KORQEFDatumKind::Surface));
  EXPECT_NE(std::string(datum->GetName().ConvertToChar()).find("HOLED_partial"), std::string::npos)
    << datum->GetName().ConvertToChar();
  const std::vector<KORSpaceReport::Line>& lines = GetStaticSpaceReport()->GetLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].level, 2);
  EXPECT_EQ(lines[1].level, 4);
}

// A circular arc becomes a curve datum holding a wire whose start and end vertices are named 1 and 2;
// a curve that is no modeler curve (broken in two) is reported not pasted, and the part's main tool
// answers.
TEST_F(KORPasteOlvEngineKindsTest, CurveBecomesACurveDatumOrIsReportedNotPasted)
{
  // Radius 2 about (1, 2, 3) in the plane of (0.6, 0.8, 0) and (0, 0, 1), a quarter turn.
  const int arc =
    _model.Conic(20, {1, 2, 3}, {0.6, 0.8, 0}, {0, 0, 1}, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, std::numbers::pi / 2);
  const PasteEngineXyz start{2.2, 3.6, 3}, end{1, 2, 5};
  PasteJournalRun<KORPasteOlvCurve> run(_model.Model(), arc, _tags);
  ASSERT_TRUE(run.body);
  const std::map<const KORGeometry*, long> numbers = PasteNumbers(*run.Journal(0));
  ASSERT_EQ(numbers.size(), 2u);
  for (const auto& [cell, number] : numbers)
  {
    const KORBRepVertex* vertex = KORBRepBody::VertexFrom(cell);
    ASSERT_TRUE(vertex);
    EXPECT_TRUE(Near(vertex->GetPoint(), number == 1 ? start : end, 1e-12)) << number;
  }

  const KORListValKORBaseUnknown_var pasted = Convert(arc, "KORVA_RESULT");
  ASSERT_EQ(pasted.Size(), 1);
  EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(KORISpecObject_var(pasted[1]), 1),
            static_cast<long>(KORQEFDatumKind::Curve));
  const KORBRepBody* wire = BodyOf(pasted[1]);
  ASSERT_TRUE(wire);
  EXPECT_EQ(wire->GetEdges().size(), 1u);

  // A cubic NURBS curve broken at a knot of multiplicity 4 into two pieces that do not meet: no curve.
  const int broken = _model.NurbsCurve(3, {0, 0.4, 1}, {4, 4, 4},
                                       {{0, 0, 0}, {1, 2, 0}, {2, 2, 1}, {3, 0, 0}, {3, 1, 0}, {4, -2, 0}, {5, -1, -1},
                                        {6, 1, 0}});
  const KORListValKORBaseUnknown_var refused = Convert(broken, "KORVA_RESULT");
  ASSERT_EQ(refused.Size(), 1);
  const KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(_part));
  EXPECT_EQ(refused[1].GetPointer(), container->GetMainTool());
  EXPECT_EQ(KORIMfSynchroFailureReportMng_var(static_cast<KORBaseUnknown*>(_part))->GetMessageCount(), 1);
}

// A cylinder bounded by its angles and axis becomes a surface datum of one face named 1, its border
// edges named on from 2: four around a quarter turn, the two circles of a whole turn (its seam bounds
// the face on both sides); its vertices lie on the cylinder. Other surfaces are not transferred.
TEST_F(KORPasteOlvEngineKindsTest, CylinderSurfaceNamesItsFaceThenItsBorder)
{
  // Axis from (1, -2, 3) along (2, 1, -2) (length 6), radius 1.5, reference direction (1, 0, 1).
  const KORMathPoint bottom(1, -2, 3);
  const KORMathVector axis(2.0 / 3, 1.0 / 3, -2.0 / 3);
  struct Case
  {
    std::vector<double> angles;
    size_t borderEdges;
  };
  const Case cases[] = {{{0.3, 0.3 + std::numbers::pi / 2}, 4u}, {{}, 2u}};
  for (const Case& c : cases)
  {
    KOROlvElement cylinder;
    cylinder.type = 5;
    cylinder.subtype = 1;
    cylinder.blocks[51] = {7, 1, -2, 3, 5, 0, -1, 1.5, 1.5, 1, 0, 1};
    if (!c.angles.empty())
      cylinder.blocks[52] = c.angles;
    const int surface = _model.Add(std::move(cylinder));
    PasteJournalRun<KORPasteOlvSurface> run(_model.Model(), surface, _tags);
    ASSERT_TRUE(run.body);
    const KORBRepBody* body = KORBRepBody::From(run.body);
    ASSERT_EQ(body->GetFaces().size(), 1u);
    const std::map<const KORGeometry*, long> numbers = PasteNumbers(*run.Journal(0));
    EXPECT_EQ(numbers.at(body->GetFaces()[0]), 1);
    std::set<long> border;
    for (const auto& [cell, number] : numbers)
      if (cell != body->GetFaces()[0])
        border.insert(number);
    ASSERT_EQ(border.size(), c.borderEdges);
    EXPECT_EQ(*border.begin(), 2);
    EXPECT_EQ(*border.rbegin(), static_cast<long>(c.borderEdges) + 1);
    for (const KORBRepVertex* vertex : body->GetVertices())
    {
      const KORMathVector offset = vertex->GetPoint() - bottom;
      EXPECT_NEAR((offset - (offset * axis) * axis).Norm(), 1.5, 1e-12);
    }
  }
  const KORListValKORBaseUnknown_var sphere = Convert(_model.Add(5, 1, {}), "KORVA_RESULT");
  ASSERT_EQ(sphere.Size(), 1);
  EXPECT_EQ(sphere[1].GetPointer(), KORIPrtContainer_var(static_cast<KORBaseUnknown*>(_part))->GetMainTool());
}

// With CSGDEBUG, a B-rep pasted in part also shows the borders of its holes: a curve datum "Hole
// boundaries of <identifier>" holding one wire per edge around the face that failed.
TEST_F(KORPasteOlvEngineKindsTest, HoleBoundariesShownWhenDebugging)
{
  const KORTestEnvironment debug{{"CSGDEBUG", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([this] {
    ASSERT_EQ(CSGDebugOn, 1);
    ASSERT_EQ(Convert(Box(true, "HOLED"), "KORVA_RESULT").Size(), 1);
    KORListValKORBaseUnknown_var members;
    _part->ListMembersHere(nullptr, members);
    std::vector<KORBaseUnknown_var> shown;
    for (const KORBaseUnknown_var& member : members)
    {
      const KORISpecObject_var feature(member);
      if (feature && std::string(feature->GetName().ConvertToChar()).find("Hole boundaries of HOLED") !=
                       std::string::npos)
        shown.push_back(member);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(KORISpecObject_var(shown[0]), 1),
              static_cast<long>(KORQEFDatumKind::Curve));
    KORListValKORBaseUnknown_var wires;
    KORIMfScopeAccess_var(shown[0])->GetResult(wires);
    ASSERT_EQ(wires.Size(), 4);
    for (const KORBaseUnknown_var& wire : wires)
    {
      const KORBRepBody* body = KORBRepBody::From(wire);
      ASSERT_TRUE(body && body->GetEdges().size() == 1u && body->GetVertices().size() == 2u);
      for (const KORBRepVertex* vertex : body->GetVertices())
      {
        int corner = 0;
        while (corner < 8 && !Near(vertex->GetPoint(), Corner(corner)))
          ++corner;
        EXPECT_TRUE(corner < 8 && AroundLastFace(corner));
      }
    }
  });
}
