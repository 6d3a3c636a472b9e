#include "KOROleSiteFixture.h"

#include "KOR2DManipulatorAgent.h"
#include "KORDelete.h"
#include "KORIEditMove2D.h"
#include "KORMathTransformation2D.h"
#include "KORModify.h"
#include "KORSpecSiteController.h"
#include "KORVisualization.h"
#include "LifeCycleObject.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A BMP of 2 x 1 pixels, 24 bits.
std::vector<unsigned char> KOROleTestPicture()
{
  std::vector<unsigned char> bytes(62, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  bytes[10] = 54;
  bytes[14] = 40;
  bytes[18] = 2;
  bytes[22] = 1;
  bytes[26] = 1;
  bytes[28] = 24;
  return bytes;
}

class KOROleSiteTest : public KOROleSiteFixture
{
protected:
  void SetUp() override
  {
    KOROleSiteFixture::SetUp();
    _scene = std::make_unique<KORVisualization>();
    _object = &NewObject();
    _object->Script("SetExtent", S_OK);
    _site = AddSite(*_object, 0);
    Place(10, 20, 100, 50);
  }
  // The scene's log holds the sites it was told of: it ends before them.
  void TearDown() override
  {
    _scene.reset();
    KOROleSiteFixture::TearDown();
  }
  void Place(double iX, double iY, double iWidth, double iHeight)
  {
    SetDouble(_site, "XPos", iX);
    SetDouble(_site, "YPos", iY);
    SetDouble(_site, "Width", iWidth);
    SetDouble(_site, "Height", iHeight);
  }
  std::vector<double> Placement() const
  {
    return {GetDouble(_site, "XPos"), GetDouble(_site, "YPos"), GetDouble(_site, "Width"), GetDouble(_site, "Height")};
  }
  template <class Itf>
  Itf* Query(const IID& iIID)
  {
    void* found = nullptr;
    return SUCCEEDED(_site->QueryInterface(iIID, &found)) ? static_cast<Itf*>(found) : nullptr;
  }
  static KORMathTransformation2D Translation(double iX, double iY) { return {1, 0, 0, 1, iX, iY}; }
  static KORMathTransformation2D Scaling(double iRatio) { return {iRatio, 0, 0, iRatio, 0, 0}; }
  int DispatchCount(const char* iName) const
  {
    int count = 0;
    for (const KORVisualization::Dispatched& dispatched : _scene->GetDispatches())
      count += std::string(dispatched.notification->GetName()) == iName && dispatched.sender ? 1 : 0;
    return count;
  }

  std::unique_ptr<KORVisualization> _scene;
  KOROleScriptedObject* _object = nullptr;
  KORFeature* _site = nullptr;
};

// A move starts from the rectangle captured at its start: every later transformation is the whole
// displacement, and the extent follows the size, truncated toward zero.
TEST_F(KOROleSiteTest, MovesAndResizesFromTheCapturedRectangle)
{
  struct Case
  {
    const char* name;
    std::vector<KORMathTransformation2D> moves;
    std::vector<double> placement;
    SIZEL extent;
  };
  const Case cases[] = {
    {"translation", {Translation(5, 0)}, {15, 20, 100, 50}, {100, 50}},
    {"scaling about the origin", {Scaling(2)}, {20, 40, 200, 100}, {200, 100}},
    {"two moves of one drag", {Translation(5, 0), Translation(7, 0)}, {17, 20, 100, 50}, {100, 50}},
    {"fractional size", {Scaling(1.007)}, {10.07, 20.14, 100.7, 50.35}, {100, 50}},
    {"mirrored", {Scaling(-1)}, {-10, -20, -100, -50}, {-100, -50}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Place(10, 20, 100, 50);
    KORIEditMove2D* move = Query<KORIEditMove2D>(IID_KORIEditMove2D);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetMoveState(), 0);
    move->BeginMove(c.moves[0]);
    for (size_t i = 1; i < c.moves.size(); ++i)
      move->Move(c.moves[i]);
    move->EndMove(0);
    move->Release();
    const std::vector<double> placement = Placement();
    for (size_t i = 0; i < 4; ++i)
      EXPECT_NEAR(placement[i], c.placement[i], 1e-12) << i;
    EXPECT_EQ(_object->GetExtentValue().cx, c.extent.cx);
    EXPECT_EQ(_object->GetExtentValue().cy, c.extent.cy);
    EXPECT_EQ(_object->GetCalls().back(),
              "SetExtent 1 " + std::to_string(c.extent.cx) + " " + std::to_string(c.extent.cy));
  }
  EXPECT_EQ(DispatchCount("KORModify"), 6) << "one rebuild per transformation";
}

TEST_F(KOROleSiteTest, ManipulatorGripsThePictureAndScalesByFourHandles)
{
  struct Case
  {
    const char* name;
    bool picture;
    size_t translations;
  };
  for (const Case& c : {Case{"with a picture", true, 1}, Case{"without a picture", false, 0}})
  {
    SCOPED_TRACE(c.name);
    InsertedOf(_site)->SetImage(c.picture ? KOROleTestPicture() : std::vector<unsigned char>{});
    KORIEditMove2D* move = Query<KORIEditMove2D>(IID_KORIEditMove2D);
    ASSERT_NE(move, nullptr);
    std::unique_ptr<KOR2DManipulatorAgent> agent(static_cast<KOR2DManipulatorAgent*>(move->CreateManipulator()));
    move->Release();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->GetObject(), _site);
    using Point = KOR2DManipulatorAgent::Point;
    EXPECT_EQ(agent->GetAxis(), (std::array<Point, 3>{Point{60, 45}, Point{1, 0}, Point{0, 1}}));
    EXPECT_EQ(agent->GetBounds(), (std::array<Point, 2>{Point{10, 20}, Point{110, 70}}));
    ASSERT_EQ(agent->GetTranslationHandles().size(), c.translations);
    if (c.picture)
    {
      EXPECT_EQ(agent->GetTranslationHandles()[0]->GetName(), "RectangleHandle");
      EXPECT_NE(agent->GetTranslationHandles()[0]->GetRep(), nullptr);
    }
    ASSERT_EQ(agent->GetScaleHandles().size(), 4u);
    for (const auto& handle : agent->GetScaleHandles())
    {
      EXPECT_EQ(handle->GetName(), "RectangleHandle");
      EXPECT_EQ(handle->GetRep(), nullptr);
    }
    EXPECT_EQ(agent->GetUpdateCount(), 1);
  }
}

