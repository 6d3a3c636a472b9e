#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepVertex.h"
#include "KORBrpGraph.h"
#include "KORCSGPath.h"
#include "KORCSGSolidOlv.h"
#include "KORGeometry.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORIQEFFactory.h"
#include "KORISketchFactory.h"
#include "KORImplementationKORVA.h"
#include "KORMassProperties3D.h"
#include "KORMfLabelBuilders.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORReportRsur.h"
#include "KORReportTopoAccess.h"
#include "KORString.h"
#include "Operations/KORCSGFilletBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace
{
// The naming graph reads the operations' journals with the B-rep's topological report; the former
// mode comes back at the end.
struct KORCSGFilletedTopoReport
{
  KORReportTopoAccess::TopoReportType former =
    KORReportTopoAccess::GetTopoReportType(static_cast<KORReportTopoAccess::TopoReportType>(-2));
  KORCSGFilletedTopoReport() { KORReportTopoAccess::GetTopoReportType(KORReportTopoAccess::NewTopoReport); }
  ~KORCSGFilletedTopoReport() { KORReportTopoAccess::GetTopoReportType(former); }
};

KORMathVector KORCSGFilletedColumn(const KOROlvModelBuilder::Transformation& iPlace, size_t iColumn)
{
  return KORMathVector(iPlace[3 * iColumn], iPlace[3 * iColumn + 1], iPlace[3 * iColumn + 2]);
}
} // namespace

