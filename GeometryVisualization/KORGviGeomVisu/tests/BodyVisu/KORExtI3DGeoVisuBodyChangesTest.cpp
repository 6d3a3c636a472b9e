#include "KOR3DCustomRep.h"
#include "KOR3DEdgeGP.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepLoop.h"
#include "KORBRepMakers.h"
#include "KORBRepVertex.h"
#include "KORChildProcess.h"
#include "KORExtI3DGeoVisuBody.h"
#include "KORI3DGeoVisu.h"
#include "KORIEdgeGraphicProperties.h"
#include "KORIMeshGraphicProperties.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORMathAxis.h"
#include "KORModifyAttribut.h"
#include "KORPathElement.h"
#include "KORPickPath.h"
#include "KORRepPath.h"
#include "KORSurfacicRep.h"
#include "KORTessStoreVisu.h"
#include "KORTrace.h"
#include "KORVisSettingsScope.h"
#include "KORVisualization.h"
#include "Support/KORGviGeomVisuTestSupport.h"
#include "Support/KORGviPropertyValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace
{
// Colour word of the values' colour (10, 20, 30) with alpha iAlpha.
constexpr uint32_t BodyChangesColour(uint32_t iAlpha)
{
  return 10u << 24 | 20u << 16 | 30u << 8 | iAlpha;
}

// The body's 3D visualisation, through the dictionary.
struct BodyChangesView
{
  KORBRepBody* body;
  KORI3DGeoVisu* visu = nullptr;

  explicit BodyChangesView(KORBRepBody* iBody) : body(iBody)
  {
    void* answer = nullptr;
    if (body->QueryInterface(KORI3DGeoVisu::ClassId(), &answer) == S_OK)
      visu = static_cast<KORI3DGeoVisu*>(answer);
  }
  BodyChangesView(const BodyChangesView&) = delete;
  ~BodyChangesView()
  {
    if (visu)
      visu->Release();
    body->Release();
  }
  KORExtI3DGeoVisuBody* Extension() const { return static_cast<KORExtI3DGeoVisuBody*>(visu->GetImpl(1)); }
  KORSurfacicRep* Surfacic() const { return dynamic_cast<KORSurfacicRep*>(visu->GiveRep()); }
  KOR3DCustomRep* Custom() const { return dynamic_cast<KOR3DCustomRep*>(visu->GiveRep()); }
  const KORBodyIdentificators& Table() const { return Extension()->GetIdentificators(); }
  // Sends a change of properties of one interface, for the whole body or for one cell.
  int Change(const IID& iIID, KORBaseUnknown* iValues, int iKind, KORBaseUnknown* iCell = nullptr) const
  {
    KORPathElement path;
    path.AddChildElement(body);
    path.AddChildElement(iCell);
    return visu->ModifyRep(KORModifyAttribut(body, iIID, iValues, iKind, path));
  }
};

KORVisSettings BodyChangesSettings(int iDisplayBits, int iVADR4 = 0)
{
  KORVisSettings settings = KORGetVisSettings();
  settings.displayBits = iDisplayBits;
  settings.vadr4 = iVADR4;
  return settings;
}

KORMathAxis BodyChangesAxis(const KORGviFrame& iFrame)
{
  return KORMathAxis(iFrame.P(0., 0., 0.), iFrame.V(1., 0., 0.), iFrame.V(0., 1., 0.), iFrame.V(0., 0., 1.));
}

KORMathPoint BodyChangesMean(const std::vector<KORMathPoint>& iPoints)
{
  double x = 0., y = 0., z = 0.;
  for (const KORMathPoint& p : iPoints)
    x += p.GetX(), y += p.GetY(), z += p.GetZ();
  const double n = static_cast<double>(iPoints.size());
  return KORMathPoint(x / n, y / n, z / n);
}

std::vector<KORMathPoint> BodyChangesFacePoints(const KORBRepFace& iFace)
{
  std::vector<KORMathPoint> points;
  for (const auto& [edge, orientation] : iFace.GetLoop(0)->GetEdges())
    points.push_back(edge->GetBRepVertex(orientation)->GetPoint());
  return points;
}

KORMathPoint BodyChangesMiddle(const KORBRepEdge& iEdge)
{
  return BodyChangesMean({iEdge.GetBRepVertex(1)->GetPoint(), iEdge.GetBRepVertex(-1)->GetPoint()});
}

// The cells a pick decodes to, below the body.
std::vector<KORBaseUnknown*> BodyChangesDecoded(KORI3DGeoVisu& iVisu, KORPickPath& ioPick, const KORBRepBody* iBody)
{
  KORPathElement decoded;
  iVisu.DecodeGraphic(ioPick, decoded);
  std::vector<KORBaseUnknown*> cells;
  if (decoded.GetSize() == 0 || KORBRepBody::From(decoded[0]) != iBody)
    return cells;
  for (int i = 1; i < decoded.GetSize(); ++i)
    cells.push_back(decoded[i]);
  return cells;
}

// A trace switched on for one scope.
struct BodyChangesTraceOn
{
  KORTrace& trace;
  explicit BodyChangesTraceOn(KORTrace& iTrace) : trace(iTrace) { trace.SetActive(1); }
  BodyChangesTraceOn(const BodyChangesTraceOn&) = delete;
  ~BodyChangesTraceOn() { trace.SetActive(0); }
};
} // namespace

// A ray through the centre of each face of a box, or through the middle of each edge, decodes to that
// cell, in the world and in a moved frame; a cell's path to the representation gives the sub-element
// that the pick went through, and a ray that misses decodes to nothing.
TEST(KORExtI3DGeoVisuBodyChangesTest, RaysThroughFacesAndEdgesDecodeToThoseCells)
{
  for (const KORGviFrame& frame : KORGviFrames())
  {
    SCOPED_TRACE(frame.name);
    KORVisSettingsScope scope(BodyChangesSettings(0x70));
    KORBRepFactory factory;
    BodyChangesView box(KORBRepMakers::MakeBox(factory, BodyChangesAxis(frame), 2., 3., 6.));
    KORSurfacicRep* rep = box.Surfacic();
    ASSERT_NE(rep, nullptr);
    KORVisualization scene;
    scene.Show(rep);
    std::vector<KORMathPoint> corners;
    for (const KORBRepVertex* vertex : box.body->GetVertices())
      corners.push_back(vertex->GetPoint());
    const KORMathPoint centre = BodyChangesMean(corners);

    std::vector<std::pair<KORBaseUnknown*, KORMathPoint>> targets;
    for (KORBRepFace* face : box.body->GetFaces())
      targets.emplace_back(face, BodyChangesMean(BodyChangesFacePoints(*face)));
    for (KORBRepEdge* edge : box.body->GetEdges())
      targets.emplace_back(edge, BodyChangesMiddle(*edge));
    ASSERT_EQ(targets.size(), 18u);
    for (const auto& [cell, target] : targets)
    {
      KORMathVector outward = target - centre;
      outward.Normalize();
      const KORMathPoint eye = target + 10. * outward;
      const double from[3] = {eye.GetX(), eye.GetY(), eye.GetZ()};
      const double along[3] = {-outward.GetX(), -outward.GetY(), -outward.GetZ()};
      KORPickPath pick = scene.Pick(from, along, 2.);
      const std::vector<KORBaseUnknown*> decoded = BodyChangesDecoded(*box.visu, pick, box.body);
      ASSERT_EQ(decoded.size(), 1u);
      EXPECT_EQ(KORBRepBody::CellFrom(decoded[0]), KORBRepBody::CellFrom(cell));

      KORPathElement path;
      path.AddChildElement(box.body);
      path.AddChildElement(cell);
      path.InitToTopElement();
      KORRepPath repPath;
      box.visu->BuildRepPath(path, repPath);
      ASSERT_EQ(repPath.GetReps().size(), 1u);
      EXPECT_EQ(repPath.GetReps()[0], rep);
      ASSERT_EQ(repPath.GetSubElementList().size(), 1u);
      EXPECT_EQ(repPath.GetSubElementList()[0], pick.GetCurrentSubElement());
    }
    const KORMathPoint away = centre + 100. * frame.V(1., 0., 0.);
    const double from[3] = {away.GetX(), away.GetY(), away.GetZ()};
    const double along[3] = {frame.V(0., 0., 1.).GetX(), frame.V(0., 0., 1.).GetY(), frame.V(0., 0., 1.).GetZ()};
    KORPickPath miss = scene.Pick(from, along, 2.);
    KORPathElement nothing;
    box.visu->DecodeGraphic(miss, nothing);
    EXPECT_EQ(nothing.GetSize(), 0);
    scene.Hide(rep);
  }
}

