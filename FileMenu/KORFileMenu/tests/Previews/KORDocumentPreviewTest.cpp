#include "KORApplicationFrame.h"
#include "KORChildProcess.h"
#include "KORClassMacros.h"
#include "KORCommandHeader.h"
#include "KORDictionary.h"
#include "KORDocument.h"
#include "KOREventLoop.h"
#include "KORFeatureDocument.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORFrmWindow.h"
#include "KORFileDescriptor.h"
#include "KORFilePreviewExt.h"
#include "KORI2DGeoVisu.h"
#include "KORI3DGeoVisu.h"
#include "KORIDocumentPreview.h"
#include "KORIPersistent.h"
#include "KORJPEGPixelImage.h"
#include "KORMetaClass.h"
#include "KORPixelImage.h"
#include "KORRep.h"
#include "KORSession.h"
#include "KORStorageManager.h"
#include "KORUserEvent.h"
#include "KORUniqueTempFile.h"
#include "KORVisuDocument.h"
#include "SavAsBox.h"
#include "SaveBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr std::array<uint8_t, 3> KORPreviewInk{30, 90, 200};

// A rectangle 2 wide and 1 high centred on (5, -7), on a plane tilted in depth: seen along -z its
// outline is the rectangle whatever the depths.
std::unique_ptr<KORRep> KORPreviewRectangle()
{
  auto rep = std::make_unique<KORRep>();
  auto corner = [](double iX, double iY) {
    const double x = 5.0 + iX, y = -7.0 + iY;
    return std::array<double, 3>{x, y, 4.0 + 0.3 * x - 0.2 * y};
  };
  std::vector<double> coordinates;
  for (const auto& point : {corner(-1, -0.5), corner(1, -0.5), corner(1, 0.5), corner(-1, -0.5), corner(1, 0.5),
                            corner(-1, 0.5)})
    coordinates.insert(coordinates.end(), point.begin(), point.end());
  EXPECT_TRUE(rep->AddPrimitive(KORRep::Kind::Triangles, coordinates, {KORPreviewInk[0], KORPreviewInk[1], KORPreviewInk[2]}));
  return rep;
}

// A root shown in 3D with the rectangle (or nothing).
class KORPreviewTestRoot3D : public KORI3DGeoVisu
{
  KORDeclareClass
public:
  explicit KORPreviewTestRoot3D(bool iShown) : _rep(iShown ? KORPreviewRectangle() : nullptr) {}
  KORRep* GiveRep() override { return _rep.get(); }
  KORRep* GetRep() override { return _rep.get(); }
  KORRep* BuildRep() override { return nullptr; }
  int ModifyRep(const KORNotification&) override { return 0; }
  void UnreferenceRep() override {}
  int BuildRepPath(KORPathElement&, KORRepPath&) override { return 0; }
  int BuildHighlightLook(KORPathElement&, KORRepPath&) override { return 0; }
  int DecodeGraphic(KORPickPath&, KORPathElement&) override { return 0; }

private:
  std::unique_ptr<KORRep> _rep;
};

// A root shown only in 2D, with the rectangle's own primitives.
class KORPreviewTestRoot2D : public KORI2DGeoVisu
{
  KORDeclareClass
public:
  KORPreviewTestRoot2D() : _rep(KORPreviewRectangle()) {}
  KORRep* GiveRep() override { return _rep.get(); }
  KORRep* GetRep() override { return _rep.get(); }
  KORRep* BuildRep() override { return nullptr; }
  int ModifyRep(const KORNotification&) override { return 0; }
  void UnreferenceRep() override {}
  int BuildRepPath(KORPathElement&, KORRepPath&) override { return 0; }
  int BuildHighlightLook(KORPathElement&, KORRepPath&) override { return 0; }
  int DecodeGraphic(KORPickPath&, KORPathElement&) override { return 0; }

private:
  std::unique_ptr<KORRep> _rep;
};

// A root that shows itself in no way.
class KORPreviewTestPlainRoot : public KORBaseUnknown
{
  KORDeclareClass
};
} // namespace

KORImplementClass(KORPreviewTestRoot3D, Implementation, KORI3DGeoVisu, FileMenuTests)
KORImplementClass(KORPreviewTestRoot2D, Implementation, KORI2DGeoVisu, FileMenuTests)
KORImplementClass(KORPreviewTestPlainRoot, Implementation, KORBaseUnknown, FileMenuTests)

