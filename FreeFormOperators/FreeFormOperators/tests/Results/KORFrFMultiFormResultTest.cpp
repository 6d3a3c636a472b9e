#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMFQuality.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORMathSetOfPoints.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{
// A multiform that counts its destructions.
class ResultCountedForm : public KORFrFNurbsMultiForm
{
public:
  explicit ResultCountedForm(std::map<const void*, int>& ioDeaths) : _deaths(ioDeaths) {}
  ~ResultCountedForm() override { ++_deaths[this]; }

private:
  std::map<const void*, int>& _deaths;
};

class ResultOtherKind : public KORFrFShapeResult
{
public:
  long GetType() const override { return 2; }
  void Add(KORFrFShapeResult*) override {}
};

// Forms of poles per row: row f holds poles (j, f, z(j, f)).
KORFrFNurbsMultiForm ResultNet(const std::vector<std::vector<KORMathPoint>>& iRows)
{
  const long forms = static_cast<long>(iRows.size()), poles = static_cast<long>(iRows[0].size());
  KORMathSetOfPoints set(forms * poles);
  for (long f = 0; f < forms; ++f)
    for (long j = 0; j < poles; ++j)
      set.SetPoint(iRows[static_cast<size_t>(f)][static_cast<size_t>(j)], j * forms + f);
  return KORFrFNurbsMultiForm(&set, poles, forms);
}
} // namespace

TEST(KORFrFMultiFormResult, ConstructionAndConcatenation)
{
  std::map<const void*, int> deaths;
  auto* a = new ResultCountedForm(deaths);
  auto* b = new ResultCountedForm(deaths);
  auto* c = new ResultCountedForm(deaths);
  auto* p = new KORMathSetOfPointsND(3);
  auto* t = new KORMathSetOfPointsND(3);
  auto* s = new KORMathSetOfPointsND(3);
  KORFrFNurbsMultiForm* pair[] = {a, b};
  KORMathSetOfPointsND *params[] = {p, nullptr}, *tangents[] = {t, nullptr}, *seconds[] = {s, nullptr};

  KORFrFMultiFormResult full(pair, params, tangents, seconds, 2);
  EXPECT_EQ(full.GetNumberOfMultiForm(), 2);
  EXPECT_EQ(full.GetParam(0), p); // parameters come before tangents
  EXPECT_EQ(full.GetTang(0), t);
  EXPECT_EQ(full.GetSecondDeriv(0), s);
  EXPECT_EQ(full.GetType(), 1);

  // Another kind is ignored; an empty result adopts the other's sets; a result without tangents drops them.
  ResultOtherKind other;
  full.Add(&other);
  EXPECT_EQ(full.GetNumberOfMultiForm(), 2);
  KORFrFMultiFormResult empty;
  empty.Add(&full);
  EXPECT_EQ(empty.GetNumberOfMultiForm(), 2);
  EXPECT_EQ(empty.HasTangents(), 1);
  EXPECT_EQ(empty.GetParam(0), p);
  EXPECT_EQ(full.GetNumberOfMultiForm(), 0); // the objects moved
  KORFrFMultiFormResult single(c);
  empty.Add(&single);
  EXPECT_EQ(empty.GetNumberOfMultiForm(), 3);
  EXPECT_EQ(empty.GetNurbsMultiForm(2), c);
  EXPECT_EQ(empty.GetTang(), nullptr);
  EXPECT_EQ(empty.HasTangents(), 0);
  EXPECT_EQ(empty.GetParam(), nullptr);

  // Every result deletes what it holds: each object dies exactly once.
  for (KORFrFMultiFormResult* r : {&full, &single, &empty})
    r->DeletePointedObject(nullptr);
  EXPECT_EQ(deaths.size(), 3u);
  for (const auto& [form, count] : deaths)
    EXPECT_EQ(count, 1);
  EXPECT_EQ(empty.GetNumberOfMultiForm(), 0);
  // The tangent, parameter and second-derivative kinds were dropped by the last Add: their sets
  // belong to their builder again.
  delete p;
  delete t;
  delete s;

  // The same multiform twice in one result is deleted once.
  std::map<const void*, int> twice;
  auto* d = new ResultCountedForm(twice);
  KORFrFNurbsMultiForm* same[] = {d, d};
  KORFrFMultiFormResult doubled(same, 2);
  doubled.DeletePointedObject(nullptr);
  EXPECT_EQ(twice[d], 1);
}

TEST(KORFrFMultiFormResult, PolylineCrossings)
{
  struct Case
  {
    const char* name;
    std::vector<KORMathPoint> points;
    long crossings;
  };
  const Case cases[] = {
      {"three points", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}}, 0},
      {"bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, 1},
      {"zigzag", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}}, 0},
      {"boxes touch, lines meet outside", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {4, 1, 0}}, 0},
      {"skew in space", {{0, 0, 0}, {2, 2, 0}, {2, 0, 1}, {0, 2, 1}}, 0},
  };
  for (const Case& c : cases)
  {
    std::vector<KORMathPoint> points = c.points;
    long count = -1;
    AutoIntersect(static_cast<long>(points.size()), points.data(), count);
    EXPECT_EQ(count, c.crossings) << c.name;
  }
}

TEST(KORFrFMultiFormResult, QualityOfControlNets)
{
  KORFrFTestContainer container;
  auto row = [](double iV, const std::vector<std::vector<double>>& iXY) {
    std::vector<KORMathPoint> points;
    for (const auto& xy : iXY)
      points.emplace_back(xy[0], xy[1], iV);
    return points;
  };
  const std::vector<std::vector<double>> open = {{0, 0}, {1, 0.2}, {2, -0.1}, {3, 0}};
  const std::vector<std::vector<double>> pole = {{1, 1}, {1, 1}, {1, 1}, {1, 1}};
  const std::vector<std::vector<double>> closedLoop = {{0, 0}, {1, 1}, {2, 0}, {0, 0}};
  // The cubic of these poles crosses itself; the second's polygon crosses but its curve does not.
  const std::vector<std::vector<double>> loop = {{0, 0}, {4, 1}, {-2, 1}, {2, 0}};
  const std::vector<std::vector<double>> crossedPolygon = {{0, 0}, {1.5, 1}, {0.5, 1}, {2, 0}};
  const std::vector<std::vector<double>> doubledStart = {{0, 0}, {0, 0}, {2, -0.1}, {3, 0}};
  struct Case
  {
    const char* name;
    std::vector<std::vector<KORMathPoint>> rows;
    long expected;
  };
  const Case cases[] = {
      {"sound net", {row(0, open), row(1, open), row(2, open)}, 1},
      {"pole then open row", {row(0, pole), row(1, open), row(2, open)}, 1},
      {"two poles at an end", {row(0, pole), row(1, pole), row(2, open)}, 0},
      {"closed row", {row(0, closedLoop), row(1, open)}, 0},
      {"first column doubled", {row(0, doubledStart), row(1, doubledStart)}, 0},
      {"looping row", {row(0, open), row(1, loop), row(2, open)}, 0},
      {"crossed polygon, sound curve", {row(0, crossedPolygon), row(1, crossedPolygon)}, 1},
  };
  for (const Case& c : cases)
  {
    KORFrFNurbsMultiForm net = ResultNet(c.rows);
    EXPECT_EQ(FrFNurbsMFQuality(container.Factory(), &net), c.expected) << c.name;
  }
  // No net to speak of.
  KORFrFNurbsMultiForm nothing;
  EXPECT_EQ(FrFNurbsMFQuality(container.Factory(), &nothing), 0);
  EXPECT_EQ(FrFNurbsMFQuality(container.Factory(), nullptr), 0);
}