// Highlighting a face gives its sub-element and those of the edges and vertices lying on it, each
// once; an edge gives its own only. The numbers are sub-element numbers of the representation also
// when the cache put the edges before the faces, and a face shown by its isoparametric curves only
// highlights those.
TEST(KORExtI3DGeoVisuBodyChangesTest, HighlightOfAFaceAppendsItsBoundaryOnce)
{
  const KORGviFrame frame = KORGviFrames().back();
  KORBRepFactory factory;
  for (int build : {0, 1, 2})
  {
    SCOPED_TRACE(build);
    KORVisSettingsScope scope(BodyChangesSettings(0x70));
    BodyChangesView box(KORBRepMakers::MakeBox(factory, BodyChangesAxis(frame), 2., 3., 6.));
    if (build == 2)
    {
      KORISurfacicGraphicProperties_var surfacic(box.body);
      ASSERT_TRUE(surfacic);
      surfacic->SetVisualizationMode(2);
    }
    if (build == 1)
    {
      // A first build saves the meshes; the second shows them from the cache, edges first.
      ASSERT_NE(box.visu->GiveRep(), nullptr);
      box.visu->UnreferenceRep();
    }
    KORSurfacicRep* rep = box.Surfacic();
    ASSERT_NE(rep, nullptr);
    const KORBodyIdentificators& table = box.Table();
    for (KORBRepFace* face : box.body->GetFaces())
    {
      const std::vector<KORMathPoint> points = BodyChangesFacePoints(*face);
      const KORMathPoint middle = BodyChangesMean(points);
      KORMathVector normal = (points[1] - points[0]) ^ (points[2] - points[0]);
      normal.Normalize();
      const auto onFace = [&](const KORMathPoint& iPoint) { return std::fabs((iPoint - middle) * normal) < 1e-9; };
      std::set<const KORBaseUnknown*> expected = {face};
      for (KORBRepEdge* edge : box.body->GetEdges())
        if (onFace(edge->GetBRepVertex(1)->GetPoint()) && onFace(edge->GetBRepVertex(-1)->GetPoint()))
          expected.insert(edge);
      for (KORBRepVertex* vertex : box.body->GetVertices())
        if (onFace(vertex->GetPoint()))
          expected.insert(vertex);
      ASSERT_EQ(expected.size(), 9u);

      KORPathElement path;
      path.AddChildElement(box.body);
      path.AddChildElement(face);
      path.InitToTopElement();
      KORRepPath repPath;
      box.visu->BuildHighlightLook(path, repPath);
      ASSERT_EQ(repPath.GetReps().size(), 1u);
      const std::vector<int>& list = repPath.GetSubElementList();
      std::set<const KORBaseUnknown*> highlighted;
      for (int index : list)
        highlighted.insert(table.GetIdent(index));
      EXPECT_EQ(list.size(), highlighted.size());
      EXPECT_EQ(highlighted, expected);
      // The face's entry is its mesh, or its isoparametric group without meshes.
      const int faceEntry = list.back();
      EXPECT_EQ(table.GetType(faceEntry), build == 2 ? KORIdentIsoFace : KORIdentFace);
      int shown = 0;
      for (int i = 0; i < rep->GetGraphicPrimitiveCount(); ++i)
        shown += rep->GetGraphicPrimitiveSubElement(i) == faceEntry;
      EXPECT_GT(shown, 0);
    }
    KORBRepEdge* edge = box.body->GetEdges().front();
    KORPathElement path;
    path.AddChildElement(box.body);
    path.AddChildElement(edge);
    path.InitToTopElement();
    KORRepPath repPath;
    box.visu->BuildHighlightLook(path, repPath);
    ASSERT_EQ(repPath.GetSubElementList().size(), 1u);
    EXPECT_EQ(table.GetIdent(repPath.GetSubElementList()[0]), edge);
  }
}

