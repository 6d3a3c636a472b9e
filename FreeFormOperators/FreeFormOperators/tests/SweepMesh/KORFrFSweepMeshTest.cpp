#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFSweepMesh.h"
#include "KORGeoOpInError.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A tilted frame off the origin, so no coordinate is special.
KORMathPoint KORSwMeshAt(double iX, double iY, double iZ)
{
  const double c = std::cos(0.7), s = std::sin(0.7), ca = std::cos(0.4), sa = std::sin(0.4);
  const double x = c * iX - s * iY, y = s * iX + c * iY;
  return KORMathPoint(3.0 + x, -2.0 + ca * y - sa * iZ, 5.0 + sa * y + ca * iZ);
}

std::unique_ptr<KORFrFCompositeCurve> KORSwMeshChain(const KORFrFTestContainer& iContainer,
                                                     const std::vector<KORMathPoint>& iPoints)
{
  std::vector<KORCurve*> curves;
  for (std::size_t k = 0; k + 1 < iPoints.size(); ++k)
    curves.push_back(iContainer.Segment(iPoints[k], iPoints[k + 1]));
  return std::unique_ptr<KORFrFCompositeCurve>(CreateCompositeCurve(static_cast<long>(curves.size()), curves.data()));
}

KORMathPoint KORSwMeshOn(const KORFrFCompositeCurve& iCcv, const KORFrFCCvParam& iParam)
{
  KORMathPoint point;
  iCcv.EvalPoint(iParam, &point);
  return point;
}

std::string KORSwMeshKeyOf(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORGeoOpInError& error)
  {
    return std::string(error.GetMsgCatalog()) + ":" + error.GetMsgId();
  }
  return "";
}

const std::string KORSwMeshNoIntersection = "KORGeometricOperators:GeoOpInLoftNoIntersection_ERR_3008";

// Two profiles of two pieces, the second possibly given backwards; the guides pass through vertices of both.
struct KORSwMeshScene
{
  KORFrFTestContainer container;
  std::vector<KORMathPoint> a{KORSwMeshAt(0, 0, 0), KORSwMeshAt(1, 0.2, 0), KORSwMeshAt(2, 0, 0)};
  std::vector<KORMathPoint> b{KORSwMeshAt(0, 0, 3), KORSwMeshAt(1.2, -0.3, 3), KORSwMeshAt(2.5, 0, 3)};
  std::vector<std::unique_ptr<KORFrFCompositeCurve>> profiles, guides;
  std::vector<KORFrFCompositeCurve*> profilePtrs, guidePtrs;
  std::vector<long> orientations;

  KORSwMeshScene(long iOrientation, const std::vector<std::vector<KORMathPoint>>& iGuides)
  {
    profiles.push_back(KORSwMeshChain(container, a));
    std::vector<KORMathPoint> second = b;
    if (iOrientation == -1)
      second = {b[2], b[1], b[0]};
    profiles.push_back(KORSwMeshChain(container, second));
    orientations = {1, iOrientation};
    for (const std::vector<KORMathPoint>& guide : iGuides)
      guides.push_back(KORSwMeshChain(container, guide));
    for (auto& p : profiles)
      profilePtrs.push_back(p.get());
    for (auto& g : guides)
      guidePtrs.push_back(g.get());
  }
  std::unique_ptr<KORFrFSweepMesh> Mesh()
  {
    return std::make_unique<KORFrFSweepMesh>(container.Factory(), profilePtrs.data(), long(profilePtrs.size()),
                                             guidePtrs.data(), long(guidePtrs.size()), orientations.data());
  }
  // A bent guide through a[0] and b[0], a straight one through a[2] and b[2].
  static std::vector<std::vector<KORMathPoint>> EndGuides(const KORSwMeshScene& iScene)
  {
    return {{iScene.a[0], KORSwMeshAt(0, 0.5, 1.5), iScene.b[0]}, {iScene.a[2], iScene.b[2]}};
  }
};

KORSwMeshScene KORSwMeshEndScene(long iOrientation)
{
  KORSwMeshScene probe(1, {});
  return KORSwMeshScene(iOrientation, KORSwMeshScene::EndGuides(probe));
}
} // namespace

