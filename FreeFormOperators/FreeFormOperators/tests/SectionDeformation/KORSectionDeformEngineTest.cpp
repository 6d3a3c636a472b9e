#include "KORSectionDeformEngine.h"

#include "KORFrFOpeInputError.h"
#include "KORLaw.h"
#include "KORMathPlane.h"
#include "KORRaisedId.h"
#include "KORSectionTestChain.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

namespace
{
const KORSectionTestFrame EngineFrame;

// An open or closed section of cubic pieces along a zigzag; bend k turns the tangent after inner
// vertex k + 1 (the closing vertex last, when closed) by that angle, 0 leaving the vertex tangent.
// Collapsed pieces have all their poles at their start.
std::vector<std::vector<KORMathPoint>> EngineSection(int iPieces, const std::vector<double>& iBends, bool iClosed = false,
                                                     const std::set<int>& iCollapsed = {})
{
  std::vector<KORMathPoint> vertices{EngineFrame(0., 0.)};
  for (int k = 0; k < iPieces; ++k)
  {
    const double angle = iClosed ? 2. * 3.14159265358979 * (k + 1) / iPieces : 0.;
    const KORMathPoint next = iClosed ? EngineFrame(4. * std::cos(angle) - 4., 3. * std::sin(angle), 0.)
                                      : vertices.back() + 3. * EngineFrame.x + (k % 2 ? -1. : 1.) * EngineFrame.y;
    vertices.push_back(iCollapsed.count(k) ? vertices.back() : next);
  }
  const int vertexCount = iPieces + 1;
  std::vector<KORMathVector> outs(vertexCount), ins(vertexCount);
  for (int v = 0; v < vertexCount; ++v)
  {
    const KORMathVector along = iClosed ? (vertices[(v + 1) % iPieces] - vertices[(v + iPieces - 1) % iPieces])
                                        : 3. * EngineFrame.x + 0.3 * EngineFrame.z;
    KORMathVector d = along;
    d.Normalize();
    const int bendIndex = iClosed ? (v == 0 || v == iPieces ? iPieces - 1 : v - 1) : v - 1;
    const double bend = bendIndex >= 0 && bendIndex < static_cast<int>(iBends.size()) ? iBends[bendIndex] : 0.;
    const KORMathVector side = EngineFrame.z ^ d;
    ins[v] = 0.8 * d;
    outs[v] = 0.8 * (std::cos(bend) * d + std::sin(bend) * side);
  }
  std::vector<std::vector<KORMathPoint>> pieces;
  for (int k = 0; k < iPieces; ++k)
  {
    const KORMathPoint& a = vertices[k];
    const KORMathPoint& b = vertices[k + 1];
    if (iCollapsed.count(k))
      pieces.push_back({a, a, a, a});
    else
      pieces.push_back({a, a + outs[k], b - ins[k + 1], b});
  }
  return pieces;
}

// Key sections at parameters, and the engine that learned from them.
class EngineKeys
{
public:
  EngineKeys(KORGeoFactory* iFactory, const std::vector<double>& iParams,
             const std::vector<std::vector<std::vector<KORMathPoint>>>& iSections, bool iClosed = false,
             KORSectionTestChain* iRecordsFrom = nullptr)
    : _params(iParams)
  {
    for (const auto& poles : iSections)
      _chains.push_back(std::make_unique<KORSectionTestChain>(poles));
    for (auto& chain : _chains)
      _pieces.push_back(chain->Pieces());
    _records = iRecordsFrom ? iRecordsFrom : _chains.front().get();
    _engine = std::make_unique<KORSectionDeformEngine>(iFactory, _records->Records());
    _engine->InitializeSections(static_cast<int>(_params.size()), _params.data(), _chains.front()->PieceCount(),
                                _pieces.data(), iClosed ? 1 : 0);
  }

  KORSectionDeformEngine& Engine() { return *_engine; }
  KORSectionTestChain& Records() { return *_records; }

private:
  std::vector<double> _params;
  std::vector<std::unique_ptr<KORSectionTestChain>> _chains;
  std::vector<KORFrFNurbsMultiForm**> _pieces;
  KORSectionTestChain* _records = nullptr;
  std::unique_ptr<KORSectionDeformEngine> _engine;
};

double EngineJunctionGap(const KORSectionTestChain& iChain, int iPiece, int iNext)
{
  const int last = iChain.PoleCount(iPiece) - 1;
  return KORSectionTestDistanceToLine(iChain.Pole(iPiece, last), iChain.Pole(iPiece, last - 1), iChain.Pole(iNext, 1));
}

void EngineEval(KORSectionDeformEngine& ioEngine, double iW, KORSectionTestChain& ioSection)
{
  ioEngine.EvalSection(iW, KORMathPlane(), ioSection.Pieces(), ioSection.Pieces());
}
} // namespace

