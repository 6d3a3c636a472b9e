#include "KOROlvCodes.h"
#include "KOROlvModelBuilder.h"
#include "KOROlvRoutines.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(KOROlvModelScript, InjectedFailureOfEachCreationLeavesTheElementCount)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int m = builder.Model();
  const double xyz[3] = {1, 2, 3};
  const double line[8] = {0, 1, 1, 0, 0, 5, 5, 5};
  const double placement[9] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
  const double d1[3] = {1, 0, 0}, d2[3] = {0, 1, 0};
  const double rigid[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 3};
  struct Creation
  {
    const char* routine;
    std::function<void(int&, int&)> call;
  };
  const Creation creations[] = {
    {"giwpt", [&](int& e, int& c) { giwpt(m, xyz, e, c); }},
    {"giwln", [&](int& e, int& c) { giwln(m, line, e, c); }},
    {"giwcir", [&](int& e, int& c) { giwcir(m, placement, xyz, 2.0, 0.0, 90.0, e, c); }},
    {"giwell", [&](int& e, int& c) { giwell(m, placement, xyz, 2.0, 1.0, 0.0, 0.0, 90.0, e, c); }},
    {"gcwpln", [&](int& e, int& c) { gcwpln(m, xyz, d1, d2, e, c); }},
    {"giwtra", [&](int& e, int& c) { giwtra(m, 0, '\0', rigid, e, c); }},
  };
  for (const Creation& creation : creations)
  {
    // The second call fails; the first and the third make an element each.
    model.InjectFailure(creation.routine, 2, 4242);
    const int before = model.GetElementCount(m);
    int element = 0, code = -1;
    creation.call(element, code);
    EXPECT_EQ(code, 0) << creation.routine;
    EXPECT_NE(element, 0);
    element = -5;
    creation.call(element, code);
    EXPECT_EQ(code, 4242) << creation.routine;
    EXPECT_EQ(element, -5) << creation.routine;
    EXPECT_EQ(model.GetElementCount(m), before + 1) << creation.routine;
    creation.call(element, code);
    EXPECT_EQ(code, 0) << creation.routine;
    EXPECT_EQ(model.GetElementCount(m), before + 2) << creation.routine;
  }
}

TEST(KOROlvModelScript, CallLogRecordsRoutinesInOrderWhileOn)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  const int point = builder.Point({1, 2, 3});
  int type = 0, subtype = 0, third = 0, code = -1;
  girtps(builder.Model(), point, type, subtype, third, code);
  EXPECT_TRUE(model.GetCallLog().empty());
  model.SetLogging(true);
  autfon();
  girtps(builder.Model(), point, type, subtype, third, code);
  autfof();
  EXPECT_EQ(model.GetCallLog(), (std::vector<std::string>{"autfon", "girtps", "autfof"}));
  EXPECT_EQ(model.CountCalls("girtps"), 1);
  EXPECT_EQ(type, 1);
}

TEST(KOROlvModelScript, KernelRoutinesAnswerWhatWasScriptedElseRefuse)
{
  KOROlvModelBuilder builder;
  KOROlvModel& model = KOROlvModel::Instance();
  model.Script("gsoipp", {0, {2, 7}, {0.25, 1.5}});
  model.Script("gsoipp", {4577, {}, {}});
  int integers[4] = {-1, -1, -1, -1};
  double reals[1] = {-1};
  int code = -1;
  // Too small a buffer: refused and nothing written; the call used its answer all the same.
  KOROlvScriptedCall("gsoipp", integers, 4, reals, 1, code);
  EXPECT_EQ(code, KOROlvCode::BufferTooSmall);
  EXPECT_EQ(reals[0], -1);
  EXPECT_EQ(integers[0], -1);
  model.Script("gsoipp", {0, {2, 7}, {0.25, 1.5}});
  double roomy[2] = {-1, -1};
  KOROlvScriptedCall("gsoipp", integers, 4, roomy, 2, code);
  EXPECT_EQ(code, 4577) << "answers come in the order scripted";
  KOROlvScriptedCall("gsoipp", integers, 4, roomy, 2, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(integers[1], 7);
  EXPECT_EQ(roomy[1], 1.5);
  KOROlvScriptedCall("gsoipp", integers, 4, roomy, 2, code);
  EXPECT_EQ(code, KOROlvCode::Unscripted);
  model.Script("gsoxm22", {0, {}, {}});
  KOROlvScriptedCall("gsoxm22", nullptr, 0, nullptr, 0, code);
  EXPECT_EQ(code, 0);
  KOROlvScriptedCall("gsoxm22", nullptr, 0, nullptr, 0, code);
  EXPECT_EQ(code, KOROlvCode::Unscripted);
}

TEST(KOROlvModelScript, TransformationMovesElementsRigidlyAndRefusesScaling)
{
  KOROlvModelBuilder builder;
  const int m = builder.Model();
  const int circle = builder.Conic(20, {1, 2, 3}, {1, 0, 0}, {0, 0.6, 0.8}, 0.0, 2.0, 0.5, 0, 0, 0, 6);
  const int line = builder.Line({1, 1, 1}, {0, 0, 2}, 0, 5);
  // A turn of 0.3 about z, then a translation.
  const double c = std::cos(0.3), s = std::sin(0.3);
  const double turn[12] = {c, s, 0, -s, c, 0, 0, 0, 1, 4, -1, 2};
  int transformation = 0, code = -1;
  giwtra(m, 0, '\0', turn, transformation, code);
  ASSERT_EQ(code, 0);
  auto moved = [&](const double* p) {
    return std::array<double, 3>{c * p[0] - s * p[1] + 4, s * p[0] + c * p[1] - 1, p[2] + 2};
  };
  for (int element : {circle, line})
  {
    std::vector<std::array<double, 3>> expected;
    for (int i = 0; i < 20; ++i)
    {
      double p[3];
      ypreva(element, 1, 1, 0.25 * i, 1, p, code);
      expected.push_back(moved(p));
    }
    gtsrp1(m, element, transformation, code);
    ASSERT_EQ(code, 0);
    for (int i = 0; i < 20; ++i)
    {
      double p[3];
      ypreva(element, 1, 1, 0.25 * i, 1, p, code);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p[k], expected[static_cast<size_t>(i)][static_cast<size_t>(k)], 1e-13);
    }
  }
  const double scaling[12] = {2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0};
  int scale = 0;
  giwtra(m, 0, '\0', scaling, scale, code);
  double before[14], after[14];
  ymrdes(circle, 2, 14, before, code);
  gtsrp1(m, circle, scale, code);
  EXPECT_EQ(code, KOROlvCode::BadShape);
  ymrdes(circle, 2, 14, after, code);
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
}