// A mesh change restyles every face and level of detail (or the face picked): colour and opacity for
// the attribute kind 0, with the transparent bit below 255 and the alpha as given (200 stays 200),
// the pick bit always; another kind changes only the pick bit.
TEST(KORExtI3DGeoVisuBodyChangesTest, MeshChangesRestyleFacesAndLevels)
{
  KORVisSettingsScope scope(BodyChangesSettings(0x31));
  KORBRepFactory factory;
  BodyChangesView box(KORBRepMakers::MakeBox(factory, BodyChangesAxis(KORGviFrames().back()), 2., 3., 6.));
  KORSurfacicRep* rep = box.Surfacic();
  ASSERT_NE(rep, nullptr);
  ASSERT_EQ(rep->GetFaceCount(), 6);
  ASSERT_GT(rep->GetLodCount(), 0);
  const std::size_t primitives = static_cast<std::size_t>(rep->GetGraphicPrimitiveCount());
  struct Row
  {
    int kind, opacity;
    KORPickMode pick;
    uint32_t word0, word1;
  };
  // Applied one after the other: 255 clears the transparent bit that 200 set.
  const Row rows[] = {{0, 200, KORPick, 0xFF0140B0u, BodyChangesColour(200)},
                      {0, 255, KORNoPick, 0xFF014031u, BodyChangesColour(255)},
                      {0, 128, KORPick, 0xFF0140B0u, BodyChangesColour(128)},
                      {1, 255, KORNoPick, 0xFF0140B1u, BodyChangesColour(128)},
                      {3, 255, KORPick, 0xFF0140B0u, BodyChangesColour(128)}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.opacity + 1000 * row.kind);
    KORBaseUnknown_var values(new KORGviMeshValues);
    auto* mesh = static_cast<KORGviMeshValues*>(values.GetPointer());
    values->Release();
    mesh->opacity = row.opacity;
    mesh->pick = row.pick;
    EXPECT_EQ(box.Change(IID_KORIMeshGraphicProperties, values, row.kind), 1);
    for (int i = 0; i < rep->GetFaceCount(); ++i)
      EXPECT_EQ(*rep->GetFaceAttribut(i), KORGraphicAttributeSet(row.word0, row.word1));
    for (int i = 0; i < rep->GetLodCount(); ++i)
      EXPECT_EQ(*rep->GetLodAttribut(i), KORGraphicAttributeSet(row.word0, row.word1));
  }
  EXPECT_EQ(static_cast<std::size_t>(rep->GetGraphicPrimitiveCount()), primitives);

  // One face picked: only its set changes; a cell shown by no face changes nothing.
  KORBRepFace* picked = box.body->GetFaces()[2];
  const int index = box.Table().GetIndex(KORIdentFace, picked);
  ASSERT_GE(index, 0);
  KORBaseUnknown_var values(new KORGviMeshValues);
  values->Release();
  static_cast<KORGviMeshValues*>(values.GetPointer())->opacity = 10;
  EXPECT_EQ(box.Change(IID_KORIMeshGraphicProperties, values, 0, picked), 1);
  EXPECT_EQ(box.Change(IID_KORIMeshGraphicProperties, values, 0, box.body->GetEdges().front()), 1);
  for (int i = 0; i < rep->GetFaceCount(); ++i)
    EXPECT_EQ(rep->GetFaceAttribut(i)->GetAlpha(), i == index ? 10u : 128u);
  for (int i = 0; i < rep->GetLodCount(); ++i)
    EXPECT_EQ(rep->GetLodAttribut(i)->GetAlpha(), 128u);
}

// Line types beyond 0..63 and thicknesses beyond 0..15 (negative ones too) are shown as 1: on the free
// edges of a wire (lineic change), on the shared sets of a box's edges (edge change, with the
// surfacic points taking colour and pick only), and on a plane body's symbol whatever the kind.
// A skin has no internal sharp edges: their shared set stays as it was.
TEST(KORExtI3DGeoVisuBodyChangesTest, LineTypeAndThicknessMapToTheirFields)
{
  struct Row
  {
    int lineType, thickness, shownType, shownThickness;
    KORPickMode pick;
  };
  const Row rows[] = {{64, 16, 1, 1, KORPick},    {-1, -3, 1, 1, KORNoPick}, {63, 15, 63, 15, KORPick},
                      {0, 0, 0, 0, KORNoPick},    {200, 7, 1, 7, KORPick},   {5, 1000, 5, 1, KORPick}};
  // Flag byte 0xFF, line type, 4 in bits 12-15, thickness, the primitive kind of iBase, pick bit.
  const auto word = [](const Row& iRow, uint32_t iBase) {
    return 0xFF000000u | static_cast<uint32_t>(iRow.shownType) << 16 | (iBase & 0xF0F0u) |
           static_cast<uint32_t>(iRow.shownThickness) << 8 | (iRow.pick == KORNoPick ? 1u : 0u);
  };
  KORVisSettingsScope scope(BodyChangesSettings(0x70));
  KORBRepFactory factory;
  BodyChangesView wire(KORBRepMakers::MakeWire(
    factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.), KORMathPoint(4., 2., 0.)}));
  BodyChangesView box(KORBRepMakers::MakeBox(factory, KORMathPoint(5., -7., 11.), 2., 3., 6.));
  BodyChangesView skin(KORBRepMakers::MakeSkin(factory, KORMathPoint(1., 2., 3.), KORMathVector(2., 0., 1.),
                                               KORMathVector(0., 3., 0.)));
  BodyChangesView plane(KORBRepMakers::MakePlane(factory, KORMathPoint(1., 1., 1.), KORMathVector(0., 1., 0.),
                                                 KORMathVector(0., 0., 1.)));
  KORSurfacicRep* wireRep = wire.Surfacic();
  KORSurfacicRep* boxRep = box.Surfacic();
  KORSurfacicRep* skinRep = skin.Surfacic();
  KOR3DCustomRep* planeRep = plane.Custom();
  ASSERT_TRUE(wireRep && boxRep && skinRep && planeRep);
  ASSERT_EQ(wireRep->GetGeomEltCount(8), 2);
  ASSERT_EQ(boxRep->GetGeomEltCount(1), 12);
  ASSERT_EQ(skinRep->GetGeomEltCount(1), 0);
  const KORGraphicAttributeSet skinSharp = *skinRep->GetGeomEltSharedAttribut(1);
  for (const Row& row : rows)
  {
    SCOPED_TRACE(testing::Message() << row.lineType << " " << row.thickness);
    KORBaseUnknown_var lineic(new KORGviLineicValues);
    lineic->Release();
    auto* line = static_cast<KORGviLineicValues*>(lineic.GetPointer());
    line->lineType = row.lineType, line->thickness = row.thickness, line->pick = row.pick;
    EXPECT_EQ(wire.Change(IID_KORILineicGraphicProperties, lineic, 0), 1);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(*wireRep->GeomEltAttribut(8, i),
                KORGraphicAttributeSet(word(row, 0xF8014100u), BodyChangesColour(255)));
    EXPECT_EQ(plane.Change(IID_KORILineicGraphicProperties, lineic, 1), 1);
    EXPECT_EQ(*planeRep->GetAttribut(0), KORGraphicAttributeSet(word(row, 0xFD014000u), BodyChangesColour(255)));

    KORBaseUnknown_var edges(new KORGviEdgeValues);
    edges->Release();
    auto* edge = static_cast<KORGviEdgeValues*>(edges.GetPointer());
    edge->lineType = row.lineType, edge->thickness = row.thickness, edge->pick = row.pick;
    EXPECT_EQ(box.Change(IID_KORIEdgeGraphicProperties, edges, 0), 1);
    EXPECT_EQ(skin.Change(IID_KORIEdgeGraphicProperties, edges, 0), 1);
    for (int type : {0, 1, 2})
      EXPECT_EQ(*boxRep->GetGeomEltSharedAttribut(type),
                KORGraphicAttributeSet(word(row, 0xFF014010u), BodyChangesColour(255)));
    EXPECT_EQ(*boxRep->GetGeomEltSharedAttribut(6),
              KORGraphicAttributeSet(0xFF014010u | (row.pick == KORNoPick ? 1u : 0u), BodyChangesColour(255)));
    EXPECT_EQ(*skinRep->GetGeomEltSharedAttribut(0),
              KORGraphicAttributeSet(word(row, 0xFF014010u), BodyChangesColour(255)));
    EXPECT_EQ(*skinRep->GetGeomEltSharedAttribut(1), skinSharp);
  }
  // Another kind of edge change, and a lineic change of a picked free edge of another kind, keep the
  // style; the latter still sets the pick bit.
  const KORGraphicAttributeSet before = *boxRep->GetGeomEltSharedAttribut(0);
  KORBaseUnknown_var edges(new KORGviEdgeValues);
  edges->Release();
  EXPECT_EQ(box.Change(IID_KORIEdgeGraphicProperties, edges, 1), 1);
  EXPECT_EQ(*boxRep->GetGeomEltSharedAttribut(0), before);
  KORBaseUnknown_var lineic(new KORGviLineicValues);
  lineic->Release();
  static_cast<KORGviLineicValues*>(lineic.GetPointer())->pick = KORNoPick;
  static_cast<KORGviLineicValues*>(lineic.GetPointer())->lineType = 9;
  KORBRepEdge* second = wire.body->GetEdges()[1];
  const int index = wire.Table().GetIndex(KORIdentFreeEdge, second);
  ASSERT_GE(index, 0);
  const KORGraphicAttributeSet other = *wireRep->GeomEltAttribut(8, 1 - index);
  KORGraphicAttributeSet expected = *wireRep->GeomEltAttribut(8, index);
  expected.SetNotPickable(1);
  EXPECT_EQ(wire.Change(IID_KORILineicGraphicProperties, lineic, 2, second), 1);
  EXPECT_EQ(*wireRep->GeomEltAttribut(8, index), expected);
  EXPECT_EQ(*wireRep->GeomEltAttribut(8, 1 - index), other);
}