// A legacy box turned about a tilted axis and moved off the origin, an edge between two of its faces
// filleted, then a cylinder subtracted: converted, the fillet's body rounds the box's edge with a
// cylinder of the radius tangent to two of the box's planes, and the round is found again by its
// label in the fillet's scope of the part's naming graph.
TEST(KORCSGFilletedBoxTest, ConvertedFilletRoundsTheBoxEdgeTangentToItsFaces)
{
  KORCSGFilletedTopoReport topo;
  KOROlvModelBuilder builder;
  const KOROlvModelBuilder::Transformation place = KOROlvModelBuilder::Similitude({1, 2, 3}, 0.7, 1.0, {-30, 12, 45});
  const KOROlvModelBuilder::Xyz centre{10, 5, 0}, lengths{40, 30, 20};
  const double r = 3;
  const int box = builder.Box(centre, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, lengths);
  const int hole = builder.Cylinder({10, 5, -11}, {10, 5, 11}, 6);
  KORCSGFilletBytes bytes;
  bytes.Block(1, 0);
  bytes.Edges(1, {1, 2}, r);
  KOROlvElement operation;
  operation.type = 18;
  const int fillet = builder.Add(std::move(operation));
  builder.Element(fillet).blocks[14] = bytes.Packed();
  KOROlvModel& model = KOROlvModel::Instance();
  model.ClearScripts();
  // Its two paths rest on faces 1 and 2 of the box.
  for (int face = 1; face <= 2; ++face)
  {
    builder.Element(fillet).parents.push_back(builder.Path(KORCSGPath::FaceType));
    model.Script("solep0", {0, {KORCSGPath::FaceType, 1, box, 1, face}, {}});
  }
  for (const int element : {box, fillet, hole})
    builder.Position(element, place);
  const int jsol = builder.Solid({box, fillet, hole}, {{11, 1, 2}, {3, -1, 3}});

  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGSolidOlv* solid = new KORCSGSolidOlv(model.GetBoundObject(jsol));
  KORBaseUnknown* target = static_cast<KORIContainer*>(part);
  solid->SetPrtContainer(KORIPrtContainer_var(target));
  solid->SetPrtFactory(KORIPrtFactory_var(target));
  solid->SetWF3DFactory(KORIQEFFactory_var(target));
  solid->SetSketchFactory(KORISketchFactory_var(target));
  solid->SetGeoFactory(part->GetGeometricContainer());
  ASSERT_TRUE(solid->Tree());
  EXPECT_TRUE(solid->Migre());
  model.ClearScripts();

  KORISpecObject* rounded = nullptr;
  for (KORISpecObject* feature : part->GetToolFeatures(part->GetMainTool()))
    if (feature->GetType() == KORUnicodeString("ConstantFillet"))
      rounded = feature;
  ASSERT_NE(rounded, nullptr);
  const KORBRepBody* body = KORBRepBody::From(part->GetMadeBody(rounded));
  ASSERT_NE(body, nullptr);
  // The body holding the fillet then had the cylinder pocketed, which the modeler makes no body of:
  // that body has no shape, never the rounded box (of the volume checked below) in place of the holed one.
  std::vector<std::string> after;
  bool seen = false;
  for (KORISpecObject* feature : part->GetToolFeatures(part->GetMainTool()))
  {
    if (seen)
      after.push_back(feature->GetType().GetText());
    seen = seen || feature == rounded;
  }
  EXPECT_EQ(after, (std::vector<std::string>{"Sketch", "Pocket"}));
  EXPECT_EQ(part->GetMadeBody(part->GetMainTool()), nullptr);

  // The box's planes: square to a turned axis, at half its length from the moved centre.
  const KORMathPoint middle =
    KORMathPoint(place[9], place[10], place[11]) + centre[0] * KORCSGFilletedColumn(place, 0) +
    centre[1] * KORCSGFilletedColumn(place, 1) + centre[2] * KORCSGFilletedColumn(place, 2);
  auto boxPlaneOf = [&](const KORBRepFace& iFace) {
    KORMathVector n = iFace.GetSurface().direction;
    n.Normalize();
    for (size_t k = 0; k < 3; ++k)
    {
      const double level = (iFace.GetSurface().origin - middle) * KORCSGFilletedColumn(place, k);
      if (std::fabs(std::fabs(n * KORCSGFilletedColumn(place, k)) - 1) < 1e-12 &&
          std::fabs(std::fabs(level) - lengths[k] / 2) < 1e-9)
        return static_cast<int>(k);
    }
    return -1;
  };
  const KORBRepFace* round = nullptr;
  int planes = 0;
  for (const KORBRepFace* face : body->GetFaces())
  {
    if (face->GetSurface().kind == KORBRepSurface::Cylinder)
      round = face;
    else
      planes += boxPlaneOf(*face) >= 0;
  }
  EXPECT_EQ(planes, 6);
  ASSERT_NE(round, nullptr);
  const KORBRepSurface& cylinder = round->GetSurface();
  EXPECT_NEAR(cylinder.radius, r, 1e-12);
  KORMathVector axis = cylinder.direction;
  axis.Normalize();

  // Along each straight edge of the round lies a face of a box plane, at the radius from the axis,
  // where the cylinder's normal is the plane's; the two planes are square to each other and to the axis.
  std::vector<KORMathVector> touched;
  for (const auto& [edge, orientation] : round->GetLoop(0)->GetEdges())
  {
    if (edge->GetCurve().kind != KORBRepCurve::Line)
      continue;
    for (const auto& [cell, use] : body->GetUpward(edge))
    {
      const auto* face = static_cast<const KORBRepFace*>(cell);
      if (face == round)
        continue;
      ASSERT_GE(boxPlaneOf(*face), 0);
      KORMathVector n = face->GetSurface().direction;
      n.Normalize();
      EXPECT_NEAR(std::fabs((face->GetSurface().origin - cylinder.origin) * n), r, 1e-9);
      for (int i = 0; i <= 16; ++i)
      {
        const KORMathPoint start = edge->GetBRepVertex(1)->GetPoint(), end = edge->GetBRepVertex(-1)->GetPoint();
        const KORMathPoint p = start + (i / 16.) * (end - start);
        KORMathVector radial = p - cylinder.origin;
        radial = radial - (radial * axis) * axis;
        EXPECT_NEAR(radial.Norm(), r, 1e-9);
        EXPECT_NEAR(std::fabs(radial * n) / radial.Norm(), 1, 1e-12);
      }
      touched.push_back(n);
    }
  }
  ASSERT_EQ(touched.size(), 2u);
  EXPECT_NEAR(touched[0] * touched[1], 0, 1e-12);
  EXPECT_NEAR(touched[0] * axis, 0, 1e-12);

  // The volume the round takes from the box along the edge's length.
  double along = 0;
  for (size_t k = 0; k < 3; ++k)
    if (std::fabs(std::fabs(axis * KORCSGFilletedColumn(place, k)) - 1) < 1e-12)
      along = lengths[k];
  ASSERT_GT(along, 0);
  const std::unique_ptr<KORMassProperties3D> mass(KORDynCreateMassProperties3D(const_cast<KORBRepBody*>(body)));
  const double full = lengths[0] * lengths[1] * lengths[2];
  EXPECT_NEAR(mass->GetVolume(), full - (1 - std::numbers::pi / 4) * r * r * along, 1e-9 * full);

  // Picked in the fillet's scope, the round's label finds it again.
  KORBrpGraph* graph = part->GetNamingGraph();
  KORBrpScope* scope = graph->FindScope(KORMfGetDiezele(rounded));
  ASSERT_NE(scope, nullptr);
  KORReportRsur picked(KORBaseUnknown_var(const_cast<KORBRepFace*>(round)), scope);
  const std::unique_ptr<KORString> text(picked.GetExtendedLabel());
  const std::unique_ptr<KORReportSelect> read(KORReportSelect::GetSelect(text.get()));
  ASSERT_NE(read, nullptr);
  const std::unique_ptr<KORListValKORBaseUnknown_var> found(read->GetBrep(scope, graph));
  ASSERT_NE(found, nullptr);
  ASSERT_EQ(found->Size(), 1);
  EXPECT_EQ(KORGeometry_var((*found)[1])->GetPersistentTag(), round->GetPersistentTag());

  solid->Release();
  part->Release();
}
