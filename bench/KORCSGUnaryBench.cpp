// A legacy CSG solid of a box under a chain of thicknesses, 1e3 and 1e4 nodes: each thickness offsets a
// face of the node below it, so each migration labels a face of the node below (the face relation of
// that node leads to the box's top face) and looks nodes up by their legacy address in a deep chain.
// Measured: the conversion through the dictionary (tree, check, migration, report), and the labels of
// every thickness's face alone on a migrated tree. Both should grow linearly.

#include "KORBaseUnknown.h"
#include "KORCSGPath.h"
#include "KORCSGSolid.h"
#include "KORCSGUnaryOperation.h"
#include "KORFormat.h"
#include "KORIConvertEntity.h"
#include "KORIPrtFactory.h"
#include "KORImplementationKORVA.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORVABinding.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace
{
// The face of each node that the next thickness offsets.
constexpr int kCSGUnaryFace = 6;

struct KORCSGUnaryChain
{
  KOROlvModelBuilder builder;
  int box = 0;
  // The thickness operations, from the box up, and the face path each one registers.
  std::vector<int> operations;
  std::vector<int> facePaths;
  // The path element of every face relation scripted for a label.
  int relationPath = 0;
  int jsol = 0;

  explicit KORCSGUnaryChain(int iNodes)
  {
    box = builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {10, 10, 10});
    std::vector<int> parents{box};
    std::vector<std::array<int, 3>> history{{0, 1, 0}};
    for (int k = 1; k < iNodes; ++k)
    {
      operations.push_back(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}));
      facePaths.push_back(builder.Path(KORCSGPath::FaceType));
      parents.push_back(operations.back());
      history.push_back({28, -k, k + 1});
    }
    relationPath = builder.Path(KORCSGPath::FaceType);
    jsol = builder.Solid(parents, history);
  }

  // What the legacy kernel answers while the tree is built: one block of one face per thickness, the
  // face of the node below.
  void ScriptTree() const
  {
    KOROlvModel& model = KOROlvModel::Instance();
    for (size_t k = 0; k < operations.size(); ++k)
    {
      model.Script("socle1", {0, {1}, {}});
      model.Script("soclep", {0, {1, model.CreateStack({facePaths[k]})}, {2.0}});
      const int below = k == 0 ? box : operations[k - 1];
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, below, 1, kCSGUnaryFace}, {}});
    }
  }
  // What it answers for iCount labels of a thickness's face: a relation of one path to the box's face.
  void ScriptLabels(size_t iCount) const
  {
    KOROlvModel& model = KOROlvModel::Instance();
    for (size_t i = 0; i < iCount; ++i)
    {
      model.Script("soljrf", {0, {3}, {}});
      model.Script("sosjtp", {0, {1, relationPath}, {}});
      model.Script("solep0", {0, {KORCSGPath::FaceType, 1, box, 1, kCSGUnaryFace}, {}});
    }
  }
  // Every thickness but the first labels a face of a thickness when it migrates.
  void ScriptConversion() const
  {
    ScriptTree();
    ScriptLabels(operations.empty() ? 0 : operations.size() - 1);
  }
};

void BM_CSGUnaryChainConvert(benchmark::State& ioState)
{
  const KORCSGUnaryChain chain(static_cast<int>(ioState.range(0)));
  KORBaseUnknown* bound = KORVABindInterface(chain.jsol, KORIConvertEntity::ClassId(), chain.builder.Model());
  if (!bound)
  {
    ioState.SkipWithError("the legacy solid answers no conversion");
    return;
  }
  const KORIConvertEntity_var converter(static_cast<KORIConvertEntity*>(bound));
  bound->Release();
  KORFormat asked("KORVA_SPEC");
  KORListPtrKORFormat formats;
  formats.Append(&asked);
  size_t features = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KOROlvModel::Instance().ClearScripts();
    chain.ScriptConversion();
    KORMmPartContainer* part = new KORMmPartContainer;
    ioState.ResumeTiming();
    const KORListValKORBaseUnknown_var answer = converter->ConvertEntity(&formats, part);
    benchmark::DoNotOptimize(answer.Size());
    ioState.PauseTiming();
    features = part->GetToolFeatures(part->GetMainTool()).size();
    const bool converted = answer.Size() == 1;
    part->Release();
    ioState.ResumeTiming();
    if (!converted)
    {
      ioState.SkipWithError("the chain was not converted");
      return;
    }
  }
  ioState.counters["features"] = static_cast<double>(features);
  ioState.SetItemsProcessed(ioState.iterations() * ioState.range(0));
}

void BM_CSGUnaryChainLabels(benchmark::State& ioState)
{
  const KORCSGUnaryChain chain(static_cast<int>(ioState.range(0)));
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGSolid* solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(chain.jsol));
  solid->SetPrtContainer(KORIPrtContainer_var(static_cast<KORBaseUnknown*>(part)));
  solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part)));
  solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(part)));
  solid->SetSketchFactory(KORISketchFactory_var(static_cast<KORBaseUnknown*>(part)));
  solid->SetGeoFactory(part->GetGeometricContainer());
  KOROlvModel::Instance().ClearScripts();
  chain.ScriptConversion();
  std::vector<KORCSGUnaryOperation*> nodes;
  if (solid->Tree() && solid->Migre())
    for (KORCSGExpression* node = solid->GetRootExpression(); node && node->IsAKindOf("KORCSGUnaryOperation");
         node = static_cast<KORCSGUnaryOperation*>(node)->GetOperand())
      nodes.push_back(static_cast<KORCSGUnaryOperation*>(node));
  if (nodes.size() != chain.operations.size())
    ioState.SkipWithError("the chain was not migrated");
  size_t labelled = 0;
  for (auto _ : ioState)
  {
    ioState.PauseTiming();
    KOROlvModel::Instance().ClearScripts();
    chain.ScriptLabels(nodes.size());
    ioState.ResumeTiming();
    labelled = 0;
    for (KORCSGUnaryOperation* node : nodes)
      labelled += node->BuildEtiquette(1, kCSGUnaryFace).GetLengthInByte() > 0 ? 1 : 0;
    benchmark::DoNotOptimize(labelled);
  }
  if (labelled != nodes.size())
    ioState.SkipWithError("a face was not labelled");
  ioState.counters["labels"] = static_cast<double>(labelled);
  ioState.SetItemsProcessed(ioState.iterations() * static_cast<long>(nodes.size()));
  solid->Release();
  part->Release();
}
} // namespace

BENCHMARK(BM_CSGUnaryChainConvert)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSGUnaryChainLabels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
