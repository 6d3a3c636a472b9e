#include "KORCreateIntersection.h"
#include "KORIntersectionVertexSur.h"
#include "KORMathPlane.h"
#include "KORPlane.h"
#include "KORSurParam.h"
#include "Support/KOROperatorErrorCheck.h"
#include "Support/KOROperatorTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
struct VertexSurDeleter
{
  void operator()(KORIntersectionVertexSur* iIntersection) const { Remove(iIntersection); }
};
using VertexSurIntersection = std::unique_ptr<KORIntersectionVertexSur, VertexSurDeleter>;

// Three faces on one plane tilted about x out of z = 0, their six images of the vertex on a hexagon of
// radius r about iCentre (in the face's (u, v)), the first at the angle iFirstAngle: image i lies at
// height r sin(angle) sin(tilt) above z = 0 when iCentre's v is 0.
struct VertexHexagon
{
  VertexHexagon(KOROperatorTestContainer& iContainer, double iFirstAngle, double iLift = 0.)
    : tilt(0.5)
    , face(iContainer.Factory()->CreatePlane(KORMathPlane(KORMathPoint(0., 0., iLift), KORMathVector(1., 0., 0.),
                                                          KORMathVector(0., std::cos(tilt), std::sin(tilt)))))
    , surface(iContainer.PlaneZ0())
  {
    for (int i = 0; i < 6; ++i)
    {
      const double angle = iFirstAngle + i * M_PI / 3.;
      params.push_back(face->CreateParam(radius * std::cos(angle), radius * std::sin(angle)));
    }
    faces.assign(3, face);
  }

  KORMathPoint OnFace(double iU, double iV) const { return face->EvalPoint(face->CreateParam(iU, iV)); }

  VertexSurIntersection Intersect(KORGeoFactory* iFactory)
  {
    return VertexSurIntersection(CreateIntersection(iFactory, 3, faces.data(), params.data(), surface));
  }

  const double radius = 0.01;
  double tilt;
  KORPlane* face;
  KORPlane* surface;
  std::vector<KORSurface*> faces;
  std::vector<KORSurParam> params;
};
} // namespace

// Images at 30, 90, ... degrees: face 1 runs down through z = 0 in its parameter plane (sign -1, from
// the side along the normal), the edge piece from image 5 back to image 0 runs up through it (sign 1).
TEST(KORIntersectionVertexSur, CrossingsOfTheVertexPolygonLieWhereTheyShouldWithTheirSides)
{
  KOROperatorTestContainer container;
  VertexHexagon vertex(container, M_PI / 6.);
  ASSERT_GT(vertex.surface->EvalNormal(vertex.surface->CreateParam(0., 0.)) * KORMathVector(0., 0., 1.), 0.);
  const VertexSurIntersection intersection = vertex.Intersect(container.Factory());
  const double r = vertex.radius;
  KORSurParam unused;
  EXPECT_FALSE(intersection->IsVertexSolution(unused));
  EXPECT_EQ(intersection->GetNumberOfMixedPoints(), 0);

  ASSERT_EQ(intersection->GetNumberOfVBFPoints(), 1);
  EXPECT_EQ(intersection->GetSignatureVBF(), 5);
  ASSERT_TRUE(intersection->NextVBFPoint());
  KORSurParam onSurface;
  KORSurParam onFace;
  long index = -1;
  intersection->GetSurfaceParam(onSurface, index, onFace);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(intersection->GetSignatureVBF(), -1);
  const KORMathPoint faceCrossing = vertex.OnFace(-r * std::cos(M_PI / 6.), 0.);
  EXPECT_LT((vertex.surface->EvalPoint(onSurface) - faceCrossing).Norm(), 1e-12);
  EXPECT_LT((vertex.face->EvalPoint(onFace) - faceCrossing).Norm(), 1e-12);
  EXPECT_FALSE(intersection->NextVBFPoint());
  EXPECT_EQ(intersection->GetSignatureVBF(), 5);

  ASSERT_EQ(intersection->GetNumberOfVBEPoints(), 1);
  ASSERT_TRUE(intersection->NextVBEPoint());
  intersection->GetSurfaceParam(index, onSurface);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(intersection->GetSignatureVBE(), 1);
  EXPECT_LT((vertex.surface->EvalPoint(onSurface) - vertex.OnFace(r * std::cos(M_PI / 6.), 0.)).Norm(), 1e-12);

  // A second run gives the same, not twice as much.
  intersection->Run();
  EXPECT_EQ(intersection->GetNumberOfVBFPoints(), 1);
  EXPECT_EQ(intersection->GetNumberOfVBEPoints(), 1);
}

