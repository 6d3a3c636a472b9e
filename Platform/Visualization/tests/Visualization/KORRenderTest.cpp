#include "KOR2DBagRep.h"
#include "KOR2DBoundingBox.h"
#include "KOR2DLineGP.h"
#include "KOR2DRep.h"
#include "KORDynamicGP.h"
#include "KORGetImagePathName.h"
#include "KORRender.h"

#include <gtest/gtest.h>

#include <memory>

namespace render_test
{
// A 2D rep drawing one polyline from (x, 0) to (x, 1), bounded by it.
class PostRep : public KOR2DRep
{
public:
  explicit PostRep(float iX) : _x(iX) { SetBoundingElement(KOR2DBoundingBox(iX, iX, 0.f, 1.f)); }
  void DrawShading(KORRender& iRender, int) override
  {
    const float points[4] = {_x, 0.f, _x, 1.f};
    iRender.SetCurrentAttribute(GetGraphicAttributeSet());
    iRender.Draw2DPolyline(points, 2, 0);
  }

private:
  float _x;
};

// An immediate-mode primitive drawing a square of 1 mm at the origin.
class SquareGP : public KORDynamicGP
{
public:
  void ImmediateDraw(KORRender& iRender, const KORViewpoint*, const KORViewport*) override
  {
    const float r = iRender.GetMMFromModelRatio();
    const float points[10] = {0, 0, r, 0, r, r, 0, r, 0, 0};
    iRender.Draw2DPolyline(points, 5, 1);
  }
};
} // namespace render_test

TEST(KORRender, RecordsWhatItDrawsWithTheCurrentAttributes)
{
  KORRender render(2.f);
  render.SetCurrentColor(10, 20, 30);
  render.SetCurrentLineType(3);
  const float line[4] = {0, 0, 1, 1};
  render.Draw2DPolyline(line, 2, 7);
  render.Draw2DPolyline(nullptr, 2, 0);
  render.Draw2DPolyline(line, 0, 0);
  const float marker[2] = {5, 6};
  render.Draw2DMarker(marker, 1, 4);
  render.DrawAnnotationText2D("label", 1.f, 2.f, TOP_RIGHT, 1);
  auto* square = new render_test::SquareGP();
  render.Draw2DPrimitive(square);
  KORGraphicPrimitive::Destroy(square);
  auto* gp = new KOR2DLineGP(line, 2, 0, 0);
  render.Draw2DPrimitive(gp);
  KORGraphicPrimitive::Destroy(gp);

  ASSERT_EQ(render.GetPolylines().size(), 3u);
  EXPECT_EQ(render.GetPolylines()[0].last, 7);
  unsigned r, g, b, a;
  render.GetPolylines()[0].attributes.GetColorRGBA(r, g, b, a);
  EXPECT_EQ(r + g + b, 60u);
  EXPECT_EQ(render.GetPolylines()[0].attributes.GetLineType(), 3);
  // The dynamic primitive drew itself at the render's ratio.
  EXPECT_EQ(render.GetPolylines()[1].points, (std::vector<float>{0, 0, 2, 0, 2, 2, 0, 2, 0, 0}));
  EXPECT_EQ(render.GetPolylines()[2].points, (std::vector<float>{0, 0, 1, 1}));
  ASSERT_EQ(render.GetMarkers().size(), 1u);
  EXPECT_EQ(render.GetMarkers()[0].symbol, 4);
  ASSERT_EQ(render.GetTexts().size(), 1u);
  EXPECT_EQ(render.GetTexts()[0].text, KORUnicodeString("label"));
  EXPECT_EQ(render.GetTexts()[0].anchor, TOP_RIGHT);
}

TEST(KOR2DBagRep, ChildrenLeaveTheBagWhenDestroyedAndBoundsFollow)
{
  auto bag = std::make_unique<KOR2DBagRep>();
  auto left = std::make_unique<render_test::PostRep>(-2.f);
  auto right = std::make_unique<render_test::PostRep>(3.f);
  bag->AddChild(left.get());
  bag->AddChild(right.get());
  bag->AddChild(right.get());
  ASSERT_EQ(bag->GetChildList().size(), 2u);
  EXPECT_EQ(right->GetParents().size(), 1u);
  bag->ComputeBoundingElement();
  const auto* box = dynamic_cast<const KOR2DBoundingBox*>(bag->GetBoundingElement());
  ASSERT_NE(box, nullptr);
  EXPECT_FLOAT_EQ(box->GetUMin(), -2.f);
  EXPECT_FLOAT_EQ(box->GetUMax(), 3.f);
  KORGraphicAttributeSet set;
  set.SetColorRGBA(1, 2, 3, 255);
  right->SetGraphicAttributeSet(set);
  KORRender render;
  bag->DrawShading(render, 1);
  EXPECT_EQ(render.GetPolylines().size(), 2u);
  // A child's new bounds are taken in at once; a destroyed child leaves the bag, and the next
  // computation drops its bounds.
  right->SetBoundingElement(KOR2DBoundingBox(3.f, 8.f, -1.f, 1.f));
  right->UpdateParentsBounding();
  box = dynamic_cast<const KOR2DBoundingBox*>(bag->GetBoundingElement());
  EXPECT_FLOAT_EQ(box->GetUMax(), 8.f);
  EXPECT_FLOAT_EQ(box->GetVMin(), -1.f);
  left.reset();
  ASSERT_EQ(bag->GetChildList().size(), 1u);
  bag->ComputeBoundingElement();
  box = dynamic_cast<const KOR2DBoundingBox*>(bag->GetBoundingElement());
  EXPECT_FLOAT_EQ(box->GetUMin(), 3.f);
  bag.reset();
  EXPECT_TRUE(right->GetParents().empty());
  // A refusing render records nothing from reps that ask.
  KORRender refusing;
  refusing.SetAccepting(false);
  EXPECT_EQ(refusing.AcceptRepresentation(right.get()), 0);
}

TEST(KORGetImagePathName, NoImageIsFound)
{
  KORUnicodeString path("kept");
  EXPECT_EQ(KORGetImagePathName("hue.rgb", path), 0);
  EXPECT_TRUE(path.IsNull());
  EXPECT_EQ(KORGetImagePathName(nullptr, path), 0);
}