namespace
{
class KORDocumentPreviewTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORSession::Delete_Session();
    ASSERT_NE(KORSession::Create_Session("previews"), nullptr);
    _path = KORUniqueTempFile("preview.part");
    std::remove(_path.c_str());
  }
  void TearDown() override
  {
    KORSession::Delete_Session();
    std::remove(_path.c_str());
    KORVisuDocument::ActiveProperties = true;
    KORVisuDocument::ActivePreview = true;
  }

  // A document whose first root is the one given (none for null).
  KORFeatureDocument* MakeDocument(KORBaseUnknown* iRoot)
  {
    auto* document = static_cast<KORFeatureDocument*>(KORDocument::Create("Part", _path.c_str()));
    EXPECT_NE(document, nullptr);
    if (document && iRoot)
    {
      EXPECT_EQ(document->AddContainer("root", iRoot), 1);
    }
    if (iRoot)
      iRoot->Release();
    return document;
  }
public:
  // The preview of a file on disk as a file dialog asks it: of the file's descriptor, through the
  // dictionary.
  static std::unique_ptr<KORPixelImage> FilePreview(const std::string& iPath)
  {
    auto* descriptor = new KORFileDescriptor(iPath.c_str());
    void* found = nullptr;
    const HRESULT answer = descriptor->QueryInterface(IID_KORIDocumentPreview, &found);
    descriptor->Release();
    EXPECT_EQ(answer, S_OK);
    if (answer != S_OK)
      return nullptr;
    auto* preview = static_cast<KORIDocumentPreview*>(found);
    std::unique_ptr<KORPixelImage> image(preview->GetDocumentPreview(1.f, 1.f));
    preview->Release();
    return image;
  }

protected:
  static std::unique_ptr<KORPixelImage> PreviewOf(KORDocument* iDocument, float iWidth, float iHeight)
  {
    void* found = nullptr;
    if (FAILED(iDocument->QueryInterface(IID_KORIDocumentPreview, &found)) || !found)
      return nullptr;
    auto* preview = static_cast<KORIDocumentPreview*>(found);
    std::unique_ptr<KORPixelImage> image(preview->GetDocumentPreview(iWidth, iHeight));
    preview->Release();
    return image;
  }
  static const KORDocument::PropertySet& StoredSet(const KORDocument& iDocument)
  {
    static const KORDocument::PropertySet none;
    const KORDocument::PropertySet* set = iDocument.FindPropertySet("KORPreview");
    return set ? *set : none;
  }

  std::string _path;
};

bool KORPreviewNear(std::array<uint8_t, 3> iA, std::array<uint8_t, 3> iB, int iTolerance)
{
  for (int k = 0; k < 3; ++k)
    if (std::abs(int(iA[k]) - int(iB[k])) > iTolerance)
      return false;
  return true;
}

double KORPreviewPSNR(const KORPixelImage& iA, const KORPixelImage& iB)
{
  double squares = 0.0;
  for (size_t i = 0; i < iA.GetPixels().size(); ++i)
  {
    const double difference = double(iA.GetPixels()[i]) - double(iB.GetPixels()[i]);
    squares += difference * difference;
  }
  return 10.0 * std::log10(255.0 * 255.0 * double(iA.GetPixels().size()) / std::max(squares, 1e-9));
}
} // namespace

// The rectangle of proportions 2 : 1 fills 90% of the 300-pixel drawing's width: 270 x 135 pixels,
// centred; shrunk by 130 / 300 it covers 117 x 58.5 pixels about the middle of a 130 x 110 picture.
TEST_F(KORDocumentPreviewTest, PreviewShowsTheFirstRootFittedAndShrunkToTheAskedSize)
{
  for (const bool in3D : {true, false})
  {
    SCOPED_TRACE(in3D ? "3D root" : "2D root");
    KORBaseUnknown* root = in3D ? static_cast<KORBaseUnknown*>(new KORPreviewTestRoot3D(true))
                                : static_cast<KORBaseUnknown*>(new KORPreviewTestRoot2D);
    KORFeatureDocument* document = MakeDocument(root);
    const std::unique_ptr<KORPixelImage> image = PreviewOf(document, 130.f, 110.f);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 130);
    EXPECT_EQ(image->GetHeight(), 110);
    int inside = 0, outside = 0, wrong = 0;
    for (int y = 0; y < 110; ++y)
      for (int x = 0; x < 130; ++x)
      {
        const double dx = std::abs(x + 0.5 - 65.0), dy = std::abs(y + 0.5 - 55.0);
        // One pixel at the border is a mix of both.
        if (dx < 58.5 - 1.5 && dy < 29.25 - 1.5)
        {
          ++inside;
          wrong += KORPreviewNear(image->GetPixel(x, y), KORPreviewInk, 8) ? 0 : 1;
        }
        else if (dx > 58.5 + 1.5 || dy > 29.25 + 1.5)
        {
          ++outside;
          wrong += KORPreviewNear(image->GetPixel(x, y), {255, 255, 255}, 8) ? 0 : 1;
        }
      }
    EXPECT_GT(inside, 5000);
    EXPECT_GT(outside, 6000);
    EXPECT_EQ(wrong, 0);
    KORSession::GetPtrSession()->RemoveDocument(document);
  }
}

