#include "KOROleSiteFixture.h"

#include "KOR2DImagePixelRep.h"
#include "KORChildProcess.h"
#include "KORI2DGeoVisu.h"
#include "KORPixelImage.h"
#include "KORRep.h"
#include "KORSpecSiteController.h"
#include "KORUniqueTempFile.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace
{
// A BMP of 24 bits a pixel, rows bottom up; pixel (x, y) from the top has the colour (10x, 20y, 7).
std::vector<unsigned char> KOROleTestBitmap(int iWidth, int iHeight)
{
  const size_t stride = (static_cast<size_t>(iWidth) * 3 + 3) / 4 * 4;
  std::vector<unsigned char> bytes(54 + stride * static_cast<size_t>(iHeight), 0);
  auto put = [&bytes](size_t iAt, uint32_t iValue, int iCount) {
    for (int i = 0; i < iCount; ++i)
      bytes[iAt + static_cast<size_t>(i)] = static_cast<unsigned char>(iValue >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<uint32_t>(bytes.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(iWidth), 4);
  put(22, static_cast<uint32_t>(iHeight), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < iHeight; ++y)
    for (int x = 0; x < iWidth; ++x)
    {
      const size_t at = 54 + static_cast<size_t>(iHeight - 1 - y) * stride + static_cast<size_t>(x) * 3;
      bytes[at] = 7;
      bytes[at + 1] = static_cast<unsigned char>(20 * y);
      bytes[at + 2] = static_cast<unsigned char>(10 * x);
    }
  return bytes;
}

class KOROleSiteDisplayTest : public KOROleSiteFixture
{
protected:
  void SetUp() override
  {
    KOROleSiteFixture::SetUp();
    _site = AddSite(NewObject(), 0);
    SetDouble(_site, "XPos", 10);
    SetDouble(_site, "YPos", 20);
    SetDouble(_site, "Width", 100);
    SetDouble(_site, "Height", 50);
    _folder = KORUniqueTempFile("ole-icons");
    std::filesystem::create_directories(_folder);
  }
  void TearDown() override
  {
    std::filesystem::remove_all(_folder);
    KOROleSiteFixture::TearDown();
  }
  KORI2DGeoVisu* Visu(KORBaseUnknown* iSite)
  {
    void* found = nullptr;
    return SUCCEEDED(iSite->QueryInterface(IID_KORI2DGeoVisu, &found)) ? static_cast<KORI2DGeoVisu*>(found) : nullptr;
  }

  KORFeature* _site = nullptr;
  std::string _folder;
};

// The picture covers Width by Height view units from the corner, whatever its pixels and zoom.
TEST_F(KOROleSiteDisplayTest, PictureCoversThePlacedRectangle)
{
  InsertedOf(_site)->SetImage(KOROleTestBitmap(4, 2));
  {
    std::ofstream icon(_folder + "/OLEObject.bmp", std::ios::binary);
    const std::vector<unsigned char> bytes = KOROleTestBitmap(5, 3);
    icon.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string list = _folder + "-missing:" + _folder;
  KORTestEnvironment environment{{"KORGraphicPath", list.c_str()}};
  struct Case
  {
    const char* name;
    double zoom;
    bool iconic;
    int width;
    int height;
  };
  const Case cases[] = {{"no zoom", -1, false, 4, 2},   {"zoom 0", 0, false, 4, 2}, {"zoom 1", 1, false, 4, 2},
                        {"zoom 2", 2, false, 8, 4},     {"zoom 0.5", 0.5, false, 2, 1},
                        {"not a zoom", -3, false, 4, 2}, {"icon", -1, true, 5, 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetDouble(_site, "ZoomFactor", c.zoom);
    _site->SetOctet(Key(_site, "IconicRepresentation"), c.iconic ? 1 : 0, 0);
    KORI2DGeoVisu* visu = Visu(_site);
    ASSERT_NE(visu, nullptr);
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    auto* image = dynamic_cast<KOR2DImagePixelRep*>(rep.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetX(), 10.f);
    EXPECT_EQ(image->GetY(), 20.f);
    ASSERT_NE(image->GetImage(), nullptr);
    EXPECT_EQ(image->GetImage()->GetWidth(), c.width);
    EXPECT_EQ(image->GetImage()->GetHeight(), c.height);
    EXPECT_NEAR(image->GetWidth(), 100, 1e-4);
    EXPECT_NEAR(image->GetHeight(), 50, 1e-4);
    EXPECT_EQ(image->GetId(), _site);
    // Rows read top first: the last pixel is the bottom-right one.
    if (c.width == 4 || c.iconic)
    {
      const int x = c.width - 1;
      const int y = c.height - 1;
      EXPECT_EQ(image->GetImage()->GetPixel(x, y),
                (std::array<uint8_t, 3>{static_cast<uint8_t>(10 * x), static_cast<uint8_t>(20 * y), 7}));
    }
    EXPECT_EQ(KORSpecSiteController::GetController().IsRegistered(_site), 1);
    visu->Release();
    EXPECT_EQ(KORSpecSiteController::GetController().IsRegistered(_site), 0) << "registered while drawn";
  }
}

TEST_F(KOROleSiteDisplayTest, NoPictureNoRepresentation)
{
  std::vector<unsigned char> damaged = KOROleTestBitmap(4, 2);
  damaged.resize(damaged.size() - 1);
  KORFeature* bare = _document->CreateFeature("KOROleSite", "Bare");
  struct Case
  {
    const char* name;
    KORFeature* site;
    std::vector<unsigned char> image;
    bool iconic;
    const char* path;
    int registered;
  };
  const Case cases[] = {
    {"no inserted object", bare, {}, false, nullptr, 0},
    {"no picture", _site, {}, false, nullptr, 1},
    {"damaged picture", _site, damaged, false, nullptr, 1},
    {"icon not on the path", _site, KOROleTestBitmap(4, 2), true, "/nonexistent-ole-icons", 1},
    {"no icon path", _site, KOROleTestBitmap(4, 2), true, nullptr, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KORTestEnvironment environment{{"KORGraphicPath", c.path}};
    if (KOROleInsertedObject* inserted = InsertedOf(c.site))
      inserted->SetImage(c.image);
    c.site->SetOctet(Key(c.site, "IconicRepresentation"), c.iconic ? 1 : 0, 0);
    KORI2DGeoVisu* visu = Visu(c.site);
    ASSERT_NE(visu, nullptr);
    std::unique_ptr<KORRep> rep(visu->BuildRep());
    EXPECT_EQ(rep, nullptr);
    EXPECT_EQ(KORSpecSiteController::GetController().IsRegistered(c.site), c.registered);
    visu->Release();
  }
}
} // namespace
