#include "KOR2DArcCircleGP.h"
#include "KOR2DCustomRep.h"
#include "KOR3DBagRep.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KORChildProcess.h"
#include "KORPixelImage.h"
#include "KORPrintRepImage.h"
#include "KORPrintView.h"
#include "KORRep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

namespace
{
using KORPrintPoint = std::array<double, 3>;
using KORPrintRGB = std::array<uint8_t, 3>;

constexpr KORPrintRGB KORPrintBoxColour{200, 40, 60};
constexpr KORPrintRGB KORPrintWhite{255, 255, 255};

// The corners of a box of half sides (1, 1.5, 2) turned 40 degrees about (1, 2, 3) and moved to (3, -2, 5).
std::array<KORPrintPoint, 8> KORPrintTurnedBoxCorners()
{
  const double n = std::sqrt(14.0), x = 1.0 / n, y = 2.0 / n, z = 3.0 / n;
  const double a = 40.0 * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
  const double r[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                          {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                          {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
  const double half[3] = {1.0, 1.5, 2.0};
  const double centre[3] = {3.0, -2.0, 5.0};
  std::array<KORPrintPoint, 8> corners{};
  for (int i = 0; i < 8; ++i)
  {
    const double local[3] = {(i & 1 ? 1 : -1) * half[0], (i & 2 ? 1 : -1) * half[1], (i & 4 ? 1 : -1) * half[2]};
    for (int k = 0; k < 3; ++k)
      corners[i][k] = centre[k] + r[k][0] * local[0] + r[k][1] * local[1] + r[k][2] * local[2];
  }
  return corners;
}

// The twelve triangles of the box's six sides, as corner numbers.
constexpr int KORPrintBoxTriangles[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                                             {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};

// The box as a mesh primitive of a custom representation, held in a bag.
struct KORPrintBoxInBag
{
  KOR3DCustomRep custom;
  KOR3DBagRep bag;
  KORPrintBoxInBag()
  {
    std::vector<float> vertices;
    for (const KORPrintPoint& corner : KORPrintTurnedBoxCorners())
      vertices.insert(vertices.end(), corner.begin(), corner.end());
    std::vector<int> triangles;
    for (const auto& triangle : KORPrintBoxTriangles)
      for (const int corner : triangle)
        triangles.push_back(3 * corner);
    const float normal[3] = {0.0f, 0.0f, 1.0f};
    auto* face = new KOR3DFaceGP(vertices.data(), static_cast<int>(vertices.size()), normal, 3, triangles.data(), 12,
                                 nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0);
    KORGraphicAttributeSet set;
    set.SetColorRGBA(KORPrintBoxColour[0], KORPrintBoxColour[1], KORPrintBoxColour[2], 255);
    custom.AddGP(face, set);
    bag.AddChild(&custom);
  }
  ~KORPrintBoxInBag() { bag.RemoveChild(&custom); }
};

// The box as the representation's own triangles.
std::unique_ptr<KORRep> KORPrintBoxAsOwnTriangles()
{
  auto rep = std::make_unique<KORRep>();
  const auto corners = KORPrintTurnedBoxCorners();
  std::vector<double> coordinates;
  for (const auto& triangle : KORPrintBoxTriangles)
    for (const int corner : triangle)
      coordinates.insert(coordinates.end(), corners[corner].begin(), corners[corner].end());
  EXPECT_TRUE(rep->AddPrimitive(KORRep::Kind::Triangles, coordinates,
                                {KORPrintBoxColour[0], KORPrintBoxColour[1], KORPrintBoxColour[2]}));
  return rep;
}

double KORPrintDot(const KORPrintPoint& iA, const KORPrintPoint& iB)
{
  return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2];
}

using KORPrintPixelPoint = std::array<double, 2>;

double KORPrintCross(const KORPrintPixelPoint& iO, const KORPrintPixelPoint& iA, const KORPrintPixelPoint& iB)
{
  return (iA[0] - iO[0]) * (iB[1] - iO[1]) - (iA[1] - iO[1]) * (iB[0] - iO[0]);
}

// The convex hull of points of the image, counterclockwise in (column, row) (monotone chain).
std::vector<KORPrintPixelPoint> KORPrintHull(std::vector<KORPrintPixelPoint> iPoints)
{
  std::sort(iPoints.begin(), iPoints.end());
  std::vector<KORPrintPixelPoint> hull(2 * iPoints.size());
  size_t k = 0;
  for (size_t i = 0; i < iPoints.size(); ++i)
  {
    while (k >= 2 && KORPrintCross(hull[k - 2], hull[k - 1], iPoints[i]) <= 0)
      --k;
    hull[k++] = iPoints[i];
  }
  for (size_t i = iPoints.size() - 1, lower = k + 1; i-- > 0;)
  {
    while (k >= lower && KORPrintCross(hull[k - 2], hull[k - 1], iPoints[i]) <= 0)
      --k;
    hull[k++] = iPoints[i];
  }
  hull.resize(k - 1);
  return hull;
}

// The signed distance in pixels from a point of the image to the hull's outline, positive inside.
double KORPrintDistanceInside(const std::vector<KORPrintPixelPoint>& iHull, double iX, double iY)
{
  double inside = 1e300;
  for (size_t i = 0; i < iHull.size(); ++i)
  {
    const auto& a = iHull[i];
    const auto& b = iHull[(i + 1) % iHull.size()];
    inside = std::min(inside, KORPrintCross(a, b, {iX, iY}) / std::hypot(b[0] - a[0], b[1] - a[1]));
  }
  return inside;
}

struct KORPrintOutlineCase
{
  const char* name;
  bool givenView;
  bool ownTriangles;
};

// Pixel columns and rows (from the top) of the box's corners in a 130 x 110 image: for the fitted view
// the outline's box centred and scaled to 90% of the side it reaches first, for the given one the
// view's own mapping.
std::vector<std::array<double, 2>> KORPrintProjectCorners(const KORPrintView* iView, int iWidth, int iHeight)
{
  KORPrintPoint right{1, 0, 0}, up{0, 1, 0}, centre{0, 0, 0};
  double scale = 0.0;
  const auto corners = KORPrintTurnedBoxCorners();
  if (iView)
  {
    const KORPrintPoint d = iView->direction;
    KORPrintPoint r{d[1] * iView->up[2] - d[2] * iView->up[1], d[2] * iView->up[0] - d[0] * iView->up[2],
                    d[0] * iView->up[1] - d[1] * iView->up[0]};
    const double rn = std::sqrt(KORPrintDot(r, r));
    const double dn = std::sqrt(KORPrintDot(d, d));
    for (int i = 0; i < 3; ++i)
      right[i] = r[i] / rn;
    up = {(right[1] * d[2] - right[2] * d[1]) / dn, (right[2] * d[0] - right[0] * d[2]) / dn,
          (right[0] * d[1] - right[1] * d[0]) / dn};
    centre = iView->centre;
    scale = iView->scale;
  }
  else
  {
    double low[2] = {1e300, 1e300}, high[2] = {-1e300, -1e300};
    for (const auto& corner : corners)
      for (int k = 0; k < 2; ++k)
      {
        low[k] = std::min(low[k], corner[k]);
        high[k] = std::max(high[k], corner[k]);
      }
    centre = {0.5 * (low[0] + high[0]), 0.5 * (low[1] + high[1]), 0.0};
    scale = 0.9 * std::min(iWidth / (high[0] - low[0]), iHeight / (high[1] - low[1]));
  }
  std::vector<std::array<double, 2>> projected;
  for (const auto& corner : corners)
  {
    const KORPrintPoint offset{corner[0] - centre[0], corner[1] - centre[1], corner[2] - centre[2]};
    projected.push_back({iWidth / 2.0 + scale * KORPrintDot(offset, right), iHeight / 2.0 - scale * KORPrintDot(offset, up)});
  }
  return projected;
}
} // namespace

TEST(KORPrintRepImageTest, TurnedBoxFillsItsProjectedOutlineOnWhite)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  constexpr int width = 130, height = 110;
  KORPrintView tilted;
  tilted.centre = {3.2, -1.9, 4.7};
  tilted.direction = {-1.0, -0.5, -2.0};
  tilted.up = {0.0, 0.0, 1.0};
  tilted.scale = 17.0;
  const KORPrintOutlineCase cases[] = {{"mesh in a bag, fitted view", false, false},
                                       {"own triangles, fitted view", false, true},
                                       {"mesh in a bag, tilted view", true, false},
                                       {"own triangles, tilted view", true, true}};
  for (const KORPrintOutlineCase& test : cases)
  {
    SCOPED_TRACE(test.name);
    KORPrintBoxInBag inBag;
    const std::unique_ptr<KORRep> own = KORPrintBoxAsOwnTriangles();
    const KORRep* rep = test.ownTriangles ? own.get() : &inBag.bag;
    const KORPrintView* view = test.givenView ? &tilted : nullptr;
    const std::unique_ptr<KORPixelImage> image =
      view ? KORPrint3DRepImage(rep, width, height, *view) : KORPrint3DRepImage(rep, width, height);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->GetWidth(), width);
    ASSERT_EQ(image->GetHeight(), height);
    const auto hull = KORPrintHull(KORPrintProjectCorners(view, width, height));
    int inside = 0, outside = 0, wrong = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
      {
        const double distance = KORPrintDistanceInside(hull, x + 0.5, y + 0.5);
        if (std::abs(distance) <= 1.0)
          continue;
        const KORPrintRGB expected = distance > 0 ? KORPrintBoxColour : KORPrintWhite;
        ++(distance > 0 ? inside : outside);
        if (image->GetPixel(x, y) != expected && ++wrong <= 5)
          ADD_FAILURE() << "pixel " << x << ", " << y << (distance > 0 ? " inside" : " outside");
      }
    EXPECT_EQ(wrong, 0);
    // The box covers a good part of the image and leaves white around it.
    EXPECT_GT(inside, width * height / 8);
    EXPECT_GT(outside, width * height / 10);
  }
}

TEST(KORPrintRepImageTest, NearerSquareHidesFartherWhateverTheOrder)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  // Looking along -z: the square at z = 1 is in front of the one at z = -1.
  auto square = [](double iZ, double iHalf) {
    return std::vector<double>{-iHalf, -iHalf, iZ, iHalf, -iHalf, iZ, iHalf, iHalf, iZ,
                               -iHalf, -iHalf, iZ, iHalf, iHalf, iZ, -iHalf, iHalf, iZ};
  };
  for (const bool frontFirst : {true, false})
  {
    SCOPED_TRACE(frontFirst ? "front drawn first" : "front drawn last");
    KORRep rep;
    const std::array<int, 3> front{0, 0, 255}, back{0, 255, 0};
    if (frontFirst)
      rep.AddPrimitive(KORRep::Kind::Triangles, square(1.0, 1.0), front);
    rep.AddPrimitive(KORRep::Kind::Triangles, square(-1.0, 2.0), back);
    if (!frontFirst)
      rep.AddPrimitive(KORRep::Kind::Triangles, square(1.0, 1.0), front);
    const std::unique_ptr<KORPixelImage> image = KORPrint3DRepImage(&rep, 41, 41);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetPixel(20, 20), (KORPrintRGB{0, 0, 255}));
    EXPECT_EQ(image->GetPixel(4, 4), (KORPrintRGB{0, 255, 0}));
  }
}