TEST_F(KORDocumentPreviewTest, NoPictureForBadSizesMissingRootsOrARootThatCannotBeShown)
{
  KORFeatureDocument* document = MakeDocument(new KORPreviewTestRoot3D(true));
  const float nan = std::nanf("");
  const float sizes[][2] = {{0.f, 110.f}, {130.f, 0.f}, {-130.f, 110.f}, {130.f, -1.f}, {nan, 110.f}, {130.f, nan}};
  for (const auto& size : sizes)
    EXPECT_EQ(PreviewOf(document, size[0], size[1]), nullptr) << size[0] << " x " << size[1];
  // Wider than the drawing: it is not enlarged.
  const std::unique_ptr<KORPixelImage> wide = PreviewOf(document, 600.f, 300.f);
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->GetWidth(), 300);
  EXPECT_EQ(wide->GetHeight(), 150);
  KORSession::GetPtrSession()->RemoveDocument(document);

  for (KORBaseUnknown* root : {static_cast<KORBaseUnknown*>(nullptr), static_cast<KORBaseUnknown*>(new KORPreviewTestRoot3D(false)),
                               static_cast<KORBaseUnknown*>(new KORPreviewTestPlainRoot)})
  {
    KORFeatureDocument* other = MakeDocument(root);
    EXPECT_EQ(PreviewOf(other, 130.f, 110.f), nullptr);
    // The stored set then says there is no picture.
    KORApplicationFrame frame;
    EXPECT_EQ(KORVisuDocument(other).StorePreview(), 0);
    EXPECT_EQ(StoredSet(*other).at("ThumbnailFormat"), (std::vector<unsigned char>{0, 0}));
    EXPECT_TRUE(StoredSet(*other).at("Thumbnail").empty());
    KORSession::GetPtrSession()->RemoveDocument(other);
  }
}

// The stored picture goes through the document's file and comes back from the file alone.
TEST_F(KORDocumentPreviewTest, StoredPreviewSurvivesTheFileAndReadsBackCloseToTheDrawnOne)
{
  KORFeatureDocument* document = MakeDocument(new KORPreviewTestRoot3D(true));
  const std::unique_ptr<KORPixelImage> drawn = PreviewOf(document, 130.f, 110.f);
  ASSERT_NE(drawn, nullptr);
  {
    // The save stores the picture while the application runs.
    KORApplicationFrame frame;
    ASSERT_EQ(document->SaveAs(_path.c_str(), 0), S_OK);
  }
  EXPECT_NE(document->FindPropertySet("KORSummaryInformation"), nullptr);
  const std::vector<unsigned char>& stored = StoredSet(*document).at("Thumbnail");
  ASSERT_GT(stored.size(), 2u);
  EXPECT_EQ(stored[0], 0xff); // a JPEG stream's start marker
  EXPECT_EQ(stored[1], 0xd8);

  const std::unique_ptr<KORPixelImage> read = FilePreview(_path);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetWidth(), 130);
  ASSERT_EQ(read->GetHeight(), 110);
  EXPECT_GT(KORPreviewPSNR(*drawn, *read), 30.0);

  // A missing file or one without a document gives nothing.
  for (const std::string& path : {_path + ".missing", testing::TempDir()})
  {
    EXPECT_EQ(FilePreview(path), nullptr) << path;
  }
}

