#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORCartesianPoint.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORISpecObject.h"
#include "KORMathVector.h"
#include "KORPasteTestSupport.h"
#include "KORTOVEntryPoints.h"

#include <sstream>

namespace
{
using PasteXyz = KOROlvModelBuilder::Xyz;

double PasteArgument(const KORBaseUnknown_var& iFeature, int iIndex)
{
  return KORMmPartContainer::GetDoubleArgument(KORISpecObject_var(iFeature), iIndex);
}
KORISpecObject* PasteFeatureArgument(const KORBaseUnknown_var& iFeature, int iIndex)
{
  return KORMmPartContainer::GetFeatureArgument(KORISpecObject_var(iFeature), iIndex);
}
std::string PasteType(const KORBaseUnknown_var& iFeature)
{
  return KORISpecObject_var(iFeature)->GetType().ConvertToChar();
}
PasteXyz PastePointOfArguments(KORISpecObject* iPoint)
{
  return {KORMmPartContainer::GetDoubleArgument(iPoint, 1), KORMmPartContainer::GetDoubleArgument(iPoint, 2),
          KORMmPartContainer::GetDoubleArgument(iPoint, 3)};
}
} // namespace

using KORPasteOlvDirectKindsTest = KORPasteFixture;

// A line goes through origin + t1 d and origin + t2 d (d of unit length): a parametric line through two
// parametric points, or a line datum holding a wire between them.
TEST_F(KORPasteOlvDirectKindsTest, LineGoesThroughItsLimitPointsInBothForms)
{
  struct Case
  {
    PasteXyz origin, direction;
    double t1, t2;
    PasteXyz p1, p2;
  };
  const Case cases[] = {
    {{5, 0, 0}, {1, 0, 0}, 0.0, 10.0, {5, 0, 0}, {15, 0, 0}},
    // Tilted, off the origin, the direction not of unit length, starting before the origin.
    {{-3, 7, 2}, {2, -1, 2}, -1.5, 4.5, {-4, 7.5, 1}, {0, 5.5, 5}},
  };
  for (const Case& c : cases)
  {
    const int line = _model.Line(c.origin, c.direction, c.t1, c.t2);
    const KORListValKORBaseUnknown_var spec = Convert(line, "KORVA_SPEC");
    ASSERT_EQ(spec.Size(), 1);
    EXPECT_EQ(PasteType(spec[1]), "Line");
    const PasteXyz start = PastePointOfArguments(PasteFeatureArgument(spec[1], 1));
    const PasteXyz end = PastePointOfArguments(PasteFeatureArgument(spec[1], 2));
    for (int i = 0; i < 3; ++i)
    {
      EXPECT_NEAR(start[i], c.p1[i], 1e-12);
      EXPECT_NEAR(end[i], c.p2[i], 1e-12);
    }

    const KORListValKORBaseUnknown_var result = Convert(line, "KORVA_RESULT");
    ASSERT_EQ(result.Size(), 1);
    EXPECT_EQ(PasteType(result[1]), "Datum");
    EXPECT_EQ(KORMmPartContainer::GetIntegerArgument(KORISpecObject_var(result[1]), 1),
              static_cast<long>(KORQEFDatumKind::Line));
    const KORBRepBody* wire = BodyOf(result[1]);
    ASSERT_TRUE(wire);
    ASSERT_EQ(wire->GetEdges().size(), 1u);
    ASSERT_EQ(wire->GetVertices().size(), 2u);
    EXPECT_TRUE(Near(wire->GetVertices()[0]->GetPoint(), c.p1));
    EXPECT_TRUE(Near(wire->GetVertices()[1]->GetPoint(), c.p2));
  }
}

