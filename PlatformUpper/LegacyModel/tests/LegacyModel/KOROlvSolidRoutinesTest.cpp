#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"
#include "KOROlvSolidBlocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace
{
using SolidXyz = KOROlvModelBuilder::Xyz;
constexpr double kSolidNaN = std::numeric_limits<double>::quiet_NaN();

SolidXyz SolidMap(const KOROlvModelBuilder::Transformation& t, const SolidXyz& x, bool iPoint = true)
{
  SolidXyz y{iPoint ? t[9] : 0.0, iPoint ? t[10] : 0.0, iPoint ? t[11] : 0.0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      y[i] += t[3 * j + i] * x[j];
  return y;
}
} // namespace

TEST(KOROlvSolidRoutines, HistoryParentsAndIdentifiersOfABoxMinusCylinder)
{
  KOROlvModelBuilder builder;
  const auto made = builder.BoxMinusCylinder({1, 2, 3}, {4, 5, 6}, 1.0, KOROlvModelBuilder::Identity());
  int entries = -1, code = -1;
  csgllh(made.solid, entries, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(entries, 1);
  int32_t table[36] = {};
  csglhi(made.solid, entries, table, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(std::vector<int32_t>(table, table + 3), (std::vector<int32_t>{3, 1, 2}));

  int count = 0;
  lectp0(made.solid, count, code);
  EXPECT_EQ(count, 2);
  int parents[2] = {};
  lectp1(made.solid, 2, parents, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(parents[0], made.box);
  EXPECT_EQ(parents[1], made.cylinder);
  lectp1(made.solid, 1, parents, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);

  int relative = 0;
  lecnu2(made.solid, made.cylinder, relative, code);
  EXPECT_EQ(relative, 2);
  char text[16] = {};
  int length = 0;
  csgaid(made.solid, relative, text, sizeof text, length, code);
  EXPECT_EQ(code, 0);
  EXPECT_STREQ(text, "SOLID_2");
  EXPECT_EQ(length, 7);
  csgaid(made.solid, relative, text, 7, length, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  csgaid(made.solid, 3, text, sizeof text, length, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  lecnu2(made.solid, made.solid, relative, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  // A parent that names no element: refused, the caller's buffer untouched.
  builder.Element(made.solid).parents.push_back(999999);
  int three[3] = {-1, -1, -1};
  lectp1(made.solid, 3, three, code);
  EXPECT_EQ(code, KOROlvCode::DanglingReference);
  EXPECT_EQ(three[0], -1);
}

TEST(KOROlvSolidRoutines, CorruptHistoryIsRefusedWithTheTableUntouched)
{
  KOROlvModelBuilder builder;
  const int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  const int solid = builder.Solid({box}, {{0, 1, 0}, {1, -1, 1}});
  const std::vector<double> whole = builder.Element(solid).blocks[KOROlvBlock::History];
  // Every prefix that is not a whole number of entries.
  for (size_t length = 1; length < whole.size(); ++length)
  {
    if (length % 3 == 0)
      continue;
    builder.Element(solid).blocks[KOROlvBlock::History].assign(whole.begin(), whole.begin() + long(length));
    int entries = -7, code = 0;
    csgllh(solid, entries, code);
    EXPECT_EQ(code, KOROlvCode::BadBlock) << length;
    EXPECT_EQ(entries, -7);
  }
  for (double bad : {kSolidNaN, 1.5, 1e300, -1e300})
  {
    std::vector<double> values = whole;
    values[4] = bad;
    builder.Element(solid).blocks[KOROlvBlock::History] = values;
    int32_t table[6] = {9, 9, 9, 9, 9, 9};
    int code = 0;
    csglhi(solid, 2, table, code);
    EXPECT_EQ(code, KOROlvCode::NotFinite) << bad;
    EXPECT_EQ(table[0], 9);
  }
  builder.Element(solid).blocks[KOROlvBlock::History] = whole;
  int32_t table[6] = {};
  int code = 0;
  csglhi(solid, 1, table, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  builder.Element(solid).blocks.erase(KOROlvBlock::History);
  int entries = 0;
  csgllh(solid, entries, code);
  EXPECT_EQ(code, KOROlvCode::BadBlock);
  csgllh(box, entries, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
}

TEST(KOROlvSolidRoutines, PrimitiveDataByKindAndRankWithBadBlocksRefused)
{
  KOROlvModelBuilder builder;
  const int box = builder.Box({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
  const int plane = builder.PlanePrimitive({0, 0, 2}, {1, 0, 0}, {0, 1, 0}, -1);
  struct Case
  {
    int element, kind, rank;
    std::vector<double> expected;
    int code;
  };
  const Case cases[] = {
      {box, 1, 1, {1, 2, 3}, 0},
      {box, 2, 3, {0, 0, 1}, 0},
      {box, 4, 2, {5}, 0},
      {box, 4, 4, {0}, 0},
      {plane, 3, 1, {0, 0, 1, 2}, 0},
      {box, 1, 2, {}, KOROlvCode::BadIndex},
      {box, 2, 0, {}, KOROlvCode::BadIndex},
      {box, 0, 1, {}, KOROlvCode::BadIndex},
      {box, 6, 1, {}, KOROlvCode::BadIndex},
      {box, 3, 1, {}, KOROlvCode::BadBlock},
      {box, 5, 1, {}, KOROlvCode::BadBlock},
  };
  for (const Case& c : cases)
  {
    double values[4] = {-9, -9, -9, -9};
    int code = -1;
    soclpt(c.element, c.kind, c.rank, values, code);
    EXPECT_EQ(code, c.code) << c.kind << " " << c.rank;
    if (c.code == 0)
      EXPECT_EQ(std::vector<double>(values, values + c.expected.size()), c.expected);
    else
      EXPECT_EQ(values[0], -9);
  }
  // A block cut inside a datum, and a value that is not a number.
  builder.Element(box).blocks[KOROlvBlock::Vectors].resize(8);
  builder.Element(box).blocks[KOROlvBlock::Reals][1] = kSolidNaN;
  double values[3] = {};
  int code = 0;
  soclpt(box, 2, 1, values, code);
  EXPECT_EQ(code, KOROlvCode::BadBlock);
  soclpt(box, 4, 2, values, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  soclpt(box, 4, 1, values, code);
  EXPECT_EQ(code, 0);
}

TEST(KOROlvSolidRoutines, AnalysisOfPrimitivesMatchesClosedFormsInTiltedScaledFrames)
{
  KOROlvModelBuilder builder;
  const double pi = std::numbers::pi;
  const KOROlvModelBuilder::Transformation frames[] = {
      KOROlvModelBuilder::Identity(),
      KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 1.0, {10, -20, 5}),
      KOROlvModelBuilder::Similitude({-2, 1, 0.5}, 2.9, 2.5, {-3, 4, 100}),
  };
  for (const auto& frame : frames)
  {
    const double s = std::cbrt(frame[0] * (frame[4] * frame[8] - frame[7] * frame[5]) -
                               frame[3] * (frame[1] * frame[8] - frame[7] * frame[2]) +
                               frame[6] * (frame[1] * frame[5] - frame[4] * frame[2]));
    struct Case
    {
      int primitive;
      double volume, area;
      SolidXyz centre;
    };
    const int box = builder.Box({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
    const int cylinder = builder.Cylinder({1, 1, 1}, {1, 1, 5}, 2.0);
    const int cone = builder.Cone({0, 0, 0}, {0, 3, 0}, 1.5, 0.0);
    const Case cases[] = {
        {box, 120.0, 2 * (20 + 30 + 24), {1, 2, 3}},
        {cylinder, pi * 4 * 4, 2 * pi * 2 * 4 + 2 * pi * 4, {1, 1, 3}},
        {cone, pi * 2.25 * 3 / 3, pi * 2.25 + pi * 1.5 * std::sqrt(2.25 + 9), {0, 0.75, 0}},
    };
    for (const Case& c : cases)
    {
      builder.Position(c.primitive, frame);
      const int solid = builder.Solid({c.primitive}, {{0, 1, 0}});
      double results[11] = {};
      int code = -1;
      girana(builder.Model(), solid, results, code);
      ASSERT_EQ(code, 0);
      EXPECT_NEAR(results[0], c.volume * s * s * s, 1e-9 * c.volume * s * s * s);
      EXPECT_NEAR(results[10], c.area * s * s, 1e-9 * c.area * s * s);
      const SolidXyz centre = SolidMap(frame, c.centre);
      for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(results[1 + i], centre[i], 1e-9 * (1 + std::fabs(centre[i])));
    }
  }
}

TEST(KOROlvSolidRoutines, AnalysisRefusesWhatItCannotMeasure)
{
  KOROlvModelBuilder builder;
  const auto made = builder.BoxMinusCylinder({0, 0, 0}, {2, 2, 2}, 0.5, KOROlvModelBuilder::Identity());
  double results[11] = {-1};
  int code = 0;
  girana(builder.Model(), made.solid, results, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  EXPECT_EQ(results[0], -1);
  // A shear positioning, a box with walls, data that are not numbers, a short positioning.
  const int sheared = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  builder.Position(sheared, {1, 0, 0, 0.5, 1, 0, 0, 0, 1, 0, 0, 0});
  const int walled = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  builder.Element(walled).blocks[KOROlvBlock::Reals][3] = 0.1;
  const int nanBox = builder.Box({0, kSolidNaN, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  const int shortPlace = builder.Cylinder({0, 0, 0}, {0, 0, 1}, 1.0);
  builder.Element(shortPlace).blocks[KOROlvBlock::Positioning] = {1, 0, 0, 0, 1};
  const int flat = builder.Cylinder({0, 0, 0}, {0, 0, 0}, 1.0);
  for (int primitive : {sheared, walled, nanBox, shortPlace, flat})
  {
    const int solid = builder.Solid({primitive}, {});
    code = 0;
    girana(builder.Model(), solid, results, code);
    EXPECT_NE(code, 0) << primitive;
    EXPECT_EQ(results[0], -1);
  }
  // A solid whose history names a parent it does not have.
  const int box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  const int dangling = builder.Solid({box}, {{0, 2, 0}});
  girana(builder.Model(), dangling, results, code);
  EXPECT_NE(code, 0);
  // The density is kept and only positive finite ones are taken.
  const int single = builder.Solid({box}, {{0, 1, 0}});
  gsdifv(builder.Model(), single, 7.5, code);
  ASSERT_EQ(code, 0);
  gsdifv(builder.Model(), single, kSolidNaN, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  gsdifv(builder.Model(), single, -1.0, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  girana(builder.Model(), single, results, code);
  ASSERT_EQ(code, 0);
  EXPECT_DOUBLE_EQ(results[4], 7.5);
  EXPECT_DOUBLE_EQ(results[9], 7.5);
}

TEST(KOROlvSolidRoutines, PlaneAxisOfAnEquationLiesOnItAndFollowsATransformation)
{
  std::mt19937 random(65);
  std::uniform_real_distribution<double> value(-10.0, 10.0);
  for (int trial = 0; trial < 200; ++trial)
  {
    const double equation[4] = {value(random), value(random), value(random), value(random)};
    double axis[9] = {};
    int code = -1;
    eparmp(equation, axis, code);
    ASSERT_EQ(code, 0);
    const SolidXyz origin{axis[0], axis[3], axis[6]}, first{axis[1], axis[4], axis[7]},
        second{axis[2], axis[5], axis[8]};
    const SolidXyz normal{equation[0], equation[1], equation[2]};
    const double n = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    auto dot = [](const SolidXyz& a, const SolidXyz& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    EXPECT_NEAR(dot(normal, origin), equation[3], 1e-12 * (1 + std::fabs(equation[3])));
    EXPECT_NEAR(dot(first, first), 1.0, 1e-14);
    EXPECT_NEAR(dot(second, second), 1.0, 1e-14);
    EXPECT_NEAR(dot(first, second), 0.0, 1e-14);
    EXPECT_NEAR(dot(first, normal), 0.0, 1e-12 * n);
    // Right-handed: first x second is the unit normal.
    const SolidXyz cross{first[1] * second[2] - first[2] * second[1], first[2] * second[0] - first[0] * second[2],
                         first[0] * second[1] - first[1] * second[0]};
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(cross[i], normal[i] / n, 1e-12);

    const auto t = KOROlvModelBuilder::Similitude({value(random), value(random), 1.0}, value(random), 1.5,
                                                  {value(random), value(random), value(random)});
    double moved[9];
    std::memcpy(moved, axis, sizeof axis);
    trpl(t.data(), moved, code);
    ASSERT_EQ(code, 0);
    const SolidXyz movedOrigin = SolidMap(t, origin), movedFirst = SolidMap(t, first, false);
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(moved[3 * i], movedOrigin[i], 1e-10 * (1 + std::fabs(movedOrigin[i])));
      EXPECT_NEAR(moved[3 * i + 1], movedFirst[i], 1e-12);
    }
  }
  const double flat[4] = {0, 0, 0, 1}, nan[4] = {0, kSolidNaN, 1, 0};
  double axis[9] = {5};
  int code = 0;
  eparmp(flat, axis, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  eparmp(nan, axis, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  EXPECT_EQ(axis[0], 5);
  double badTransformation[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, kSolidNaN, 0, 0};
  trpl(badTransformation, axis, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  EXPECT_EQ(axis[0], 5);
}

TEST(KOROlvSolidRoutines, ReferencePointOfPointsLinesAndCircles)
{
  KOROlvModelBuilder builder;
  const int point = builder.Point({1, 2, 3});
  const int line = builder.Line({1, 1, 1}, {0, 3, 4}, 5.0, 10.0);
  const double start = 0.4;
  const int circle = builder.Conic(20, {2, 0, 1}, {0, 1, 0}, {0, 0, 1}, 0.0, 3.0, 0.5, 0.0, 0.0, start, 2.0);
  const struct
  {
    int element;
    SolidXyz expected;
  } cases[] = {
      {point, {1, 2, 3}},
      {line, {1, 1 + 3, 1 + 4}},
      {circle, {2, 0.5 + 3 * std::cos(start), 1 + 3 * std::sin(start)}},
  };
  for (const auto& c : cases)
  {
    int type = 0, count = 0, code = -1;
    double xyz[3] = {};
    tmnextg(100, c.element, type, count, xyz, code);
    ASSERT_EQ(code, 0);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(xyz[i], c.expected[i], 1e-12);
  }
  int type = 0, count = 0, code = 0;
  double xyz[3] = {};
  tmnextg(7, point, type, count, xyz, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  const int nanPoint = builder.Point({kSolidNaN, 0, 0});
  tmnextg(100, nanPoint, type, count, xyz, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
}

TEST(KOROlvSolidRoutines, WalksOfFacesEdgesAndSetItems)
{
  KOROlvModelBuilder builder;
  const int surface = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  std::vector<int> edges;
  for (int i = 0; i < 7; ++i)
    edges.push_back(builder.Point({double(i), 0, 0}));
  const int outer = builder.Face(surface, {{edges[0], edges[1], edges[2], edges[3]}, {edges[4], edges[5], edges[6]}});
  const int other = builder.Face(surface, {{edges[6]}});
  const int brep = builder.Holder(24, 1, {outer, other});
  auto walk = [](auto routine, int element) {
    std::vector<int> seen;
    int cursor = 0, end = 0, code = 0;
    for (int guard = 0; guard < 100; ++guard)
    {
      int member = 0;
      routine(element, cursor, member, end, code);
      if (code || end)
        break;
      seen.push_back(member);
    }
    return std::make_pair(seen, code);
  };
  EXPECT_EQ(walk(lecpas, outer).first, edges);
  int kind = 0, length = 0;
  adresc(outer, KOROlvBlock::Loops, kind, length);
  EXPECT_EQ(length, 2);
  int support = 0, code = 0;
  lectp1(outer, 1, &support, code);
  EXPECT_EQ(support, surface);

  int cursor = 0, face = 0, result = 0, end = 0;
  std::vector<std::pair<int, int>> faces;
  while (true)
  {
    lecpsu(brep, cursor, face, result, end, code);
    if (code || end)
      break;
    faces.emplace_back(face, result);
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(faces, (std::vector<std::pair<int, int>>{{1, outer}, {2, other}}));

  const int set = builder.Holder(35, 52, {edges[0], edges[1]});
  EXPECT_EQ(walk(lecitm, set).first, (std::vector<int>{edges[0], edges[1]}));
  EXPECT_EQ(walk(lecitm, brep).second, KOROlvCode::WrongType);
  EXPECT_EQ(walk(lecpas, brep).second, KOROlvCode::WrongType);
  // A member that names no element stops the walk; so does a cursor that is not one.
  builder.Element(set).members.push_back(999999);
  EXPECT_EQ(walk(lecitm, set).second, KOROlvCode::DanglingReference);
  cursor = -1;
  int member = 0;
  lecitm(set, cursor, member, end, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
}

TEST(KOROlvSolidRoutines, FlagsVisualWordsUnitsAndRetyping)
{
  KOROlvModelBuilder builder;
  const auto made = builder.BoxMinusCylinder({0, 0, 0}, {2, 2, 2}, 0.5, KOROlvModelBuilder::Identity());
  struct Flag
  {
    void (*routine)(const int&, int&, int&);
    int kind, absent;
  };
  for (const Flag& flag : {Flag{soclva, KOROlvBlock::Inactive, 0}, Flag{solext, KOROlvBlock::ExternalLinks, 0},
                           Flag{csgqaj, KOROlvBlock::UpToDate, 1}})
  {
    int value = -5, code = -1;
    flag.routine(made.box, value, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(value, flag.absent);
    builder.Element(made.box).blocks[flag.kind] = {double(1 - flag.absent)};
    flag.routine(made.box, value, code);
    EXPECT_EQ(value, 1 - flag.absent);
    builder.Element(made.box).blocks[flag.kind] = {};
    flag.routine(made.box, value, code);
    EXPECT_EQ(code, KOROlvCode::BadBlock);
    builder.Element(made.box).blocks[flag.kind] = {kSolidNaN};
    flag.routine(made.box, value, code);
    EXPECT_EQ(code, KOROlvCode::NotFinite);
    EXPECT_EQ(value, 1 - flag.absent);
  }

  const int visual = KOROlvBlock::OpaqueBit | 0x2A;
  builder.SetVisual(made.box, visual);
  int offset = 0, length = 0;
  adresc(made.box, KOROlvBlock::Visual, offset, length);
  ASSERT_EQ(length, 1);
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  int32_t words[2] = {};
  std::memcpy(words, &areas.data[static_cast<size_t>(areas.decale[8] + offset - 1)], sizeof words);
  EXPECT_EQ(words[1], visual);
  int word = 0, code = 0, colour = 0;
  lecivi(made.box, word, code);
  EXPECT_EQ(word, visual);
  EXPECT_EQ(velopq(word), 1);
  EXPECT_EQ(velopq(0x2A), 0);
  velcol(word, colour);
  EXPECT_EQ(colour, 0x2A);

  // A plane primitive's orientation word and axis.
  const int plane = builder.PlanePrimitive({1, 2, 3}, {0, 1, 0}, {0, 0, 1}, -1);
  adresc(plane, KOROlvBlock::Visual, offset, length);
  ASSERT_EQ(length, 10);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&areas.data[static_cast<size_t>(areas.decale[8] + offset - 1)]);
  int16_t orientation = 0;
  double axis[9] = {};
  std::memcpy(&orientation, bytes + 4, sizeof orientation);
  std::memcpy(axis, bytes + 8, sizeof axis);
  EXPECT_EQ(orientation, -1);
  EXPECT_EQ(std::vector<double>(axis, axis + 9), (std::vector<double>{1, 0, 0, 2, 1, 0, 3, 0, 1}));

  double unit = 0;
  giruni(builder.Model(), unit, code);
  EXPECT_EQ(unit, 1.0);
  builder.SetUnit(25.4);
  giruni(builder.Model(), unit, code);
  EXPECT_EQ(unit, 25.4);
  EXPECT_FALSE(KOROlvModel::Instance().SetUnit(builder.Model(), kSolidNaN));

  // A type-232 element re-typed to the type of its subtype.
  const int late = builder.Add(232, 3, {});
  modtys(late, 0, code);
  modtyp(late, 3, code);
  int type = 0, subtype = 0;
  lectyp(late, type, subtype);
  EXPECT_EQ(type, 3);
  EXPECT_EQ(subtype, 0);
}

TEST(KOROlvSolidRoutines, ProfilesRelationsAndScriptedPathKernels)
{
  KOROlvModelBuilder builder;
  const int prism = builder.Primitive(4, {}, {}, {}, {{0, 0, 1, 0}, {0, 0, 1, 5}});
  builder.Element(prism).blocks[KOROlvBlock::Profile] = {3, 2, 0, 0, 1, 0};
  builder.Element(prism).blocks[KOROlvBlock::DomainCurves] = {2, 1};
  int contours = 0, domains = 0, unused = 0, code = -1;
  double plane[4] = {};
  soclp1(prism, contours, domains, plane, unused, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(contours, 3);
  EXPECT_EQ(domains, 2);
  EXPECT_EQ(plane[2], 1);
  int counts[2] = {};
  soclto(prism, 2, counts, code);
  EXPECT_EQ(counts[1], 1);
  soclto(prism, 1, counts, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  // Every prefix of the profile is refused.
  const std::vector<double> profile = builder.Element(prism).blocks[KOROlvBlock::Profile];
  for (size_t n = 0; n < profile.size(); ++n)
  {
    builder.Element(prism).blocks[KOROlvBlock::Profile].assign(profile.begin(), profile.begin() + long(n));
    contours = -3;
    soclp1(prism, contours, domains, plane, unused, code);
    EXPECT_EQ(code, KOROlvCode::BadBlock) << n;
    EXPECT_EQ(contours, -3);
  }

  const int brep = builder.Holder(17, 2, {});
  builder.Element(brep).blocks[KOROlvBlock::Relations] = {4, 8, 15};
  const int arraysBefore = KOROlvWorkArrayCount();
  void* array = nullptr;
  int count = 0;
  solidh(brep, array, count, code);
  ASSERT_EQ(code, 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(static_cast<const int32_t*>(array)[2], 15);
  detes(array);
  EXPECT_EQ(KOROlvWorkArrayCount(), arraysBefore);
  builder.Element(brep).blocks[KOROlvBlock::Relations][1] = 0.5;
  solidh(brep, array, count, code);
  EXPECT_EQ(code, KOROlvCode::NotFinite);
  EXPECT_EQ(KOROlvWorkArrayCount(), arraysBefore);

  int pile = 0;
  sortpat(1, 2, 3, 0, pile, code);
  EXPECT_EQ(code, KOROlvCode::Unscripted);
  KOROlvModel::Instance().Script("sortpat", {0, {42}, {}});
  KOROlvModel::Instance().Script("sobinf", {0, {}, {1, 2, 3, 4, 5}});
  sortpat(1, 2, 3, 0, pile, code);
  EXPECT_EQ(pile, 42);
  double centre[3] = {}, surface = 0, length = 0;
  sobinf(pile, centre, surface, length, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(centre[2], 3);
  EXPECT_EQ(length, 5);
}

TEST(KOROlvSolidRoutines, ChainsResultFacesAndFreeBorders)
{
  KOROlvModelBuilder builder;
  const auto made = builder.BoxMinusCylinder({0, 0, 0}, {2, 2, 2}, 0.5, KOROlvModelBuilder::Identity());
  const std::vector<int> breps = builder.MakeSmart(made.solid, {{1, 2}, {3}, {4, 5, 6}});
  std::vector<int> walked;
  int previous = 0, next = 0;
  for (int guard = 0; guard < 10; ++guard)
  {
    lecchn(122, made.solid, previous, next);
    if (!next)
      break;
    walked.push_back(next);
    previous = next;
  }
  EXPECT_EQ(walked, breps);
  // A primitive's description chain leads to itself, as before; an element off the chain ends the walk.
  lecchn(122, made.box, 0, next);
  EXPECT_EQ(next, made.box);
  lecchn(122, made.solid, made.box, next);
  EXPECT_EQ(next, 0);

  // Two square faces sharing one edge: the border is the six other edges.
  std::vector<int> e;
  for (int i = 0; i < 7; ++i)
    e.push_back(builder.Point({double(i), 1, 0}));
  const int surface = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  const int left = builder.Face(surface, {{e[0], e[1], e[2], e[3]}});
  const int right = builder.Face(surface, {{e[3], e[4], e[5], e[6]}});
  const int arraysBefore = KOROlvWorkArrayCount();
  const int faces[2] = {left, right};
  void* border = nullptr;
  int count = 0, code = -1;
  ytlkf2b(2, faces, border, count, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(std::vector<int32_t>(static_cast<int32_t*>(border), static_cast<int32_t*>(border) + count),
            (std::vector<int32_t>{e[0], e[1], e[2], e[4], e[5], e[6]}));
  detes(border);
  const int notFaces[2] = {left, surface};
  ytlkf2b(2, notFaces, border, count, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
  EXPECT_EQ(KOROlvWorkArrayCount(), arraysBefore);

  // The solid's faces in result form, one after the other.
  builder.Element(made.solid).members = {left, right};
  std::vector<int> results;
  int end = 0;
  previous = 0;
  for (int guard = 0; guard < 10 && !end; ++guard)
  {
    sofrsa(made.solid, 1, previous, next, end, code);
    ASSERT_EQ(code, 0);
    if (!end)
      results.push_back(previous = next);
  }
  EXPECT_EQ(results, (std::vector<int>{left, right}));
  sofrsa(made.solid, 1, made.box, next, end, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);

  int edgeClass = -1;
  builder.Element(e[2]).blocks[KOROlvBlock::EdgeClass] = {123};
  soacvf(e[2], edgeClass, code);
  EXPECT_EQ(edgeClass, 123);
  soacvf(e[1], edgeClass, code);
  EXPECT_EQ(edgeClass, 0);
}

TEST(KOROlvSolidRoutines, ByteBlocksKeepTheirLayoutAndPathKernelsGiveWorkArraysBack)
{
  KOROlvModelBuilder builder;
  const int node = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  builder.SetFaceRecords(node, 2, {{5, 50}, {7, 70, 4}, {9, 90}});
  int first = 0, count = 0, code = -1;
  sofrlh(node, first, count, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(count, 3);
  int offset = 0, length = 0;
  adresc(node, KOROlvBlock::Positioning, offset, length);
  const KOROlvDataAreas& areas = KOROlvModel::Instance().GetDataAreas();
  const auto* bytes = reinterpret_cast<const unsigned char*>(&areas.data[size_t(areas.decale[8] + offset - 1)]);
  // Walk the records by their lengths, as a reader does.
  size_t at = 40 + 24 * size_t(first);
  std::vector<std::pair<int, int>> records;
  for (int i = 0; i < count; ++i)
  {
    int16_t words = 0, face = 0;
    int32_t value = 0;
    ASSERT_LE(at + 20, size_t(length) * 8);
    std::memcpy(&words, bytes + at, 2);
    std::memcpy(&face, bytes + at + 10, 2);
    std::memcpy(&value, bytes + at + 16, 4);
    records.emplace_back(face, value);
    at += 8 * size_t(words);
  }
  EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{5, 50}, {7, 70}, {9, 90}}));

  const int path = builder.Path(-249, 36);
  builder.SetSupports(path, {{4, 11, 111}, {4, 12, 122}});
  adresc(path, KOROlvBlock::PathRecord, offset, length);
  int32_t words[2] = {};
  std::memcpy(words, &areas.data[size_t(areas.decale[8] + offset - 1)], sizeof words);
  EXPECT_EQ(words[1], -249);
  adresc(path, KOROlvBlock::Supports, offset, length);
  ASSERT_EQ(length, 5);
  int16_t entries = 0, second[3] = {};
  bytes = reinterpret_cast<const unsigned char*>(&areas.data[size_t(areas.decale[8] + offset - 1)]);
  std::memcpy(&entries, bytes + 6, 2);
  std::memcpy(second, bytes + 30, 6);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(second[2], 122);

  // Path kernels: work arrays of the items scripted, all given back; a count past the answer refused.
  const int arraysBefore = KOROlvWorkArrayCount();
  KOROlvModel::Instance().Script("solep0", {0, {-5, 1, node, 3, 7}, {}});
  KOROlvModel::Instance().Script("sorsr1", {0, {1, 2, 10, 0, 11, 1, 20, 0, 21, 2, 30, 0, 31, 1}, {}});
  KOROlvModel::Instance().Script("sorsrs", {0, {2000}, {}});
  int type = 0;
  void* references = nullptr;
  void* work = nullptr;
  solep0(path, type, count, references, work, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(type, -5);
  EXPECT_EQ(static_cast<int*>(references)[2], 7);
  detes(references);
  detes(work);
  int limitCount = 0, adjacentCount = 0;
  void* limits = nullptr;
  void* adjacent = nullptr;
  sorsr1(1, 2, limitCount, limits, adjacentCount, adjacent, code);
  ASSERT_EQ(code, 0);
  EXPECT_EQ(limitCount, 1);
  EXPECT_EQ(adjacentCount, 2);
  EXPECT_EQ(static_cast<int*>(adjacent)[7], 1);
  detes(limits);
  detes(adjacent);
  sorsrs(1, 2, limitCount, limits, code);
  EXPECT_EQ(code, KOROlvCode::BadIndex);
  EXPECT_EQ(limits, nullptr);
  EXPECT_EQ(KOROlvWorkArrayCount(), arraysBefore);
}

// The rank of a primitive among many: the first of two equal parents, none for an element not among
// them, and the list's later growth and rewriting seen.
TEST(KOROlvSolidRoutines, RankAmongManyParents)
{
  KOROlvModelBuilder builder;
  std::vector<int> points;
  for (int i = 0; i < 100; ++i)
    points.push_back(builder.Point({double(i), 0, 0}));
  std::vector<int> parents = points;
  parents[70] = points[30];
  const int solid = builder.Solid(parents, {});
  const auto rank = [solid](int iElement) {
    int relative = -1, code = 0;
    lecnu2(solid, iElement, relative, code);
    return code == 0 ? relative : -code;
  };
  for (int i : {0, 29, 31, 99})
    EXPECT_EQ(i + 1, rank(points[i])) << i;
  EXPECT_EQ(31, rank(points[30]));
  EXPECT_EQ(-KOROlvCode::BadIndex, rank(points[70]));
  EXPECT_EQ(-KOROlvCode::BadIndex, rank(solid));

  const int added = builder.Point({0, 1, 0});
  builder.Element(solid).parents.push_back(added);
  EXPECT_EQ(101, rank(added));
  std::vector<int> reversed(points.rbegin(), points.rend());
  builder.Element(solid).parents = std::move(reversed);
  EXPECT_EQ(100, rank(points[0]));
  EXPECT_EQ(30, rank(points[70]));
  EXPECT_EQ(-KOROlvCode::BadIndex, rank(added));
}