TEST(KORPrintRepImageTest, LinesAndArcsAreDrawnInTheirColours)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  // A 3D polyline along the diagonal of the fitted image: its middle pixel (or a neighbour) has its colour.
  KOR3DCustomRep lines;
  const float points[6] = {-1.0f, -1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
  KORGraphicAttributeSet set;
  set.SetColorRGBA(10, 20, 230, 255);
  lines.AddGP(new KOR3DLineGP(points, 2, 0, 0), set);
  // A full circle of the parameter plane of radius 2 about (7, -3), on a grey support.
  KOR2DCustomRep circle;
  const float centre[2] = {7.0f, -3.0f};
  circle.AddGP(new KOR2DArcCircleGP(centre, 2.0f, 0.0f, static_cast<float>(2.0 * std::numbers::pi), 0, 0), set);
  const std::unique_ptr<KORPixelImage> line = KORPrint3DRepImage(&lines, 51, 51);
  const std::unique_ptr<KORPixelImage> arc = KORPrint2DRepImage(&circle, 51, 51, {128, 128, 128});
  ASSERT_NE(line, nullptr);
  ASSERT_NE(arc, nullptr);
  auto near = [](const KORPixelImage& iImage, double iX, double iY, const KORPrintRGB& iColour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (iImage.GetPixel(static_cast<int>(iX) + dx, static_cast<int>(iY) + dy) == iColour)
          return true;
    return false;
  };
  const KORPrintRGB blue{10, 20, 230};
  EXPECT_TRUE(near(*line, 25.5, 25.5, blue));
  EXPECT_EQ(line->GetPixel(5, 5), KORPrintWhite); // off the diagonal, which rises to the right
  // Fitted: the circle's outline fills 90% of the side, radius 0.45 x 51 pixels about the middle.
  const double radius = 0.45 * 51;
  for (int i = 0; i < 16; ++i)
  {
    const double angle = i * std::numbers::pi / 8;
    EXPECT_TRUE(near(*arc, 25.5 + radius * std::cos(angle), 25.5 - radius * std::sin(angle), blue)) << "at " << i;
  }
  EXPECT_EQ(arc->GetPixel(25, 25), (KORPrintRGB{128, 128, 128}));
}