// A point change gives the marker of a body of one vertex, or the free point picked (or every free
// point), the colour, the pick mode and a new marker of the new symbol at the same point; on a plane
// body it does nothing, nor does a change of another kind.
TEST(KORExtI3DGeoVisuBodyChangesTest, PointChangesRemarkFreePoints)
{
  KORVisSettingsScope scope(BodyChangesSettings(0xF0));
  KORBRepFactory factory;
  BodyChangesView vertex(KORBRepMakers::MakeVertex(factory, KORMathPoint(1., 2., 3.)));
  BodyChangesView plane(KORBRepMakers::MakePlane(factory, KORMathPoint(1., 1., 1.), KORMathVector(0., 1., 0.),
                                                 KORMathVector(0., 0., 1.)));
  BodyChangesView wire(KORBRepMakers::MakeWire(factory, {KORMathPoint(0., 0., 0.), KORMathPoint(1., 2., 3.)}));
  const KORMathPoint lone[2] = {KORMathPoint(7., 8., 9.), KORMathPoint(-1., 0., 4.)};
  KORBRepVertex* loners[2] = {wire.body->CreateVertex(lone[0]), wire.body->CreateVertex(lone[1])};
  KOR3DCustomRep* vertexRep = vertex.Custom();
  KOR3DCustomRep* planeRep = plane.Custom();
  KORSurfacicRep* wireRep = wire.Surfacic();
  ASSERT_TRUE(vertexRep && planeRep && wireRep);
  ASSERT_EQ(wireRep->GetGeomEltCount(7), 2);

  KORBaseUnknown_var values(new KORGviPointValues);
  values->Release();
  auto* point = static_cast<KORGviPointValues*>(values.GetPointer());
  point->symbol = 3;
  point->pick = KORNoPick;
  const auto marker = [](const KORGraphicPrimitive* iPrimitive) {
    return static_cast<const KOR3DMarkerGP*>(iPrimitive);
  };
  const auto at = [](const KOR3DMarkerGP* iMarker) {
    return KORMathPoint(iMarker->GetPoints()[0], iMarker->GetPoints()[1], iMarker->GetPoints()[2]);
  };

  const KORGraphicPrimitive* planeSymbol = planeRep->GetGP(0);
  const KORGraphicAttributeSet planeSet = *planeRep->GetAttribut(0);
  EXPECT_EQ(plane.Change(IID_KORIPointGraphicProperties, values, 0), 1);
  EXPECT_EQ(planeRep->GetGP(0), planeSymbol);
  EXPECT_EQ(*planeRep->GetAttribut(0), planeSet);

  EXPECT_EQ(vertex.Change(IID_KORIPointGraphicProperties, values, 1), 1);
  EXPECT_EQ(marker(vertexRep->GetGP(0))->GetSymbol(), 1);
  EXPECT_EQ(vertex.Change(IID_KORIPointGraphicProperties, values, 0), 1);
  ASSERT_EQ(vertexRep->GetGPCount(), 1);
  EXPECT_EQ(marker(vertexRep->GetGP(0))->GetSymbol(), 3);
  EXPECT_LE(at(marker(vertexRep->GetGP(0))).DistanceTo(KORMathPoint(1., 2., 3.)), 1e-6);
  EXPECT_EQ(*vertexRep->GetAttribut(0), KORGraphicAttributeSet(0xFF015001u, BodyChangesColour(255)));

  // The second lone vertex picked, then every free point.
  const int index = wire.Table().GetIndex(KORIdentFreePoint, loners[1]);
  ASSERT_GE(index, 0);
  EXPECT_EQ(wire.Change(IID_KORIPointGraphicProperties, values, 0, loners[1]), 1);
  for (int i = 0; i < 2; ++i)
  {
    const int cell = i == index ? 1 : 0;
    EXPECT_EQ(marker(wireRep->GetGeomElt(7, i))->GetSymbol(), i == index ? 3 : 1);
    EXPECT_LE(at(marker(wireRep->GetGeomElt(7, i))).DistanceTo(lone[cell]), 1e-6);
    EXPECT_EQ(*wireRep->GeomEltAttribut(7, i), i == index ? KORGraphicAttributeSet(0xFF015001u, BodyChangesColour(255))
                                                          : KORGraphicAttributeSet(0xF8015000u, 0xFFu));
  }
  point->symbol = 6;
  point->pick = KORPick;
  EXPECT_EQ(wire.Change(IID_KORIPointGraphicProperties, values, 0), 1);
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(marker(wireRep->GetGeomElt(7, i))->GetSymbol(), 6);
    EXPECT_EQ(*wireRep->GeomEltAttribut(7, i), KORGraphicAttributeSet(0xFF015000u, BodyChangesColour(255)));
  }
}