// A vertex tangent in every key section is tangent in every evaluated one; a corner in every key
// section is never touched. Closed sections have a law at their closing vertex too.
TEST(KORSectionDeformEngine, KeySectionsDecideWhichBreaksBecomeTangent)
{
  for (bool closed : {false, true})
  {
    SCOPED_TRACE(closed ? "closed" : "open");
    const int n = closed ? 4 : 3;
    const std::vector<double> keyBends = closed ? std::vector<double>{0., 0.5, 0., 0.} : std::vector<double>{0., 0.5};
    KORFrFTestContainer container;
    EngineKeys keys(container.Factory(), {0., 0.4, 1.},
                    {EngineSection(n, keyBends, closed), EngineSection(n, keyBends, closed),
                     EngineSection(n, keyBends, closed)},
                    closed);
    ASSERT_EQ(keys.Engine().GetNumberOfLaws(), closed ? n : n - 1);
    for (int i = 0; i <= 20; ++i)
      for (int b = 0; b < keys.Engine().GetNumberOfLaws(); ++b)
        EXPECT_NEAR(keys.Engine().GetLaw(b)->Eval(i / 20.), keyBends[b] == 0. ? 1. : 0., 1e-12);

    const std::vector<double> bent = closed ? std::vector<double>{0.3, -0.4, 0.25, -0.2} : std::vector<double>{0.3, -0.4};
    const KORSectionTestChain before(EngineSection(n, bent, closed));
    KORSectionTestChain section(EngineSection(n, bent, closed));
    EngineEval(keys.Engine(), 0.7, section);
    for (int b = 0; b < keys.Engine().GetNumberOfLaws(); ++b)
    {
      const int next = (b + 1) % n;
      if (keyBends[b] == 0.)
        EXPECT_LT(EngineJunctionGap(section, b, next), 1e-12) << "break " << b;
      else
        EXPECT_DOUBLE_EQ(EngineJunctionGap(section, b, next), EngineJunctionGap(before, b, next)) << "break " << b;
    }
  }
}

TEST(KORSectionDeformEngine, DecreasingKeyParametersGiveTheSameLaws)
{
  KORFrFTestContainer container;
  const auto tangent = EngineSection(3, {0., 0.5});
  const auto corner = EngineSection(3, {0.6, 0.5});
  EngineKeys rising(container.Factory(), {0.1, 0.35, 0.9}, {tangent, tangent, corner});
  EngineKeys falling(container.Factory(), {0.9, 0.35, 0.1}, {corner, tangent, tangent});
  for (int i = 0; i <= 40; ++i)
  {
    const double w = 0.1 + 0.8 * i / 40.;
    for (int b = 0; b < 2; ++b)
      EXPECT_DOUBLE_EQ(falling.Engine().GetLaw(b)->Eval(w), rising.Engine().GetLaw(b)->Eval(w)) << w;
  }
  EXPECT_NEAR(rising.Engine().GetLaw(0)->Eval(0.1), 1., 1e-12);
  EXPECT_NEAR(rising.Engine().GetLaw(0)->Eval(0.9), 0., 1e-12);
}

// Two straight pieces from a constrained vertex keep their corner even where the key sections are
// straight through it.
TEST(KORSectionDeformEngine, StraightPiecesFromAConstrainedVertexKeepTheirJunction)
{
  const KORMathPoint a = EngineFrame(0., 0.), b = EngineFrame(2., 0.5), c = EngineFrame(5., 1.25);
  const std::vector<std::vector<KORMathPoint>> straight = {{a, b}, {b, c}};
  const KORMathPoint bent = EngineFrame(2., 1.5);
  for (unsigned char constrained : {0, 1})
  {
    SCOPED_TRACE(testing::Message() << "constrained " << int(constrained));
    KORFrFTestContainer container;
    KORSectionTestChain records(straight);
    records.Record(0)._isConstrained = constrained;
    EngineKeys keys(container.Factory(), {0., 1.}, {straight, straight}, false, &records);
    KORSectionTestChain section({{a, bent}, {bent, c}});
    EngineEval(keys.Engine(), 0.5, section);
    if (constrained)
      EXPECT_EQ(section.Pole(0, 1), bent);
    else
      EXPECT_LT(KORSectionTestDistanceToLine(section.Pole(0, 1), a, c), 1e-12);
  }
}

