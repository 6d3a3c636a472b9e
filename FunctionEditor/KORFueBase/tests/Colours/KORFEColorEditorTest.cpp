#include "KOR2DLineGP.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORCustomRep.h"
#include "KORDlgDialog.h"
#include "KOREventLoop.h"
#include "KORFEColorEditor.h"
#include "KORFEColorEditorNotification.h"
#include "KORFEColorModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The father of the editor, counting the editor's notifications.
class ColourWindow : public KORDlgDialog
{
public:
  ColourWindow() : KORDlgDialog(nullptr, "ColorWindow", 0) {}
  int AnalyseNotification(KORCommand*, KORNotification* iNotification) override
  {
    if (iNotification && KORFEColorEditorNotification().IsAKindOf(iNotification->GetName()))
      ++received;
    return 1;
  }
  int received = 0;
};

struct ColourEditorHls
{
  int r, g, b, h, s, l;
};

ColourEditorHls ColourEditorRead(const KORFEColorEditor& iEditor)
{
  ColourEditorHls c{};
  iEditor.GetColor(c.r, c.g, c.b, c.h, c.s, c.l);
  return c;
}

class ColourEditorFixture : public ::testing::Test
{
protected:
  KOREventLoop loop;
  ColourWindow* window = new ColourWindow;
  KORFEColorEditor* editor = new KORFEColorEditor(window, "ColorEditor", 0);
  void TearDown() override { delete window; }
};
}

TEST_F(ColourEditorFixture, StartsOnTheDefaultColourAndWorksWithoutItsPicture)
{
  const ColourEditorHls c = ColourEditorRead(*editor);
  EXPECT_EQ(c.r, 35);
  EXPECT_EQ(c.g, 100);
  EXPECT_EQ(c.b, 200);
  EXPECT_EQ(editor->GetImageRep(), nullptr);
  EXPECT_EQ(editor->GetImageWidth(), 240);
  EXPECT_EQ(editor->GetResourceFilename(0), "KORFEColorEditor");
  // Strip of 241 rows, from lightness 240 down to 0.
  auto* strip = static_cast<KORCustomRep*>(editor->GetStripRep());
  ASSERT_EQ(strip->GetGPCount(), 241);
  EXPECT_FLOAT_EQ(static_cast<const KOR2DLineGP*>(strip->GetGP(0))->GetPoints()[1], 240.f);
  EXPECT_FLOAT_EQ(static_cast<const KOR2DLineGP*>(strip->GetGP(240))->GetPoints()[1], 0.f);
  EXPECT_TRUE(editor->GetTargetViewer()->HasRep(editor->GetCrossHairRep()));
  EXPECT_TRUE(editor->GetLuminanceViewer()->HasRep(editor->GetArrowRep()));
}

TEST_F(ColourEditorFixture, SetColorDerivesHueSaturationAndLightness)
{
  const ColourEditorHls cases[] = {
    {255, 0, 0, 239, 240, 120}, {0, 0, 0, 0, 0, 0}, {255, 255, 255, 0, 0, 240}, {0, 0, 255, 160, 240, 120}};
  for (const ColourEditorHls& c : cases)
  {
    editor->SetColor(c.r, c.g, c.b);
    const ColourEditorHls read = ColourEditorRead(*editor);
    EXPECT_EQ(read.h, c.h) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(read.s, c.s) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(read.l, c.l) << c.r << " " << c.g << " " << c.b;
  }
  double r = 0, g = 0, b = 0, h = 0, s = 0, l = 0;
  editor->SetColor(0, 0, 255);
  editor->GetColor(r, g, b, h, s, l);
  EXPECT_DOUBLE_EQ(b, 1.0);
  EXPECT_DOUBLE_EQ(h, 160.0 / 240.0);
  EXPECT_DOUBLE_EQ(l, 0.5);
  // The arrow sits at the lightness; the cross-hair around (hue, saturation).
  auto* arrow = static_cast<KORCustomRep*>(editor->GetArrowRep());
  const auto& a = static_cast<const KOR2DLineGP*>(arrow->GetGP(0))->GetPoints();
  EXPECT_EQ(a, (std::vector<float>{30, 120, 45, 127.5f, 45, 112.5f, 30, 120}));
  auto* cross = static_cast<KORCustomRep*>(editor->GetCrossHairRep());
  ASSERT_EQ(cross->GetGPCount(), 4);
  EXPECT_EQ(static_cast<const KOR2DLineGP*>(cross->GetGP(0))->GetPoints(), (std::vector<float>{165, 240, 175, 240}));
}

TEST_F(ColourEditorFixture, PicksAreClampedToTheirRanges)
{
  struct Pick
  {
    double x, y;
    int hue, saturation;
  };
  const Pick picks[] = {{239.7, 120.2, 239, 120}, {-3.0, -3.0, 0, 0}, {500.0, 500.0, 239, 240},
                        {80.49, 239.5, 80, 240}, {std::nan(""), 1e300, 0, 240}};
  editor->SetColor(128, 128, 128);
  for (const Pick& p : picks)
  {
    editor->PickHueSaturation(p.x, p.y);
    const ColourEditorHls c = ColourEditorRead(*editor);
    EXPECT_EQ(c.h, p.hue) << p.x;
    EXPECT_EQ(c.s, p.saturation) << p.y;
    EXPECT_EQ(c.l, 120);
    int r = 0, g = 0, b = 0;
    KORFEColorModel::HLSToRGB(c.h, c.l, c.s, r, g, b);
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
  }
  editor->PickLightness(-3.0);
  EXPECT_EQ(ColourEditorRead(*editor).l, 0);
  EXPECT_EQ(ColourEditorRead(*editor).r, 0);
  editor->PickLightness(240.4);
  EXPECT_EQ(ColourEditorRead(*editor).l, 240);
  EXPECT_EQ(ColourEditorRead(*editor).g, 255);
}

TEST_F(ColourEditorFixture, LightnessRedrawsArrowAndPreviewOnlyAndReleasingNotifiesTheFather)
{
  KOR2DManipulator* luminance = editor->GetLuminanceIndicator();
  const int stripDraws = editor->GetLuminanceViewer()->GetDrawCount();
  KORRep* strip = editor->GetStripRep();
  KORRep* cross = editor->GetCrossHairRep();
  luminance->Fire(KOR2DManipulator::BeginManipulate, KORMathPoint2D(10.0, 60.2));
  EXPECT_EQ(ColourEditorRead(*editor).l, 60);
  EXPECT_EQ(editor->GetStripRep(), strip);
  EXPECT_EQ(editor->GetCrossHairRep(), cross);
  EXPECT_EQ(editor->GetLuminanceViewer()->GetDrawCount(), stripDraws + 1);
  EXPECT_EQ(window->received, 0);
  luminance->Fire(KOR2DManipulator::EndManipulate);
  EXPECT_EQ(window->received, 1);
  KOR2DManipulator* target = editor->GetTargetIndicator();
  target->Fire(KOR2DManipulator::BeginManipulate, KORMathPoint2D(40.0, 200.0));
  EXPECT_EQ(ColourEditorRead(*editor).h, 40);
  EXPECT_EQ(ColourEditorRead(*editor).s, 200);
  EXPECT_NE(editor->GetStripRep(), strip);
  target->Fire(KOR2DManipulator::EndManipulate);
  EXPECT_EQ(window->received, 2);
  EXPECT_EQ(editor->GetNotificationCount(), 2);
}