TEST(KOROlvModelScript, BuilderScopeRestoresCurrentModelAndDataAreas)
{
  KOROlvModel& model = KOROlvModel::Instance();
  KOROlvModelBuilder outer;
  const int outerModel = outer.Model();
  const int32_t wordBefore = model.GetDataAreas().ges[static_cast<size_t>(model.GetDataAreas().decale[1] + 150)];
  {
    KOROlvModelBuilder inner;
    EXPECT_EQ(model.GetCurrentModel(), inner.Model());
    model.GetDataAreas().ges[static_cast<size_t>(model.GetDataAreas().decale[1] + 150)] = 77;
    model.InjectFailure("giwpt", 1, 5);
    model.SetLogging(true);
  }
  EXPECT_EQ(model.GetCurrentModel(), outerModel);
  EXPECT_EQ(model.GetDataAreas().ges[static_cast<size_t>(model.GetDataAreas().decale[1] + 150)], wordBefore);
  EXPECT_TRUE(model.GetCallLog().empty());
  int element = 0, code = -1;
  const double xyz[3] = {0, 0, 0};
  giwpt(outerModel, xyz, element, code);
  EXPECT_EQ(code, 0) << "the injection outlived its scope";
  double t1 = 0, t2 = 0, t3 = 0, t4 = 0, t5 = 0;
  girtol(outerModel, t1, t2, t3, t4, t5, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(t2, 1e-6);
  EXPECT_EQ(t3, 1e5);
}

TEST(KOROlvModelScript, TransformationMovesFreeFormAndCanonicalElements)
{
  KOROlvModelBuilder builder;
  const int m = builder.Model();
  const int nurbs = builder.NurbsCurve(2, {0, 1, 2}, {3, 1, 3}, {{0, 0, 0}, {1, 2, 0}, {2, 0, 1}, {3, 1, 1}},
                                       {1.0, 0.5, 2.0, 1.0});
  const int bezier = builder.BezierCurve({{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {{2, 0, 0}, {3, 0, 1}}});
  KOROlvElement cylinder;
  cylinder.type = 5;
  cylinder.subtype = 1;
  cylinder.blocks[51] = {7, 1, 2, 3, 1, 2, 7, 0.5, 0.5, 1, 0, 0};
  cylinder.blocks[52] = {0, 6};
  const int canonical = builder.Add(std::move(cylinder));
  std::vector<double> grid{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 1, 1};
  const int patches = builder.Add(5, 2, grid);
  // A turn of 1.1 about x, then a translation.
  const double c = std::cos(1.1), s = std::sin(1.1);
  const double turn[12] = {1, 0, 0, 0, c, s, 0, -s, c, -2, 5, 0.5};
  auto moved = [&](const double* p) {
    return std::array<double, 3>{p[0] - 2, c * p[1] - s * p[2] + 5, s * p[1] + c * p[2] + 0.5};
  };
  int transformation = 0, code = -1;
  giwtra(m, 0, '\0', turn, transformation, code);
  ASSERT_EQ(code, 0);
  // Samples of curves (arc, t) and surfaces (patch 1, 1 at u, v), before and after.
  auto sample = [&](int element, bool surface, int i) {
    std::array<double, 3> p{};
    const double t = 0.1 * (i % 10);
    if (surface)
    {
      const int one[2] = {1, 1};
      const double uv[2] = {t * (element == canonical ? 6 : 1), 0.37};
      ypreva(element, one, 1, uv, 1, p.data(), code);
    }
    else
      ypreva(element, 1 + i / 10, 1, element == nurbs ? t + (i / 10) : t, 1, p.data(), code);
    EXPECT_EQ(code, 0);
    return p;
  };
  for (auto [element, surface] : {std::pair{nurbs, false}, {bezier, false}, {canonical, true}, {patches, true}})
  {
    std::vector<std::array<double, 3>> expected;
    for (int i = 0; i < 20; ++i)
      expected.push_back(moved(sample(element, surface, surface ? i % 10 : i).data()));
    gtsrp1(m, element, transformation, code);
    ASSERT_EQ(code, 0) << "element " << element;
    for (int i = 0; i < 20; ++i)
    {
      const auto p = sample(element, surface, surface ? i % 10 : i);
      for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(p[static_cast<size_t>(k)], expected[static_cast<size_t>(i)][static_cast<size_t>(k)], 1e-13)
          << "element " << element << ", sample " << i;
    }
  }
  // A curve on a surface moves with its support only.
  const int edge = builder.Add(12, 1, {double(patches), 0, 1, 2, 0, 1, 0, 1});
  gtsrp1(m, edge, transformation, code);
  EXPECT_EQ(code, KOROlvCode::WrongType);
}