TEST_F(KOROleSiteTest, BadTransformationsChangeNothing)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  KORIEditMove2D* move = Query<KORIEditMove2D>(IID_KORIEditMove2D);
  ASSERT_NE(move, nullptr);
  move->Move(Translation(5, 0));
  EXPECT_EQ(Placement(), (std::vector<double>{10, 20, 100, 50})) << "no move begun";
  for (const KORMathTransformation2D& bad : {Translation(nan, 0), Scaling(std::numeric_limits<double>::infinity()),
                                             Scaling(1e12)})
  {
    move->BeginMove(bad);
    EXPECT_EQ(Placement(), (std::vector<double>{10, 20, 100, 50}));
  }
  move->Release();
  EXPECT_TRUE(_object->GetCalls().empty());
  EXPECT_EQ(DispatchCount("KORModify"), 0);
}

TEST_F(KOROleSiteTest, RemovalCleansUpOnlyASiteRemovedAloneWithItsObjectSet)
{
  struct Case
  {
    const char* name;
    bool objectSet;
    int forClose;
    bool cleaned;
  };
  for (const Case& c : {Case{"alone, object set", true, 0, true}, Case{"object not set", false, 0, false},
                        Case{"with its document", true, 1, false}})
  {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    KORFeature* inserted = _document->CreateFeature("KORInsertedObject", "Object");
    if (c.objectSet)
      _site->SetSpecObject(Key(_site, "KORInsertedObject"), inserted, 0);
    KORSpecSiteController::GetController().ConsiderViewModifications(_site);
    KOROleInsertedObject* ole = InsertedOf(_site);
    _site->AddRef();
    LifeCycleObject* life = Query<LifeCycleObject>(IID_LifeCycleObject);
    ASSERT_NE(life, nullptr);
    life->remove(c.forClose);
    life->Release();

    EXPECT_EQ(_document->FindFeature(_site->GetId()), nullptr) << "the base removal always runs";
    EXPECT_EQ(_site->GetDocument(), nullptr);
    EXPECT_EQ(EmbeddedCount(), 0);
    EXPECT_EQ(ole->GetCalls(), c.cleaned ? std::vector<std::string>{"Close"} : std::vector<std::string>{});
    EXPECT_EQ(DispatchCount("KORDelete"), c.cleaned ? 1 : 0);
    EXPECT_EQ(KORSpecSiteController::GetController().IsRegistered(_site), c.cleaned ? 0 : 1);
    KORSpecSiteController::GetController().RemoveViewModifications(_site);
    _site->Release();
  }
}