TEST_F(KORDocumentPreviewTest, StoredBytesThatAreNoJpegPictureGiveNone)
{
  KORFeatureDocument* document = MakeDocument(nullptr);
  std::vector<uint8_t> jpeg;
  const auto picture = KORPixelImage::CreateFilled(16, 8, {10, 200, 30});
  ASSERT_EQ(WriteToMemoryJPEGPixelImage(*picture, 75, jpeg), 0);
  const std::vector<unsigned char> good(jpeg.begin(), jpeg.end());
  std::vector<unsigned char> flippedHeader = good, zeroFirst = good;
  flippedHeader[1] ^= 0xff;
  zeroFirst[0] = 0;
  const std::vector<unsigned char> formatJpeg{0, 0};
  struct
  {
    const char* what;
    std::vector<unsigned char> format;
    std::vector<unsigned char> thumbnail;
  } cases[] = {
    {"empty thumbnail", formatJpeg, {}},
    {"format 1", {1, 0}, good},
    {"format of one octet", {0}, good},
    {"cut stream", formatJpeg, std::vector<unsigned char>(good.begin(), good.begin() + good.size() / 2)},
    {"flipped header", formatJpeg, flippedHeader},
    {"first octet 0", formatJpeg, zeroFirst},
    {"text", formatJpeg, {'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'}},
  };
  for (const auto& test : cases)
  {
    KORDocument::PropertySet& set = document->GetPropertySet("KORPreview");
    set["ThumbnailFormat"] = test.format;
    set["Thumbnail"] = test.thumbnail;
    EXPECT_EQ(KORFilePreviewExt::ReadStoredPreview(*document), nullptr) << test.what;
  }
  document->GetPropertySet("KORPreview")["ThumbnailFormat"] = formatJpeg;
  document->GetPropertySet("KORPreview")["Thumbnail"] = good;
  const std::unique_ptr<KORPixelImage> read = KORFilePreviewExt::ReadStoredPreview(*document);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetWidth(), 16);
  document->GetPropertySet("KORPreview").erase("Thumbnail");
  EXPECT_EQ(KORFilePreviewExt::ReadStoredPreview(*document), nullptr);
}

TEST_F(KORDocumentPreviewTest, SwitchesAndTheApplicationFrameDecideWhatIsStored)
{
  KORFeatureDocument* document = MakeDocument(new KORPreviewTestRoot3D(true));
  {
    KORApplicationFrame frame;
    KORVisuDocument::ActivePreview = false;
    KORVisuDocument::ActiveProperties = false;
    EXPECT_EQ(KORVisuDocument(document).StorePreview(), 0);
    EXPECT_TRUE(document->GetPropertySets().empty());
    KORVisuDocument::ActiveProperties = true;
    EXPECT_EQ(KORVisuDocument(document).StorePreview(), 0);
    EXPECT_NE(document->FindPropertySet("KORSummaryInformation"), nullptr);
    EXPECT_EQ(document->FindPropertySet("KORPreview"), nullptr);
    KORVisuDocument::ActivePreview = true;
    EXPECT_EQ(KORVisuDocument(document).StorePreview(), 0);
    EXPECT_FALSE(StoredSet(*document).at("Thumbnail").empty());
  }
  // Without a running application no picture is made, and the set says there is none.
  ASSERT_EQ(KORVisuDocument(document).StorePreview(), 0);
  EXPECT_TRUE(StoredSet(*document).at("Thumbnail").empty());
  EXPECT_EQ(KORVisuDocument(nullptr).StorePreview(), -1);
}

// Without a renderer there is no picture, and never a blank one stored in its place.
TEST_F(KORDocumentPreviewTest, NoRendererStoresNoPicture)
{
  const KORTestEnvironment environment{{"KOR_PRINT_RENDERER", "none"}};
  KOR_TEST_IN_CHILD_PROCESS();
  KORFeatureDocument* document = MakeDocument(new KORPreviewTestRoot3D(true));
  EXPECT_EQ(PreviewOf(document, 130.f, 110.f), nullptr);
  KORApplicationFrame frame;
  EXPECT_EQ(KORVisuDocument(document).StorePreview(), 0);
  EXPECT_EQ(StoredSet(*document).at("ThumbnailFormat"), (std::vector<unsigned char>{0, 0}));
  EXPECT_TRUE(StoredSet(*document).at("Thumbnail").empty());
}