// A plane of origin O and directions U, V: a parametric plane of those, or a plane datum holding a skin
// whose face lies on the plane.
TEST_F(KORPasteOlvDirectKindsTest, PlaneLiesWhereItsOriginAndDirectionsSay)
{
  struct Case
  {
    PasteXyz origin, u, v;
  };
  const double r = 1.0 / std::sqrt(2.0);
  const Case cases[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{2, -1, 3}, {r, r, 0}, {0, 0, 1}}};
  for (const Case& c : cases)
  {
    const int plane = _model.Plane(c.origin, c.u, c.v);
    const KORListValKORBaseUnknown_var spec = Convert(plane, "KORVA_SPEC");
    ASSERT_EQ(spec.Size(), 1);
    EXPECT_EQ(PasteType(spec[1]), "Plane");
    const PasteXyz values[3] = {c.origin, c.u, c.v};
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(PasteArgument(spec[1], i + 1), values[i / 3][i % 3]) << "argument " << i + 1;

    const KORListValKORBaseUnknown_var result = Convert(plane, "KORVA_RESULT");
    ASSERT_EQ(result.Size(), 1);
    const KORBRepBody* skin = BodyOf(result[1]);
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->GetFaces().size(), 1u);
    const KORMathPoint o(c.origin[0], c.origin[1], c.origin[2]);
    const KORMathVector normal = KORMathVector(c.u[0], c.u[1], c.u[2]) ^ KORMathVector(c.v[0], c.v[1], c.v[2]);
    const KORBRepSurface& surface = skin->GetFaces()[0]->GetSurface();
    EXPECT_NEAR(std::fabs(surface.direction * normal), 1.0, 1e-12);
    EXPECT_NEAR((surface.origin - o) * normal, 0.0, 1e-12);
    ASSERT_EQ(skin->GetVertices().size(), 4u);
    for (const KORBRepVertex* vertex : skin->GetVertices())
      EXPECT_NEAR((vertex->GetPoint() - o) * normal, 0.0, 1e-9);
    // Through O + U and O + V: on the plane of the face.
    for (const PasteXyz& d : {c.u, c.v})
      EXPECT_NEAR((KORMathPoint(o.GetX() + d[0], o.GetY() + d[1], o.GetZ() + d[2]) - surface.origin) * normal, 0.0,
                  1e-12);
  }
}

TEST_F(KORPasteOlvDirectKindsTest, PointBecomesAParametricPointOrAVertexDatum)
{
  const PasteXyz p{-2.5, 4.0, 1e3};
  const int point = _model.Point(p);
  const KORListValKORBaseUnknown_var spec = Convert(point, "KORVA_SPEC");
  ASSERT_EQ(spec.Size(), 1);
  EXPECT_EQ(PasteType(spec[1]), "Point");
  EXPECT_EQ(PastePointOfArguments(KORISpecObject_var(spec[1])), p);

  const KORListValKORBaseUnknown_var result = Convert(point, "KORVA_RESULT");
  ASSERT_EQ(result.Size(), 1);
  const KORBRepBody* vertex = BodyOf(result[1]);
  ASSERT_TRUE(vertex);
  ASSERT_EQ(vertex->GetVertices().size(), 1u);
  EXPECT_TRUE(vertex->GetEdges().empty());
  EXPECT_TRUE(Near(vertex->GetVertices()[0]->GetPoint(), p, 0.0));
}

// Each point of a cloud becomes a 3D-geometry feature, named after the cloud and its rank, carrying a
// point of the part's geometric container, which a save and load of the container gives back.
TEST_F(KORPasteOlvDirectKindsTest, CloudPointsSurviveTheSaveAndLoadOfThePartsContainer)
{
  const std::vector<PasteXyz> points{{1.5, -2, 3}, {0.25, 8, -4}, {-7, 0.125, 2}};
  std::vector<double> block{3.0, 0.0};
  for (const PasteXyz& p : points)
    block.insert(block.end(), p.begin(), p.end());
  const int cloud = _model.Add(11, 1, block);
  _model.Element(cloud).identifier = "SCAN";
  const KORListValKORBaseUnknown_var result = Convert(cloud, "KORVA_RESULT");
  ASSERT_EQ(result.Size(), 3);
  std::vector<unsigned long> tags;
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_EQ(PasteType(result[i]), "Geom3D");
    // Several features of one element are told apart by their rank.
    const std::string name = KORISpecObject_var(result[i])->GetName().ConvertToChar();
    EXPECT_NE(name.find("( SCAN_" + std::to_string(i) + " )"), std::string::npos) << name;
    const KORGeometry_var geometry(result[i]);
    ASSERT_TRUE(geometry);
    tags.push_back(geometry->GetPersistentTag());
  }

  std::stringstream stream;
  _part->SaveGeometricContainer(stream);
  KORGeoFactory* loaded = KORLoadTOVContainer(stream);
  ASSERT_TRUE(loaded);
  for (size_t i = 0; i < points.size(); ++i)
  {
    const KORCartesianPoint_var point(loaded->FindObjectFromTag(tags[i]));
    ASSERT_TRUE(point) << "point " << i;
    double x = 0, y = 0, z = 0;
    point->GetCoord(x, y, z);
    EXPECT_EQ((PasteXyz{x, y, z}), points[i]);
  }
  KORCloseTOVContainer(loaded);
}