TEST(KORPrintRepImageTest, RefusedArgumentsGiveNoImage)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  const std::unique_ptr<KORRep> box = KORPrintBoxAsOwnTriangles();
  EXPECT_EQ(KORPrint3DRepImage(nullptr, 130, 110), nullptr);
  EXPECT_EQ(KORPrint2DRepImage(nullptr, 130, 110), nullptr);
  const int sizes[][2] = {{0, 110}, {130, 0}, {-1, 110}, {130, -5}, {KORPixelImage::MaxSide + 1, 10}};
  for (const auto& size : sizes)
    EXPECT_EQ(KORPrint3DRepImage(box.get(), size[0], size[1]), nullptr) << size[0] << " x " << size[1];
  KORPrintView views[5];
  views[0].direction = {0.0, 0.0, 0.0};
  views[1].up = {0.0, 0.0, -2.0}; // parallel to the direction
  views[2].scale = 0.0;
  views[3].scale = std::nan("");
  views[4].centre = {0.0, std::numeric_limits<double>::infinity(), 0.0};
  for (const KORPrintView& view : views)
    EXPECT_EQ(KORPrint3DRepImage(box.get(), 20, 20, view), nullptr);
  // An empty representation is drawn: the support alone.
  const KORRep empty;
  const std::unique_ptr<KORPixelImage> blank = KORPrint3DRepImage(&empty, 8, 6);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->GetPixels(), std::vector<uint8_t>(8 * 6 * 3, 255));
}