// Images at 0, 60, ... degrees: images 0 and 3 lie on the surface, with the sides their neighbours
// give, and shut out the pieces that start or end at them.
TEST(KORIntersectionVertexSur, ImagesOnTheSurfaceAreMixedPointsAndShutOutTheirPieces)
{
  KOROperatorTestContainer container;
  VertexHexagon vertex(container, 0.);
  const VertexSurIntersection intersection = vertex.Intersect(container.Factory());
  EXPECT_EQ(intersection->GetNumberOfVBFPoints(), 0);
  EXPECT_EQ(intersection->GetNumberOfVBEPoints(), 0);
  ASSERT_EQ(intersection->GetNumberOfMixedPoints(), 2);
  const long expectedIndex[2] = {0, 3};
  const long expectedSign[2] = {1, -1};
  for (int k = 0; k < 2; ++k)
  {
    SCOPED_TRACE(k);
    ASSERT_TRUE(intersection->NextMixedPoint());
    long index = -1;
    KORSurParam onSurface;
    intersection->GetSurfaceParamMixed(index, onSurface);
    EXPECT_EQ(index, expectedIndex[k]);
    EXPECT_EQ(intersection->GetSignatureMixed(), expectedSign[k]);
    const double u = k == 0 ? vertex.radius : -vertex.radius;
    EXPECT_LT((vertex.surface->EvalPoint(onSurface) - vertex.OnFace(u, 0.)).Norm(), 1e-9);
  }
  EXPECT_FALSE(intersection->NextMixedPoint());
  EXPECT_EQ(intersection->GetSignatureMixed(), 5);
}

// Coinciding images only answer whether the vertex lies on the surface; images farther from the
// surface than the polygon's spread give nothing at all.
TEST(KORIntersectionVertexSur, VertexWithoutGapAndImagesOffTheSurface)
{
  KOROperatorTestContainer container;
  KORGeoFactory* factory = container.Factory();
  struct GapCase
  {
    const char* name;
    double lift;
    bool gap;
    bool onSurface;
  };
  const GapCase cases[] = {
    {"no gap, on the surface", 0., false, true},
    {"no gap, above it", 0.5, false, false},
    {"gap, above the surface beyond the spread", 0.5, true, false},
  };
  for (const GapCase& item : cases)
  {
    SCOPED_TRACE(item.name);
    VertexHexagon vertex(container, M_PI / 6., item.lift);
    if (!item.gap)
      vertex.params.assign(6, vertex.face->CreateParam(0.002, 0.));
    const VertexSurIntersection intersection = vertex.Intersect(factory);
    KORSurParam param;
    EXPECT_EQ(intersection->IsVertexSolution(param) != 0, item.onSurface);
    if (item.onSurface)
    {
      EXPECT_LT((vertex.surface->EvalPoint(param) - KORMathPoint(0.002, 0., 0.)).Norm(), 1e-12);
    }
    EXPECT_EQ(intersection->GetNumberOfVBFPoints() + intersection->GetNumberOfVBEPoints() +
                intersection->GetNumberOfMixedPoints(),
              0);
  }
  EXPECT_EQ(KORRaisedBy([&] { CreateIntersection(factory, 3, nullptr, nullptr, nullptr); }),
            (KORRaised{"KORGeoOpeInputError", 0x2000b, {"KORIntersectionVertexSur", "KORSurface"}}));
}
