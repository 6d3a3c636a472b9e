// Previews: the renderer's start-up (once per process, measured apart), then a preview of a sphere of
// 2 x n x n triangles (n = 4 and 32: 32 and 2,048 triangles) with its 64-sided equator: rendered at
// 300 x 253, zoomed to 130 x 110 and encoded as JPEG at quality 75, and each step alone.

#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KORJPEGPixelImage.h"
#include "KORPixelImage.h"
#include "KORPrintRepImage.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// A sphere of radius 2 about (1, -2, 3), its triangles grey-blue, its equator red.
struct BenchPreviewScene
{
  KOR3DCustomRep rep;
  explicit BenchPreviewScene(int iRings)
  {
    const int kRings = iRings;
    const int kSegments = iRings;
    std::vector<float> vertices;
    for (int ring = 0; ring <= kRings; ++ring)
      for (int segment = 0; segment < kSegments; ++segment)
      {
        const double theta = std::numbers::pi * ring / kRings;
        const double phi = 2.0 * std::numbers::pi * segment / kSegments;
        vertices.insert(vertices.end(), {static_cast<float>(1.0 + 2.0 * std::sin(theta) * std::cos(phi)),
                                         static_cast<float>(-2.0 + 2.0 * std::sin(theta) * std::sin(phi)),
                                         static_cast<float>(3.0 + 2.0 * std::cos(theta))});
      }
    std::vector<int> triangles;
    for (int ring = 0; ring < kRings; ++ring)
      for (int segment = 0; segment < kSegments; ++segment)
      {
        const int a = ring * kSegments + segment;
        const int b = ring * kSegments + (segment + 1) % kSegments;
        const int c = a + kSegments;
        const int d = b + kSegments;
        for (const int corner : {a, b, d, a, d, c})
          triangles.push_back(3 * corner);
      }
    const float normal[3] = {0.f, 0.f, 1.f};
    KORGraphicAttributeSet faces;
    faces.SetColorRGBA(90, 110, 170, 255);
    rep.AddGP(new KOR3DFaceGP(vertices.data(), static_cast<int>(vertices.size()), normal, 3, triangles.data(),
                              static_cast<int>(triangles.size() / 3), nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr,
                              0, 0),
              faces);
    std::vector<float> equator;
    for (int segment = 0; segment <= 64; ++segment)
    {
      const double phi = 2.0 * std::numbers::pi * segment / 64;
      equator.insert(equator.end(), {static_cast<float>(1.0 + 2.0 * std::cos(phi)),
                                     static_cast<float>(-2.0 + 2.0 * std::sin(phi)), 3.f});
    }
    KORGraphicAttributeSet edge;
    edge.SetColorRGBA(200, 30, 30, 255);
    rep.AddGP(new KOR3DLineGP(equator.data(), 65, 0, 0), edge);
  }
};

// The raster a preview of 130 x 110 is made from: 300 wide, as high as the ratio asks.
constexpr int kRasterWidth = 300;
constexpr int kRasterHeight = 110 * 300 / 130;
constexpr float kZoom = 130.f * 0.0033333334f;

// The first start of the renderer, timed by hand: a benchmark repeats its body, the start happens once.
void RendererStartUp(benchmark::State& ioState)
{
  const auto start = std::chrono::steady_clock::now();
  const bool started = KORStartPrintRenderer();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : ioState)
    ioState.SetIterationTime(seconds);
  ioState.counters["started"] = started ? 1 : 0;
  if (!started)
    ioState.SkipWithError("no renderer");
}

void PreviewMade(benchmark::State& ioState)
{
  if (!KORStartPrintRenderer())
  {
    ioState.SkipWithError("no renderer");
    return;
  }
  const BenchPreviewScene scene(static_cast<int>(ioState.range(0)));
  std::vector<uint8_t> bytes;
  for (auto _ : ioState)
  {
    const std::unique_ptr<KORPixelImage> raster = KORPrint3DRepImage(&scene.rep, kRasterWidth, kRasterHeight);
    const std::unique_ptr<KORPixelImage> preview = raster ? raster->CreateZoomedImage(kZoom, 2) : nullptr;
    if (!preview || WriteToMemoryJPEGPixelImage(*preview, 75, bytes) != 0)
    {
      ioState.SkipWithError("no preview");
      return;
    }
    benchmark::DoNotOptimize(bytes.data());
  }
  ioState.counters["jpeg_bytes"] = static_cast<double>(bytes.size());
  ioState.counters["triangles"] = 2.0 * ioState.range(0) * ioState.range(0);
}

void PreviewRendered(benchmark::State& ioState)
{
  if (!KORStartPrintRenderer())
  {
    ioState.SkipWithError("no renderer");
    return;
  }
  const BenchPreviewScene scene(static_cast<int>(ioState.range(0)));
  for (auto _ : ioState)
    benchmark::DoNotOptimize(KORPrint3DRepImage(&scene.rep, kRasterWidth, kRasterHeight));
}

void PreviewZoomed(benchmark::State& ioState)
{
  const auto raster = KORPixelImage::CreateFilled(kRasterWidth, kRasterHeight, {90, 110, 170});
  for (auto _ : ioState)
    benchmark::DoNotOptimize(raster->CreateZoomedImage(kZoom, 2));
}

void PreviewEncoded(benchmark::State& ioState)
{
  if (!KORStartPrintRenderer())
  {
    ioState.SkipWithError("no renderer");
    return;
  }
  const BenchPreviewScene scene(static_cast<int>(ioState.range(0)));
  const auto preview = KORPrint3DRepImage(&scene.rep, 130, 110);
  std::vector<uint8_t> bytes;
  for (auto _ : ioState)
    benchmark::DoNotOptimize(WriteToMemoryJPEGPixelImage(*preview, 75, bytes));
  ioState.counters["jpeg_bytes"] = static_cast<double>(bytes.size());
}

void PreviewDecoded(benchmark::State& ioState)
{
  const auto picture = KORPixelImage::CreateFilled(130, 110, {90, 110, 170});
  std::vector<uint8_t> bytes;
  WriteToMemoryJPEGPixelImage(*picture, 75, bytes);
  for (auto _ : ioState)
    benchmark::DoNotOptimize(ReadMemoryJPEGPixelImage(bytes.data(), bytes.size()));
}
} // namespace

BENCHMARK(RendererStartUp)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewMade)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewRendered)->Arg(4)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewZoomed)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreviewEncoded)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreviewDecoded)->Unit(benchmark::kMicrosecond);