// A change of the surfacic properties answers 0 and leaves the representation as it is, the body
// taking the new values for its next build; a notification that is no property change, or one of
// attribute kind 4, goes to the base.
TEST(KORExtI3DGeoVisuBodyChangesTest, SurfacicChangeAnswersZeroAndKeepsTheRepresentation)
{
  KORVisSettingsScope scope(BodyChangesSettings(0x70));
  KORBRepFactory factory;
  BodyChangesView box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  BodyChangesView other(KORBRepMakers::MakeBox(factory, KORMathPoint(5., 0., 0.), 1., 1., 1.));
  KORSurfacicRep* rep = box.Surfacic();
  ASSERT_NE(rep, nullptr);
  std::vector<const KORGraphicPrimitive*> before;
  for (int i = 0; i < rep->GetGraphicPrimitiveCount(); ++i)
    before.push_back(rep->GetGraphicPrimitive(i));
  KORISurfacicGraphicProperties_var values(other.body);
  ASSERT_TRUE(values);
  values->SetVisualizationMode(2);
  values->SetIsoparsNumberInU(4);
  EXPECT_EQ(box.Change(IID_KORISurfacicGraphicProperties, values, 0), 0);
  std::vector<const KORGraphicPrimitive*> after;
  for (int i = 0; i < rep->GetGraphicPrimitiveCount(); ++i)
    after.push_back(rep->GetGraphicPrimitive(i));
  EXPECT_EQ(after, before);
  KORISurfacicGraphicProperties_var own(box.body);
  EXPECT_EQ(own->GetVisualizationMode(), 2);
  EXPECT_EQ(own->GetIsoparsNumberInU(), 4);

  const int defaults = box.Extension()->GetDefaultModifyCount();
  KORBaseUnknown_var mesh(new KORGviMeshValues);
  mesh->Release();
  EXPECT_EQ(box.Change(IID_KORIMeshGraphicProperties, mesh, 4), 0);
  EXPECT_EQ(box.visu->ModifyRep(KORModify(box.body, IID_KORIMeshGraphicProperties, 0)), 0);
  EXPECT_EQ(box.Extension()->GetDefaultModifyCount(), defaults + 2);
  EXPECT_EQ(box.Change(IID_KORI3DGeoVisu, mesh, 0), 1);
}

// Isoparametric curves by evaluation (shaded or not, without the release switch): per finite face a
// group of nU + nV polylines of 50 points, the first nU at constant v, the others at constant u. On a
// cylinder's lateral face in a moved frame the first are circles at heights h i / (nU + 1), the others
// segments along the axis at evenly spaced angles; on a box's face they run across the face from side
// to side. Under the release switch none are evaluated.
TEST(KORExtI3DGeoVisuBodyChangesTest, IsoLinesLieOnTheirIsoCurves)
{
  const double r = 2., h = 3.;
  const int nU = 3, nV = 4;
  const KORGviFrame frame = KORGviFrames().back();
  const KORMathAxis axis = BodyChangesAxis(frame);
  KORBRepFactory factory;
  const auto pointOf = [](const KORGraphicPrimitive* iLine, int iPoint) {
    const auto& points = static_cast<const KOR3DLineGP*>(iLine)->GetPoints();
    const std::size_t k = 3 * static_cast<std::size_t>(iPoint);
    return KORMathPoint(points[k], points[k + 1], points[k + 2]);
  };
  for (int mode : {2, 3})
  {
    SCOPED_TRACE(mode);
    KORVisSettingsScope scope(BodyChangesSettings(0x30));
    BodyChangesView cylinder(KORBRepMakers::MakeCylinder(factory, axis, r, h));
    KORISurfacicGraphicProperties_var surfacic(cylinder.body);
    surfacic->SetVisualizationMode(mode);
    surfacic->SetIsoparsNumberInU(nU);
    surfacic->SetIsoparsNumberInV(nV);
    KORSurfacicRep* rep = cylinder.Surfacic();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->GetFaceCount(), mode == 3 ? 3 : 0);
    ASSERT_EQ(rep->GetIsoGroupCount(), 3);
    EXPECT_EQ(cylinder.Table().GetCount(KORIdentIsoFace), 3);
    int laterals = 0;
    for (int g = 0; g < 3; ++g)
    {
      EXPECT_EQ(*rep->GetIsoAttribut(g), KORGraphicAttributeSet(0xFC014010u, 0xFFu));
      ASSERT_EQ(rep->GetIsoLineCount(g), nU + nV);
      for (int i = 0; i < nU + nV; ++i)
        ASSERT_EQ(static_cast<const KOR3DLineGP*>(rep->GetIsoLine(g, i))->GetPointCount(), 50);
      const KORBRepFace* face = KORBRepBody::FaceFrom(cylinder.Table().GetIdent(KORIdentIsoFace, g));
      ASSERT_NE(face, nullptr);
      if (face->GetSurface().kind != KORBRepSurface::Cylinder)
      {
        // A disc: its lines span a square about it, in its plane.
        const KORMathPoint p = pointOf(rep->GetIsoLine(g, 0), 0);
        const double height = (p - axis.GetOrigin()) * axis.GetThirdDirection();
        EXPECT_NEAR(std::min(std::fabs(height), std::fabs(height - h)), 0., 1e-5);
        for (int i = 0; i < nU + nV; ++i)
          for (int j = 0; j < 50; ++j)
          {
            const KORMathVector d = pointOf(rep->GetIsoLine(g, i), j) - axis.GetOrigin();
            EXPECT_NEAR(d * axis.GetThirdDirection(), height, 1e-5);
            EXPECT_LE((d - height * axis.GetThirdDirection()).Norm(), r * std::numbers::sqrt2 * (1. + 1e-5));
          }
        continue;
      }
      ++laterals;
      std::vector<double> angles;
      for (int i = 0; i < nU + nV; ++i)
      {
        for (int j = 0; j < 50; ++j)
        {
          const KORMathVector d = pointOf(rep->GetIsoLine(g, i), j) - axis.GetOrigin();
          const double height = d * axis.GetThirdDirection();
          const KORMathVector radial = d - height * axis.GetThirdDirection();
          EXPECT_NEAR(radial.Norm(), r, 1e-5);
          const double angle = std::atan2(radial * axis.GetSecondDirection(), radial * axis.GetFirstDirection());
          if (i < nU)
          {
            // A whole turn at height h (i + 1) / (nU + 1), evenly.
            EXPECT_NEAR(height, h * (i + 1.) / (nU + 1.), 1e-5);
            if (j > 0)
            {
              const KORMathPoint previous = pointOf(rep->GetIsoLine(g, i), j - 1);
              EXPECT_NEAR(previous.DistanceTo(pointOf(rep->GetIsoLine(g, i), j)),
                          2. * r * std::sin(std::numbers::pi / 49.), 1e-5);
            }
          }
          else
          {
            // Along the axis from the base to the top, at one angle.
            EXPECT_NEAR(height, h * j / 49., 1e-5);
            if (j == 0)
              angles.push_back(angle);
            EXPECT_NEAR(std::remainder(angle - angles.back(), 2. * std::numbers::pi), 0., 1e-5);
          }
        }
      }
      ASSERT_EQ(angles.size(), static_cast<std::size_t>(nV));
      for (int k = 1; k < nV; ++k)
        EXPECT_NEAR(std::remainder(angles[k] - angles[k - 1], 2. * std::numbers::pi),
                    2. * std::numbers::pi / (nV + 1.), 1e-5);
    }
    EXPECT_EQ(laterals, 1);
  }
  {
    // A box's face: lines across it, at fractions of its other side.
    KORVisSettingsScope scope(BodyChangesSettings(0x30));
    BodyChangesView box(KORBRepMakers::MakeBox(factory, axis, 2., 3., 6.));
    KORISurfacicGraphicProperties_var surfacic(box.body);
    surfacic->SetVisualizationMode(2);
    surfacic->SetIsoparsNumberInU(nU);
    surfacic->SetIsoparsNumberInV(nV);
    KORSurfacicRep* rep = box.Surfacic();
    ASSERT_NE(rep, nullptr);
    ASSERT_EQ(rep->GetIsoGroupCount(), 6);
    for (int g = 0; g < 6; ++g)
    {
      const KORBRepFace* face = KORBRepBody::FaceFrom(box.Table().GetIdent(KORIdentIsoFace, g));
      ASSERT_NE(face, nullptr);
      const std::vector<KORMathPoint> corners = BodyChangesFacePoints(*face);
      const KORMathVector side[2] = {corners[1] - corners[0], corners[3] - corners[0]};
      for (int i = 0; i < nU + nV; ++i)
      {
        const KORGraphicPrimitive* line = rep->GetIsoLine(g, i);
        // Lines of constant v run along the first side, at (i + 1) / (nU + 1) across.
        const KORMathVector along = pointOf(line, 49) - pointOf(line, 0);
        const int s = i < nU ? 0 : 1;
        EXPECT_NEAR(std::fabs(along * side[s]), side[s].SquareNorm(), 1e-4);
        const double across = (pointOf(line, 0) - corners[0]) * side[1 - s] / side[1 - s].SquareNorm();
        const double fraction = i < nU ? (i + 1.) / (nU + 1.) : (i - nU + 1.) / (nV + 1.);
        EXPECT_NEAR(std::min(across, 1. - across), std::min(fraction, 1. - fraction), 1e-5);
      }
    }
  }
  // Under the release switch none is evaluated: the tessellation delivers them at its own counts (2
  // and 2), whatever the properties ask, and none has the evaluation's 50 points.
  KORVisSettingsScope scope(BodyChangesSettings(0x30, 1));
  BodyChangesView cylinder(KORBRepMakers::MakeCylinder(factory, axis, r, h));
  KORISurfacicGraphicProperties_var surfacic(cylinder.body);
  surfacic->SetVisualizationMode(2);
  surfacic->SetIsoparsNumberInU(nU);
  KORSurfacicRep* rep = cylinder.Surfacic();
  ASSERT_NE(rep, nullptr);
  ASSERT_EQ(rep->GetIsoGroupCount(), 3);
  for (int g = 0; g < 3; ++g)
  {
    ASSERT_EQ(rep->GetIsoLineCount(g), 4);
    for (int i = 0; i < 4; ++i)
      EXPECT_NE(static_cast<const KOR3DLineGP*>(rep->GetIsoLine(g, i))->GetPointCount(), 50);
  }
}

