// Rolling-edge paths of a legacy solid: the legacy edges that its two supports share, found among the
// face records of a B-rep of 1e3 faces whose supports' records come last (OnlyAppuis), and the edges
// that two faces of 1e3 edges and 1e3 curves share (GetNbCrvIntersection).

#include "KORCSGExpression.h"
#include "KORCSGRedge.h"
#include "KORCSGSolid.h"
#include "KORImplementationKORVA.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kFaces = 1000;

// A smart solid answering one B-rep element.
class KORCSGPathBenchSolid : public KORCSGSolid
{
public:
  using KORCSGSolid::KORCSGSolid;
  KORRawCollint GetBrep(KORRawCollint&, int) override { return breps; }
  KORRawCollint breps;
};

// An operand whose active primitives are the two supports' nodes.
class KORCSGPathBenchOperand : public KORCSGExpression
{
public:
  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  int Migre(int) override { return 1; }
  KORCSGStatusTypeEnum Check(int) override { return 0; }
  KORCSGExpression* FindByAddress(int) override { return nullptr; }
  int Contains(KORCSGExpression* iNode) override { return iNode == this; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression*, KORCSGExpression*) override { return nullptr; }
  KORRawCollint GetListFC() override { return primitives; }
  KORRawCollint primitives;
};

// Face 1 holds kFaces curves; face 2 has kFaces edges, every other one on a curve of face 1. The B-rep
// holds kFaces faces, one face record each; the supports' records are the last two.
struct KORCSGPathBenchScene
{
  KOROlvModelBuilder builder;
  int a = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int b = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
  int jsol = builder.Solid({a, b}, {{3, 1, 2}});
  int face1 = 0, face2 = 0;
  KORCSGPathBenchSolid* solid = nullptr;
  KORCSGPathBenchOperand* operand = new KORCSGPathBenchOperand;
  KORCSGRedge* redge = nullptr;

  KORCSGPathBenchScene()
  {
    const int plane = builder.Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    std::vector<int> curves{plane}, edges;
    for (int i = 0; i < kFaces; ++i)
    {
      curves.push_back(builder.Point({double(i), 0, 0}));
      edges.push_back(builder.Point({double(i), 1, 0}));
      builder.Chain(edges.back(), 124, {i % 2 ? builder.Point({0, 0, 0}) : curves.back()});
    }
    face1 = builder.Face(plane, {});
    builder.Element(face1).parents = curves;
    face2 = builder.Face(plane, {edges});
    std::vector<int> faces;
    std::vector<KOROlvModelBuilder::RelationRecord> records;
    for (int i = 0; i < kFaces - 2; ++i)
    {
      faces.push_back(builder.Face(plane, {}));
      records.push_back({3, static_cast<int16_t>(i % 100), {i + 1}});
    }
    faces.insert(faces.end(), {face1, face2});
    records.push_back({1, 5, {kFaces - 1}});
    records.push_back({2, 7, {kFaces}});
    const int brep = builder.Holder(24, 1, {});
    builder.Element(brep).parents = faces;
    builder.SetRelationRecords(brep, 0, records);
    builder.MakeSmart(jsol, {});
    solid = new KORCSGPathBenchSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    solid->breps.Append(brep);
    operand->primitives.Append(a);
    operand->primitives.Append(b);
    const int path = builder.Path(-249);
    KOROlvModel::Instance().Script("solep0", {0, {-249, 2, a, 1, 1, b, 1, 2}, {}});
    KOROlvModel::Instance().Script("solepa", {0, {0, 0}, {}});
    KOROlvModel::Instance().Script("sorsr1", {0, {0, 0}, {}});
    redge = new KORCSGRedge(path, solid, 0);
  }
  ~KORCSGPathBenchScene()
  {
    redge->Release();
    operand->Release();
    solid->Release();
  }
};

void BM_CSGPathOnlyAppuis(benchmark::State& ioState)
{
  KORCSGPathBenchScene scene;
  KOROlvModel& model = KOROlvModel::Instance();
  int shared = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    // The relation keys of the two supports, as the kernel answers them.
    model.Script("soljrf", {0, {3}, {}});
    model.Script("soljrf", {0, {5}, {}});
    ioState.ResumeTiming();
    shared = scene.redge->OnlyAppuis(scene.operand, 0);
    benchmark::DoNotOptimize(shared);
  }
  if (shared != kFaces / 2)
    ioState.SkipWithError("wrong count of shared edges");
  ioState.counters["shared"] = shared;
}
BENCHMARK(BM_CSGPathOnlyAppuis)->Unit(benchmark::kMicrosecond);

void BM_CSGPathGetNbCrvIntersection(benchmark::State& ioState)
{
  KORCSGPathBenchScene scene;
  int shared = 0;
  for (auto _ : ioState)
  {
    shared = scene.redge->GetNbCrvIntersection(scene.face1, scene.face2);
    benchmark::DoNotOptimize(shared);
  }
  if (shared != kFaces / 2)
    ioState.SkipWithError("wrong count of shared edges");
  ioState.counters["shared"] = shared;
}
BENCHMARK(BM_CSGPathGetNbCrvIntersection)->Unit(benchmark::kMicrosecond);
} // namespace