TEST(KORPrintRepImageTest, DamagedScenesAreDrawnSoundly)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  // A mesh whose second triangle has a corner not finite draws as the first triangle alone: the view is
  // fitted to what is drawn.
  const float vertices[] = {0.f, 0.f, 1.f, 2.f, 0.f, 1.f, 0.f, 3.f, 1.f, std::nanf(""), 1.f, 1.f};
  const int first[] = {0, 3, 6};
  const int both[] = {0, 3, 6, 0, 6, 9};
  const float normal[3] = {0.f, 0.f, 1.f};
  KOR3DCustomRep clean, damaged;
  clean.AddGP(new KOR3DFaceGP(vertices, 9, normal, 3, first, 1, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0));
  damaged.AddGP(new KOR3DFaceGP(vertices, 12, normal, 3, both, 2, nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 0, 0));
  const auto expected = KORPrint3DRepImage(&clean, 40, 30);
  const auto drawn = KORPrint3DRepImage(&damaged, 40, 30);
  ASSERT_NE(expected, nullptr);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->GetPixels(), expected->GetPixels());
  EXPECT_NE(expected->GetPixels(), std::vector<uint8_t>(40 * 30 * 3, 255));
  // Two bags holding each other, one of them the mesh too: each branch is walked once.
  KOR3DBagRep outer, inner;
  outer.AddChild(&inner);
  outer.AddChild(&clean);
  inner.AddChild(&outer);
  const auto looped = KORPrint3DRepImage(&outer, 40, 30);
  inner.RemoveChild(&outer);
  outer.RemoveChild(&inner);
  outer.RemoveChild(&clean);
  ASSERT_NE(looped, nullptr);
  EXPECT_EQ(looped->GetPixels(), expected->GetPixels());
}

TEST(KORPrintRepImageTest, ThreadsTakeTurnsAtTheRenderer)
{
  ASSERT_TRUE(KORStartPrintRenderer());
  // Each image is drawn in its caller's thread: the renderer is handed from thread to thread, and every
  // image is the one a single thread gets.
  const std::unique_ptr<KORRep> box = KORPrintBoxAsOwnTriangles();
  const auto expected = KORPrint3DRepImage(box.get(), 64, 48);
  ASSERT_NE(expected, nullptr);
  std::atomic<int> same{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 4; ++i)
      {
        const auto image = KORPrint3DRepImage(box.get(), 64, 48);
        if (image && image->GetPixels() == expected->GetPixels())
          ++same;
      }
    });
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(same.load(), 12);
}

TEST(KORPrintRepImageTest, NoRendererGivesNoImage)
{
  const KORTestEnvironment environment{{"KOR_PRINT_RENDERER", "none"}};
  KOR_TEST_IN_CHILD_PROCESS();
  EXPECT_FALSE(KORStartPrintRenderer());
  const std::unique_ptr<KORRep> box = KORPrintBoxAsOwnTriangles();
  EXPECT_EQ(KORPrint3DRepImage(box.get(), 130, 110), nullptr);
  EXPECT_EQ(KORPrint2DRepImage(box.get(), 130, 110), nullptr);
}