// A registered site follows its object's picture: each change the object reports rebuilds the site
// once; unregistered, the site has left its object and a change rebuilds nothing.
TEST_F(KOROleSiteTest, ViewChangesRebuildTheSiteWhileItIsRegistered)
{
  _object->Script("SetAdvise", S_OK);
  KORSpecSiteController& controller = KORSpecSiteController::GetController();
  _object->ChangeView();
  controller.ConsiderViewModifications(_site);
  controller.ConsiderViewModifications(_site);
  _object->ChangeView();
  EXPECT_EQ(DispatchCount("KORModify"), 1);
  _object->ChangeView();
  EXPECT_EQ(DispatchCount("KORModify"), 2);

  controller.RemoveViewModifications(_site);
  _object->ChangeView();
  EXPECT_EQ(DispatchCount("KORModify"), 2);
  EXPECT_EQ(_object->GetCalls(), (std::vector<std::string>{"SetAdvise 1 sink", "SetAdvise 1 none"}));
}

// The placement is document content: it comes back from the document's file.
TEST_F(KOROleSiteTest, SiteAttributesSurviveTheDocumentFile)
{
  KORFeature* inserted = _document->CreateFeature("KORInsertedObject", "Object");
  _site->SetSpecObject(Key(_site, "KORInsertedObject"), inserted, 0);
  SetDouble(_site, "ZoomFactor", 1.5);
  _site->SetOctet(Key(_site, "IconicRepresentation"), 1, 0);
  KORIEditMove2D* move = Query<KORIEditMove2D>(IID_KORIEditMove2D);
  ASSERT_NE(move, nullptr);
  move->BeginMove(Translation(5, 0));
  move->Move(Translation(7, -2.5));
  move->Release();
  const std::vector<unsigned char> bytes = _document->SaveToBytes();

  KORFeatureDocument* read = static_cast<KORFeatureDocument*>(KORDocument::Create("Drawing", "read.drawing"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->LoadFromBytes(bytes.data(), bytes.size()), 0);
  KORFeature* site = read->FindFeature(_site->GetId());
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->GetType(), KORUnicodeString("KOROleSite"));
  EXPECT_EQ(GetDouble(site, "XPos"), 17);
  EXPECT_EQ(GetDouble(site, "YPos"), 17.5);
  EXPECT_EQ(GetDouble(site, "Width"), 100);
  EXPECT_EQ(GetDouble(site, "Height"), 50);
  EXPECT_EQ(GetDouble(site, "ZoomFactor"), 1.5);
  EXPECT_EQ(site->GetOctet(Key(site, "IconicRepresentation"), 0), 1);
  KORISpecObject* object = site->GetSpecObject(Key(site, "KORInsertedObject"), 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), KORUnicodeString("Object"));
  object->Release();
}
} // namespace