TEST_F(KORDocumentPreviewTest, ShowingADocumentMakesItsWindowCurrentOrOpensOne)
{
  KORFeatureDocument* document = MakeDocument(nullptr);
  EXPECT_EQ(KORVisuDocument(document).ShowDocument(), -1); // no application
  KORApplicationFrame frame;
  EXPECT_EQ(KORVisuDocument(document).ShowDocument(), -1); // no editor
  KORFrmEditor* editor = frame.CreateEditor(document);
  KORDocument* other = KORDocument::Create("Part", (_path + ".other").c_str());
  KORFrmEditor* otherEditor = frame.CreateEditor(other);
  KORFrmLayout* layout = KORFrmLayout::GetCurrentLayout();
  ASSERT_NE(layout, nullptr);
  KORFrmWindow* otherWindow = otherEditor->CreateDefaultWindow();
  // Without a window of its own the document gets one, made current.
  EXPECT_EQ(KORVisuDocument(document).ShowDocument(), 0);
  ASSERT_EQ(layout->GetWindowsOf(editor).size(), 1u);
  KORFrmWindow* window = layout->GetWindowsOf(editor).front();
  EXPECT_EQ(layout->GetCurrentWindow(), window);
  // With one, that window comes forward and no other is made.
  ASSERT_EQ(layout->SetCurrentWindow(otherWindow), 1);
  EXPECT_EQ(KORVisuDocument(document).ShowDocument(), 0);
  EXPECT_EQ(layout->GetCurrentWindow(), window);
  EXPECT_EQ(layout->GetWindowList().size(), 2u);
}

namespace
{
// Ink and white pixels of a stored picture of the rectangle, centre and corners (JPEG is lossy).
void KORPreviewExpectRectangle(const KORPixelImage& iImage)
{
  ASSERT_EQ(iImage.GetWidth(), 130);
  ASSERT_EQ(iImage.GetHeight(), 110);
  for (const auto& [x, y] : {std::pair{65, 55}, {20, 40}, {110, 70}})
    EXPECT_TRUE(KORPreviewNear(iImage.GetPixel(x, y), KORPreviewInk, 24)) << x << ", " << y;
  for (const auto& [x, y] : {std::pair{2, 2}, {127, 107}, {65, 10}})
    EXPECT_TRUE(KORPreviewNear(iImage.GetPixel(x, y), {255, 255, 255}, 24)) << x << ", " << y;
}
} // namespace

// What the user saves through the File menu carries its picture, which a file dialog gets back from
// the file's descriptor; with the preview switched off, no preview set is written at all.
TEST_F(KORDocumentPreviewTest, APartSavedThroughSaveAndSaveAsCarriesItsPreview)
{
  KORApplicationFrame frame;
  KOREventLoop& loop = frame.GetEventLoop();
  KORFeatureDocument* document = MakeDocument(new KORPreviewTestRoot3D(true));
  frame.CreateEditor(document);

  KORVisuDocument::ActivePreview = false;
  ASSERT_EQ(document->SaveAs(_path.c_str(), 1), S_OK);
  KORFeatureDocument* read = KORStorageManager::ReadDocumentApart(_path.c_str());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->FindPropertySet("KORPreview"), nullptr) << "preview off: no preview set";
  EXPECT_NE(read->FindPropertySet("KORSummaryInformation"), nullptr) << "the summary set is still on";
  read->Release();
  EXPECT_EQ(FilePreview(_path), nullptr);

  KORVisuDocument::ActivePreview = true;
  document->SetDirty(1);
  auto* save = new SaveBox(nullptr, 0);
  save->_Confirm = 0;
  loop.Run();
  std::unique_ptr<KORPixelImage> saved = FilePreview(_path);
  ASSERT_NE(saved, nullptr) << "Save";
  KORPreviewExpectRectangle(*saved);

  KORUserEvent chosen = KORUserEvent::On("", KORUserEvent::OK);
  chosen.files = {_path + "-copy"};
  loop.Script("Panel1", chosen);
  KORCommandHeader saveAs("SavAsBox", fctCreateSavAsBox);
  ASSERT_NE(saveAs.StartCommand(), nullptr);
  loop.Run();
  const std::string copyPath = document->StorageName();
  ASSERT_NE(copyPath, _path) << "saved as another file";
  std::unique_ptr<KORPixelImage> copied = FilePreview(copyPath);
  std::remove(copyPath.c_str());
  ASSERT_NE(copied, nullptr) << "Save As";
  KORPreviewExpectRectangle(*copied);
  EXPECT_TRUE(loop.GetFailures().empty());
}

// Callers that know the preview interface by its identifier alone find it in the dictionary.
TEST(KORIDocumentPreviewIdentifier, IsTheFixedOneAndNamesTheInterface)
{
  const IID fixed{0x891925B2, 0x0252, 0x0000, {0x02, 0x80, 0x03, 0x0B, 0xF0, 0x00, 0x00, 0x00}};
  EXPECT_EQ(std::memcmp(&IID_KORIDocumentPreview, &fixed, sizeof fixed), 0);
  const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass(fixed);
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetClassName(), "KORIDocumentPreview");
}
