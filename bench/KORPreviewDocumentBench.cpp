#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KORApplicationFrame.h"
#include "KORClassMacros.h"
#include "KORDocument.h"
#include "KORFeatureDocument.h"
#include "KORI3DGeoVisu.h"
#include "KORPrintRepImage.h"
#include "KORSession.h"
#include "KORVisuDocument.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

// A document root shown in 3D as a sphere of 2 x 32 x 32 triangles.
class BenchPreviewRoot : public KORI3DGeoVisu
{
  KORDeclareClass
public:
  BenchPreviewRoot()
  {
    constexpr int kRings = 32;
    std::vector<float> vertices;
    for (int ring = 0; ring <= kRings; ++ring)
      for (int segment = 0; segment < kRings; ++segment)
      {
        const double theta = std::numbers::pi * ring / kRings;
        const double phi = 2.0 * std::numbers::pi * segment / kRings;
        vertices.insert(vertices.end(), {static_cast<float>(2.0 * std::sin(theta) * std::cos(phi)),
                                         static_cast<float>(2.0 * std::sin(theta) * std::sin(phi)),
                                         static_cast<float>(2.0 * std::cos(theta))});
      }
    std::vector<int> triangles;
    for (int ring = 0; ring < kRings; ++ring)
      for (int segment = 0; segment < kRings; ++segment)
      {
        const int a = ring * kRings + segment, b = ring * kRings + (segment + 1) % kRings;
        for (const int corner : {a, b, b + kRings, a, b + kRings, a + kRings})
          triangles.push_back(3 * corner);
      }
    const float normal[3] = {0.f, 0.f, 1.f};
    KORGraphicAttributeSet faces;
    faces.SetColorRGBA(90, 110, 170, 255);
    _rep.AddGP(new KOR3DFaceGP(vertices.data(), static_cast<int>(vertices.size()), normal, 3, triangles.data(),
                               static_cast<int>(triangles.size() / 3), nullptr, 0, nullptr, nullptr, 0, nullptr,
                               nullptr, 0, 0),
               faces);
  }
  KORRep* GiveRep() override { return &_rep; }
  KORRep* GetRep() override { return &_rep; }
  KORRep* BuildRep() override { return nullptr; }
  int ModifyRep(const KORNotification&) override { return 0; }
  void UnreferenceRep() override {}
  int BuildRepPath(KORPathElement&, KORRepPath&) override { return 0; }
  int BuildHighlightLook(KORPathElement&, KORRepPath&) override { return 0; }
  int DecodeGraphic(KORPickPath&, KORPathElement&) override { return 0; }

private:
  KOR3DCustomRep _rep;
};

KORImplementClass(BenchPreviewRoot, Implementation, KORI3DGeoVisu, KORPrintBench)

namespace
{
// The preview a save stores: the document's root drawn, shrunk to 130 x 110 and kept as JPEG in its
// "KORPreview" set.
void PreviewStoredInDocument(benchmark::State& ioState)
{
  if (!KORStartPrintRenderer())
  {
    ioState.SkipWithError("no renderer");
    return;
  }
  KORSession::Create_Session("bench previews");
  auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", "bench-preview.part"));
  auto* root = new BenchPreviewRoot;
  document->AddContainer("root", root);
  root->Release();
  KORApplicationFrame frame;
  KORVisuDocument visu(document);
  for (auto _ : ioState)
    benchmark::DoNotOptimize(visu.StorePreview());
  ioState.counters["jpeg_bytes"] =
    static_cast<double>(document->FindPropertySet("KORPreview")->at("Thumbnail").size());
  KORSession::Delete_Session();
}
} // namespace

BENCHMARK(PreviewStoredInDocument)->Unit(benchmark::kMillisecond);
