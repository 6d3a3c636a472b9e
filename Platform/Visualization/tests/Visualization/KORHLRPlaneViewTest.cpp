#include "KOR3DViewpoint.h"
#include "KORBaseUnknown.h"
#include "KORHLROutput.h"
#include "KORHLRPlaneView.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

// The view holds a reference on each represented object for as long as it lists it, copies of its
// list included; it takes the viewpoint given (null changes nothing); an unplaced representation is
// placed by the identity; the base view computes nothing.
TEST(KORHLRPlaneViewTest, RepresentationsHoldTheirObjectsAndTheViewpointIsTaken)
{
  auto* object = new KORBaseUnknown();
  {
    KORHLRPlaneView view;
    KORHLROutput output;
    view.SetOutput(&output);
    const std::array<float, 16> moved{0.f, 1.f, 0.f, 0.f, -1.f, 0.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 5.f, -7.f, 11.f, 1.f};
    EXPECT_EQ(view.AddRepresentation(object), 0);
    EXPECT_EQ(view.AddRepresentation(object, moved.data()), 1);
    EXPECT_EQ(view.AddRepresentation(nullptr), 2);
    EXPECT_EQ(object->GetOwnCount(), 3u);
    std::optional<std::vector<KORHLRPlaneView::Representation>> copy(view.GetRepresentations());
    EXPECT_EQ(object->GetOwnCount(), 5u);
    copy.reset();
    EXPECT_EQ(view.GetRepresentations()[0].placement,
              (std::array<float, 16>{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(view.GetRepresentations()[1].placement, moved);
    EXPECT_EQ(view.GetRepresentations()[1].GetIdentificator()->GetId(), object);
    EXPECT_EQ(view.GetRepresentations()[2].GetIdentificator()->GetId(), nullptr);

    KOR3DViewpoint viewpoint({1.f, 2.f, 3.f}, {-4.f, 5.f, -6.f}, KOR3DViewpoint::Conic);
    view.SetViewPoint(&viewpoint);
    view.SetViewPoint(nullptr);
    EXPECT_EQ(view.GetEyePoint(), (std::array<float, 3>{1.f, 2.f, 3.f}));
    EXPECT_EQ(view.GetTargetPoint(), (std::array<float, 3>{-4.f, 5.f, -6.f}));
    EXPECT_EQ(view.GetProjectionFlag(), 1);
    viewpoint.SetProjectionType(KOR3DViewpoint::Parallel);
    view.SetViewPoint(&viewpoint);
    EXPECT_EQ(view.GetProjectionFlag(), 0);

    view.ComputeHLR();
    output.AddPolyline(0, 0, moved.data());
    output.AddPolyline(0, 1, nullptr);
    EXPECT_TRUE(output.GetPolylines().empty());
    EXPECT_TRUE(output.GetFailures().empty());
    view.ClearRepresentations();
    EXPECT_EQ(object->GetOwnCount(), 1u);
    view.AddRepresentation(object);
  }
  EXPECT_EQ(object->GetOwnCount(), 1u);
  object->Release();
}