// Two guides through the ends of the master: the last one is found at the end point. Every answer is checked
// against the points the scene was built from, for the second profile given forwards and backwards.
TEST(KORFrFSweepMesh, GuidesThroughTheEndsAnswerOnEveryProfile)
{
  for (long orientation : {1L, -1L})
  {
    KORSwMeshScene scene = KORSwMeshEndScene(orientation);
    std::unique_ptr<KORFrFSweepMesh> mesh = scene.Mesh();
    mesh->Run();
    // Master: vertex 0 on guide 1, the junction on none, vertex 2 on guide 2.
    EXPECT_EQ(mesh->GetGuideIndex(0, 0, 0), 1);
    EXPECT_EQ(mesh->GetGuideIndex(0, 0, 1), 0);
    EXPECT_EQ(mesh->GetGuideIndex(0, 1, 0), 0);
    EXPECT_EQ(mesh->GetGuideIndex(0, 1, 1), 2);
    // Reversed: piece 0 start is the guide of the master's last vertex.
    EXPECT_EQ(mesh->GetGuideIndex(1, 0, 0), orientation == 1 ? 1 : 2) << orientation;
    EXPECT_EQ(mesh->GetGuideIndex(1, 1, 1), orientation == 1 ? 2 : 1) << orientation;

    for (long profile : {0L, 1L})
      for (long piece : {0L, 1L})
        for (long end : {0L, 1L})
        {
          const long guide = mesh->GetGuideIndex(profile, piece, end);
          if (!guide)
            continue;
          KORFrFCCvParam param;
          mesh->GetGuidePoint(profile, piece, end, param);
          // The guide point is the profile's vertex met by that guide.
          const std::vector<KORMathPoint>& points = profile == 0 ? scene.a : scene.b;
          const KORMathPoint expected = guide == 1 ? points[0] : points[2];
          EXPECT_LT(KORSwMeshOn(*scene.guides[guide - 1], param).DistanceTo(expected), 1e-9)
            << orientation << " " << profile << " " << piece << " " << end;
        }

    // Profile points: (piece, end) read in the master's direction for the reversed profile.
    for (long piece : {0L, 1L})
      for (long end : {0L, 1L})
      {
        KORMathPoint point;
        mesh->GetProfilePoint(1, piece, end, point);
        EXPECT_LT(point.DistanceTo(scene.b[piece + end]), 1e-12) << orientation << " " << piece << " " << end;
        mesh->GetProfilePoint(0, piece, end, point);
        EXPECT_LT(point.DistanceTo(scene.a[piece + end]), 1e-12) << piece << " " << end;
      }
    KORMathPoint untouched(7, 7, 7);
    mesh->GetProfilePoint(0, 2, 0, untouched);
    mesh->GetProfilePoint(0, 1, 2, untouched);
    EXPECT_EQ(untouched.DistanceTo(KORMathPoint(7, 7, 7)), 0.0);
  }
}

// Three guides, one per vertex: each vertex gets its own guide, in order, and the queries run the mesh.
TEST(KORFrFSweepMesh, OneGuidePerVertexInOrderWithoutAnExplicitRun)
{
  KORSwMeshScene probe(1, {});
  KORSwMeshScene scene(1, {{probe.a[0], probe.b[0]}, {probe.a[1], probe.b[1]}, {probe.a[2], probe.b[2]}});
  std::unique_ptr<KORFrFSweepMesh> mesh = scene.Mesh();
  EXPECT_EQ(mesh->GetGuideIndex(1, 0, 0), 1);
  EXPECT_EQ(mesh->GetGuideIndex(1, 0, 1), 2);
  EXPECT_EQ(mesh->GetGuideIndex(1, 1, 0), 2);
  EXPECT_EQ(mesh->GetGuideIndex(1, 1, 1), 3);
  KORFrFCCvParam param;
  mesh->GetGuidePoint(0, 1, 0, param);
  EXPECT_LT(KORSwMeshOn(*scene.guides[1], param).DistanceTo(probe.a[1]), 1e-9);
}

// A guide off the master's vertices, or a profile off a guide, is refused; bad indices answer 0 without running.
TEST(KORFrFSweepMesh, GuidesOffTheVerticesAreRefused)
{
  KORSwMeshScene probe(1, {});
  const double gap = 10.0 * probe.container.Resolution();
  {
    KORSwMeshScene scene(1, {{KORSwMeshAt(0, gap, 0), probe.b[0]}, {probe.a[2], probe.b[2]}});
    std::unique_ptr<KORFrFSweepMesh> mesh = scene.Mesh();
    EXPECT_EQ(KORSwMeshKeyOf([&] { mesh->Run(); }), KORSwMeshNoIntersection);
    EXPECT_EQ(mesh->GetGuideIndex(0, 4, 0), 0); // above n + 1: no run, no error
    EXPECT_EQ(KORSwMeshKeyOf([&] { mesh->GetGuideIndex(0, 0, 0); }), KORSwMeshNoIntersection);
    // A looser tolerance accepts the same guide.
    mesh->SetTolerance(100.0 * gap);
    EXPECT_EQ(KORSwMeshKeyOf([&] { mesh->Run(); }), "");
    EXPECT_EQ(mesh->GetGuideIndex(0, 0, 0), 1);
  }
  {
    KORSwMeshScene scene(1, {{probe.a[0], KORSwMeshAt(0, gap, 3)}, {probe.a[2], probe.b[2]}});
    EXPECT_EQ(KORSwMeshKeyOf([&] { scene.Mesh()->Run(); }), KORSwMeshNoIntersection);
  }
  {
    // Guides given in the wrong order: the second is searched after the first's vertex only.
    KORSwMeshScene scene(1, {{probe.a[2], probe.b[2]}, {probe.a[0], probe.b[0]}});
    EXPECT_EQ(KORSwMeshKeyOf([&] { scene.Mesh()->Run(); }), KORSwMeshNoIntersection);
  }
  {
    KORSwMeshScene scene = KORSwMeshEndScene(1);
    KORFrFSweepMesh empty(scene.container.Factory(), nullptr, 2, scene.guidePtrs.data(), 2, nullptr);
    EXPECT_EQ(KORSwMeshKeyOf([&] { empty.Run(); }), KORSwMeshNoIntersection);
    std::unique_ptr<KORFrFSweepMesh> mesh = scene.Mesh();
    mesh->SetMasterProfileIndex(5);
    EXPECT_EQ(KORSwMeshKeyOf([&] { mesh->Run(); }), KORSwMeshNoIntersection);
  }
}