// The first key section has no section before it to repeat where both pieces of a break collapse:
// it takes the value of the first section after it where one of them remains.
TEST(KORSectionDeformEngine, ABreakCollapsedInTheFirstKeySectionTakesTheNextValue)
{
  KORFrFTestContainer container;
  const auto collapsed = EngineSection(4, {0.5, 0.7, 0.5}, false, {1, 2});
  const auto tangent = EngineSection(4, {0.5, 0., 0.5});
  EngineKeys keys(container.Factory(), {0., 0.5, 1.}, {collapsed, tangent, tangent});
  for (int i = 0; i <= 10; ++i)
    EXPECT_NEAR(keys.Engine().GetLaw(1)->Eval(i / 10.), 1., 1e-12);
  // Collapsed in the middle section only, the break repeats the section before.
  const auto corner = EngineSection(4, {0.5, 0.6, 0.5});
  EngineKeys middle(container.Factory(), {0., 0.5, 1.}, {corner, collapsed, tangent});
  EXPECT_NEAR(middle.Engine().GetLaw(1)->Eval(0.5), 0., 1e-12);
}

TEST(KORSectionDeformEngine, OnePieceMovesOnlyForAnExternalPlane)
{
  const auto piece = EngineSection(1, {});
  for (int flags = 0; flags < 4; ++flags)
  {
    SCOPED_TRACE(testing::Message() << "flags " << flags);
    KORFrFTestContainer container;
    KORSectionTestChain records(piece);
    KORMathPlane plane(records.Pole(0, 0), EngineFrame.y + 0.5 * EngineFrame.z);
    records.Record(0)._isConstrained = flags & 1;
    records.Record(0)._hasExternalConstraint = flags & 2 ? 1 : 0;
    records.Record(0)._plane = &plane;
    EngineKeys keys(container.Factory(), {0.}, {piece}, false, &records);
    EXPECT_EQ(keys.Engine().GetNumberOfLaws(), 0);
    KORSectionTestChain section(piece);
    const std::vector<KORMathPoint> kept = section.AllPoles();
    EngineEval(keys.Engine(), 0.5, section);
    if (flags == 3)
      EXPECT_LT(std::fabs(plane.Distance(section.Pole(0, 1))), 1e-12);
    else
      EXPECT_EQ(section.AllPoles(), kept);
  }
}

namespace
{
size_t EngineStreamSize(KORGeoFactory* iFactory)
{
  std::stringstream stream;
  KORSaveTOVContainer(iFactory, stream);
  return stream.str().size();
}
} // namespace

TEST(KORSectionDeformEngine, LawsLeaveTheFactoryWithTheEngine)
{
  KORFrFTestContainer container;
  const auto tangent = EngineSection(3, {0., 0.});
  const size_t empty = EngineStreamSize(container.Factory());
  {
    EngineKeys keys(container.Factory(), {0., 1.}, {tangent, tangent});
    ASSERT_EQ(keys.Engine().GetNumberOfLaws(), 2);
    EXPECT_GT(EngineStreamSize(container.Factory()), empty);
  }
  EXPECT_EQ(EngineStreamSize(container.Factory()), empty);
}

TEST(KORSectionDeformEngine, BadInputRaisesAClearError)
{
  KORFrFTestContainer container;
  KORSectionTestChain records(EngineSection(3, {0., 0.}));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { KORSectionDeformEngine engine(nullptr, records.Records()); }),
            0x20003u);

  KORSectionDeformEngine engine(container.Factory(), records.Records());
  KORSectionTestChain section(EngineSection(3, {0.2, 0.2}));
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { EngineEval(engine, 0.5, section); }), 0x20008u);

  KORSectionTestChain first(EngineSection(3, {0., 0.}));
  auto shorter = EngineSection(3, {0., 0.});
  shorter[2].erase(shorter[2].begin() + 1);
  KORSectionTestChain second(shorter);
  KORFrFNurbsMultiForm** mismatched[2] = {first.Pieces(), second.Pieces()};
  double params[3] = {0., 1., 0.5};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { engine.InitializeSections(2, params, 3, mismatched, 0); }), 0x20008u);
  EXPECT_EQ(engine.GetNumberOfLaws(), 0);

  KORFrFNurbsMultiForm** three[3] = {first.Pieces(), first.Pieces(), first.Pieces()};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { engine.InitializeSections(3, params, 3, three, 0); }), 0x20008u);
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { engine.InitializeSections(2, params, 3, nullptr, 0); }), 0x20003u);
  KORFrFNurbsMultiForm* holes[3] = {first.Pieces()[0], nullptr, first.Pieces()[2]};
  KORFrFNurbsMultiForm** holed[1] = {holes};
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { engine.InitializeSections(1, params, 3, holed, 0); }), 0x20003u);
  EXPECT_EQ(engine.GetNumberOfLaws(), 0);

  // Sections evaluated later must keep the counts of the key sections.
  engine.InitializeSections(2, params, 3, three, 0);
  ASSERT_EQ(engine.GetNumberOfLaws(), 2);
  const std::vector<KORMathPoint> kept = second.AllPoles();
  EXPECT_EQ(KORRaisedId<KORFrFOpeInputError>([&] { EngineEval(engine, 0.5, second); }), 0x20008u);
  EXPECT_EQ(second.AllPoles(), kept);
}