// Isoparametric curves from the tessellation (release switch, 2 and 2 per face): on a tilted
// cylinder's lateral face the first two are whole circles at heights h / 3 and 2 h / 3 with equal
// chords, the others segments along the axis from base to top a third of a turn apart; on its discs
// they are chords of the disc, two parallel, two across them; on a box's faces they run from side to
// side at thirds of the other side. With shading the faces' meshes come too.
TEST(KORExtI3DGeoVisuBodyChangesTest, TessellatedIsoLinesLieOnTheirIsoCurves)
{
  const double r = 2., h = 3., tolerance = 1e-5;
  const KORMathAxis axis = BodyChangesAxis(KORGviFrames().back());
  const KORMathVector z = axis.GetThirdDirection();
  KORBRepFactory factory;
  const auto pointsOf = [](const KORGraphicPrimitive* iLine) {
    const auto& floats = static_cast<const KOR3DLineGP*>(iLine)->GetPoints();
    std::vector<KORMathPoint> points;
    for (std::size_t k = 0; k + 2 < floats.size(); k += 3)
      points.emplace_back(floats[k], floats[k + 1], floats[k + 2]);
    return points;
  };
  struct Case
  {
    bool box;
    int mode;
  };
  for (const Case& c : {Case{false, 2}, Case{false, 3}, Case{true, 2}, Case{true, 3}})
  {
    SCOPED_TRACE(testing::Message() << "box " << c.box << " mode " << c.mode);
    KORVisSettingsScope scope(BodyChangesSettings(0x30, 1));
    BodyChangesView view(c.box ? KORBRepMakers::MakeBox(factory, axis, 2., 3., 6.)
                               : KORBRepMakers::MakeCylinder(factory, axis, r, h));
    KORISurfacicGraphicProperties_var(view.body)->SetVisualizationMode(c.mode);
    KORSurfacicRep* rep = view.Surfacic();
    ASSERT_NE(rep, nullptr);
    const int faces = c.box ? 6 : 3;
    EXPECT_EQ(rep->GetFaceCount(), c.mode == 3 ? faces : 0);
    ASSERT_EQ(rep->GetIsoGroupCount(), faces);
    ASSERT_EQ(view.Table().GetCount(KORIdentIsoFace), faces);
    for (int g = 0; g < faces; ++g)
    {
      EXPECT_EQ(*rep->GetIsoAttribut(g), KORGraphicAttributeSet(0xFC014010u, 0xFFu));
      ASSERT_EQ(rep->GetIsoLineCount(g), 4);
      const KORBRepFace* face = KORBRepBody::FaceFrom(view.Table().GetIdent(KORIdentIsoFace, g));
      ASSERT_NE(face, nullptr);
      std::vector<std::vector<KORMathPoint>> lines;
      for (int i = 0; i < 4; ++i)
        lines.push_back(pointsOf(rep->GetIsoLine(g, i)));
      if (face->GetSurface().kind == KORBRepSurface::Cylinder)
      {
        std::vector<double> angles;
        for (int i = 0; i < 4; ++i)
        {
          ASSERT_GE(lines[i].size(), i < 2 ? 4u : 2u);
          for (const KORMathPoint& p : lines[i])
          {
            const KORMathVector d = p - axis.GetOrigin();
            const double height = d * z;
            EXPECT_NEAR((d - height * z).Norm(), r, tolerance);
            if (i < 2)
            {
              EXPECT_NEAR(height, h * (i + 1.) / 3., tolerance);
            }
          }
          if (i < 2)
          {
            // Closed, with equal chords.
            EXPECT_LT(lines[i].front().DistanceTo(lines[i].back()), tolerance);
            for (std::size_t j = 2; j < lines[i].size(); ++j)
              EXPECT_NEAR(lines[i][j].DistanceTo(lines[i][j - 1]), lines[i][1].DistanceTo(lines[i][0]), tolerance);
            continue;
          }
          ASSERT_EQ(lines[i].size(), 2u);
          const KORMathVector base = lines[i][0] - axis.GetOrigin();
          EXPECT_NEAR(base * z, 0., tolerance);
          EXPECT_NEAR((lines[i][1] - lines[i][0]) * z, h, tolerance);
          EXPECT_NEAR((lines[i][1] - lines[i][0]).Norm(), h, tolerance);
          angles.push_back(std::atan2(base * axis.GetSecondDirection(), base * axis.GetFirstDirection()));
        }
        ASSERT_EQ(angles.size(), 2u);
        EXPECT_NEAR(std::fabs(std::remainder(angles[1] - angles[0], 2. * std::numbers::pi)),
                    2. * std::numbers::pi / 3., tolerance);
        continue;
      }
      const std::vector<KORMathPoint> corners = BodyChangesFacePoints(*face);
      const KORMathVector normal = face->GetSurface().direction;
      for (int i = 0; i < 4; ++i)
      {
        ASSERT_EQ(lines[i].size(), 2u);
        for (const KORMathPoint& p : lines[i])
          EXPECT_NEAR((p - corners[0]) * normal / normal.Norm(), 0., tolerance);
      }
      // The first two parallel, the others across them.
      const auto direction = [&](int i) {
        const KORMathVector d = lines[i][1] - lines[i][0];
        return (1. / d.Norm()) * d;
      };
      EXPECT_NEAR(std::fabs(direction(1) * direction(0)), 1., tolerance);
      for (int i = 2; i < 4; ++i)
        EXPECT_NEAR(direction(i) * direction(0), 0., tolerance);
      if (!c.box)
      {
        // Chords of the disc: ends on its polygon, inside its circle.
        for (const auto& line : lines)
          for (const KORMathPoint& p : line)
          {
            const KORMathVector d = p - axis.GetOrigin();
            const double radial = (d - (d * z) * z).Norm();
            EXPECT_LE(radial, r + tolerance);
            EXPECT_GT(radial, r * 0.9);
          }
        continue;
      }
      const KORMathVector side[2] = {corners[1] - corners[0], corners[3] - corners[0]};
      double across[4];
      for (int i = 0; i < 4; ++i)
      {
        // Lines of constant v run along the first side, at a third and two thirds across.
        const int s = i < 2 ? 0 : 1;
        const KORMathVector along = lines[i][1] - lines[i][0];
        EXPECT_NEAR(std::fabs(along * side[s]), side[s].SquareNorm(), 1e-4);
        across[i] = (lines[i][0] - corners[0]) * side[1 - s] / side[1 - s].SquareNorm();
        EXPECT_NEAR(std::fabs(across[i] - 0.5), 1. / 6., tolerance);
      }
      EXPECT_NEAR(std::fabs(across[1] - across[0]), 1. / 3., tolerance);
      EXPECT_NEAR(std::fabs(across[3] - across[2]), 1. / 3., tolerance);
    }
  }
}

// Levels of detail of a shaded cylinder: at most seven, each with at most (1 - ratio) of the
// triangles of all faces together for the ratios 0.5, 0.75, ... 0.992 in turn, coarser and coarser,
// never finer than the representation's sag.
TEST(KORExtI3DGeoVisuBodyChangesTest, LevelsOfDetailFollowTheRatios)
{
  KORVisSettingsScope scope(BodyChangesSettings(0x01));
  KORBRepFactory factory;
  BodyChangesView cylinder(KORBRepMakers::MakeCylinder(factory, BodyChangesAxis(KORGviFrames().back()), 2., 3.));
  KORSurfacicRep* rep = cylinder.Surfacic();
  ASSERT_NE(rep, nullptr);
  const auto triangles = [](const KORGraphicPrimitive* iMesh) {
    std::vector<int> corners;
    static_cast<const KOR3DFaceGP*>(iMesh)->AppendAllTriangles(corners);
    return corners.size() / 3;
  };
  std::size_t total = 0;
  for (int i = 0; i < rep->GetFaceCount(); ++i)
    total += triangles(rep->GetFace(i));
  ASSERT_GT(total, 100u);
  const double ratios[] = {0.5, 0.75, 0.875, 0.937, 0.968, 0.984, 0.992};
  ASSERT_GE(rep->GetLodCount(), 3);
  ASSERT_LE(rep->GetLodCount(), 7);
  for (int i = 0; i < rep->GetLodCount(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_LE(static_cast<double>(triangles(rep->GetLod(i))), (1. - ratios[i]) * static_cast<double>(total));
    EXPECT_GE(rep->GetLodSag(i), rep->GetGeomSag());
    if (i > 0)
    {
      EXPECT_LT(triangles(rep->GetLod(i)), triangles(rep->GetLod(i - 1)));
    }
    EXPECT_EQ(*rep->GetLodAttribut(i), rep->DominantAttribute());
  }
}

// The attribute words of the store's elements, as the representation's readers expect them: each
// the default word with its flag byte, primitive kind and bit fields set.
TEST(KORExtI3DGeoVisuBodyChangesTest, AttributeWordsOfTheElements)
{
  const KORGraphicAttributeSet base = KORExtIGeoVisu::DefaultAttributeSet();
  ASSERT_EQ(base, KORGraphicAttributeSet(0xFD014000u, 0xFFu));
  struct Row
  {
    KORGraphicAttributeSet set;
    int flags, kind, thickness, field;
  };
  const Row rows[] = {{KORTessStoreVisu::EndPointSet, 0xF9, 0, 0, 4},  {KORTessStoreVisu::SharpPointSet, 0xF8, 0, 0, 4},
                      {KORTessStoreVisu::SurfacicPointSet, 0xF9, 1, 0, 4},
                      {KORTessStoreVisu::FreePointSet, 0xF8, 0, 0, 5}, {KORTessStoreVisu::EdgeSet, 0xF9, 1, 2, 4},
                      {KORTessStoreVisu::FreeEdgeSet, 0xF8, 0, 1, 4},  {KORTessStoreVisu::PlaneSet, 0xF7, 0, 2, 4},
                      {KORTessStoreVisu::IsoSet, 0xFC, 1, 0, 4}};
  for (const Row& row : rows)
  {
    KORGraphicAttributeSet expected = base;
    expected.SetFlagByte(row.flags);
    expected.SetPrimitiveKind(row.kind);
    expected.SetThickness(row.thickness);
    expected.SetDisplayField(row.field);
    EXPECT_EQ(row.set, expected) << std::hex << row.set.GetWord(0);
  }
  EXPECT_EQ(KORTessStoreVisu::EdgeSet.GetWord(0), 0xF9014210u);
  EXPECT_EQ(KORTessStoreVisu::FreePointSet.GetWord(0), 0xF8015000u);
}

// The build traces name each step (the store's with the cells it is handed) and count what was
// shown; the change and pick traces name theirs.
TEST(KORExtI3DGeoVisuBodyChangesTest, TracesTellTheStepsAndCounts)
{
  KORVisSettingsScope scope(BodyChangesSettings(0x71));
  KORBRepFactory factory;
  BodyChangesView box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
  std::string out;
  {
    BodyChangesTraceOn build(KORExtI3DGeoVisuBody::BuildTrace());
    BodyChangesTraceOn modify(KORExtI3DGeoVisuBody::ModifyTrace());
    BodyChangesTraceOn decode(KORExtI3DGeoVisuBody::DecodeTrace());
    testing::internal::CaptureStdout();
    KORSurfacicRep* rep = box.Surfacic();
    KORBaseUnknown_var mesh(new KORGviMeshValues);
    mesh->Release();
    box.Change(IID_KORIMeshGraphicProperties, mesh, 0);
    KORPathElement path;
    path.AddChildElement(box.body);
    path.AddChildElement(box.body->GetFaces().front());
    path.InitToTopElement();
    KORRepPath repPath;
    box.visu->BuildHighlightLook(path, repPath);
    out = testing::internal::GetCapturedStdout();
    ASSERT_NE(rep, nullptr);
  }
  const char* expected[] = {"KORExtI3DGeoVisuBody::BuildSurfacicRep\n",
                            "KORTessStoreVisu::KORTessStoreVisu\n",
                            "KORTessStoreVisu::DoYouNeed\n",
                            "KORTessStoreVisu::StoreFace (triangles only)\n",
                            "iFace (",
                            "KORTessStoreVisu::StoreEdge (AsFloats)\n",
                            "iEdge (",
                            "KORTessStoreVisu::StoreVertex\n",
                            "visualizationMode = 1\n",
                            "KORTessStoreVisu::~KORTessStoreVisu\n",
                            "nb surface           6\n"
                            "nb edge boundary     0\n"
                            "nb edge interSharpe  12\n"
                            "nb edge interSmooth  0\n"
                            "nb edge free         0\n"
                            "nb point end         0\n"
                            "nb point interSharpe 0\n"
                            "nb point interSmooth 0\n"
                            "nb point surfacic    8\n"
                            "nb point free        0\n"
                            "nb plane             0\n"
                            "nb iso               0\n",
                            "KORExtI3DGeoVisuBody::MakeLod\n",
                            "KORExtI3DGeoVisuBody::ModifyRep\n",
                            "KORExtI3DGeoVisuBody::BuildHighlightLook\n",
                            " selected cell (tag=",
                            " highlighted sub-element(s) : "};
  std::size_t from = 0;
  for (const char* text : expected)
  {
    const std::size_t found = out.find(text, from);
    ASSERT_NE(found, std::string::npos) << text << "\nin\n" << out;
    from = found + 1;
  }
  // Off, they say nothing.
  testing::internal::CaptureStdout();
  box.visu->UnreferenceRep();
  box.visu->GiveRep();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

namespace
{
// Each point of an edge drawn through its faces' meshes: the face vertex at its offset, lying on the
// edge's curve (on the segment between its vertices, or on its circle), from its start to its end.
void BodyChangesExpectEdgeOnFaces(const KORSurfacicRep& iRep, const KORBodyIdentificators& iTable, int iIndex)
{
  const KORGraphicPrimitive* element = iRep.GetGeomElt(1, iIndex);
  ASSERT_NE(element, nullptr);
  ASSERT_EQ(element->GetType(), KORGraphicPrimitive::Type::Edge3D);
  const auto* edgeGP = static_cast<const KOR3DEdgeGP*>(element);
  const KORBRepEdge* edge = KORBRepBody::EdgeFrom(iTable.GetIdent(KORIdentInternalEdge, iIndex));
  ASSERT_NE(edge, nullptr);
  // The first face is the mesh shown for one of the edge's faces.
  const KOR3DFaceGP* face = edgeGP->GetFirstFace();
  ASSERT_NE(face, nullptr);
  bool shown = false;
  for (int f = 0; f < iRep.GetFaceCount(); ++f)
    shown = shown || iRep.GetFace(f) == face;
  EXPECT_TRUE(shown);
  const std::vector<float>& vertices = face->GetVertices();
  const std::vector<int>& offsets = edgeGP->GetOffsets();
  ASSERT_GE(offsets.size(), 2u);
  ASSERT_EQ(edgeGP->GetPoints().size(), 3 * offsets.size());
  const KORBRepCurve& curve = edge->GetCurve();
  const double tolerance = 1e-5;
  for (std::size_t k = 0; k < offsets.size(); ++k)
  {
    const int offset = offsets[k];
    ASSERT_EQ(offset % 3, 0);
    ASSERT_TRUE(offset >= 0 && static_cast<std::size_t>(offset) + 2 < vertices.size());
    const KORMathPoint p(vertices[offset], vertices[offset + 1], vertices[offset + 2]);
    EXPECT_EQ(edgeGP->GetPoints()[3 * k], vertices[offset]);
    const KORMathPoint start = edge->GetBRepVertex(1)->GetPoint(), end = edge->GetBRepVertex(-1)->GetPoint();
    if (k == 0)
    {
      EXPECT_LT(p.DistanceTo(start), tolerance);
    }
    if (k + 1 == offsets.size())
    {
      EXPECT_LT(p.DistanceTo(end), tolerance);
    }
    if (curve.kind == KORBRepCurve::Line)
    {
      EXPECT_NEAR(p.DistanceTo(start) + p.DistanceTo(end), start.DistanceTo(end), tolerance);
      continue;
    }
    const KORMathVector d = p - curve.center;
    const KORMathVector axis = (1. / curve.axis.Norm()) * curve.axis;
    EXPECT_NEAR(d * axis, 0., tolerance);
    EXPECT_NEAR((d - (d * axis) * axis).Norm(), curve.radius, tolerance);
  }
}
} // namespace

// "KORVisUseEdgeGP" set in the environment (any value, even empty) when the library loads asks the
// tessellation for edges as points of their faces: the edges of a box and of a cylinder, in a tilted
// frame, are drawn through the vertices of their faces' meshes.
TEST(KORExtI3DGeoVisuBodyChangesTest, EdgeRequestSwitchIsReadAtLoad)
{
  EXPECT_EQ(KORExtI3DGeoVisuBody::UsesEdgeGP(), std::getenv("KORVisUseEdgeGP") != nullptr);
  const KORTestEnvironment environment{{"KORVisUseEdgeGP", ""}};
  const KORChildRun run = KORRunInChildProcess([] {
    EXPECT_TRUE(KORExtI3DGeoVisuBody::UsesEdgeGP());
    KORVisSettingsScope scope(BodyChangesSettings(0x30));
    KORBRepFactory factory;
    BodyChangesView box(KORBRepMakers::MakeBox(factory, KORMathPoint(0., 0., 0.), 1., 2., 3.));
    KORSurfacicRep* rep = box.Surfacic();
    ASSERT_NE(rep, nullptr);
    EXPECT_EQ(rep->GetFaceCount(), 6);
    EXPECT_EQ(rep->GetGeomEltCount(1), 12);
    const KORMathAxis axis = BodyChangesAxis(KORGviFrames().back());
    for (KORBRepBody* body : {KORBRepMakers::MakeBox(factory, axis, 2., 3., 6.),
                              KORBRepMakers::MakeCylinder(factory, axis, 2., 3.)})
    {
      BodyChangesView view(body);
      KORSurfacicRep* shown = view.Surfacic();
      ASSERT_NE(shown, nullptr);
      ASSERT_GT(shown->GetGeomEltCount(1), 0);
      for (int k = 0; k < shown->GetGeomEltCount(1); ++k)
        BodyChangesExpectEdgeOnFaces(*shown, view.Table(), k);
    }
  });
  EXPECT_TRUE(run.Passed()) << run.Report();
}
