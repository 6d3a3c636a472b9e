#include "KORExtI3DGeoVisuBody.h"

#include "BodyVisu/KORGviFaceParameters.h"
#include "BodyVisu/KORGviLinkedExtension.h"
#include "BodyVisu/KORGviPlaneSymbol.h"
#include "KOR3DBoundingSphere.h"
#include "KOR3DCustomRep.h"
#include "KOR3DFaceGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"
#include "KORBRepBody.h"
#include "KORBRepFace.h"
#include "KORBRepVertex.h"
#include "KORDictionary.h"
#include "KORGetEnv.h"
#include "KORI3DGeoVisu.h"
#include "KORISurfacicGraphicProperties.h"
#include "KORLodMesh.h"
#include "KORMakeLods.h"
#include "KORSurfacicRep.h"
#include "KORTessSettings.h"
#include "KORTessStoreVisu.h"
#include "KORTessellate.h"
#include "KORTopBodyTools.h"
#include "KORTrace.h"
#include "KORVisSettings.h"
#include "TIE_KORI3DGeoVisu.h"

#include <cmath>
#include <vector>

KORImplementClass(KORExtI3DGeoVisuBody, CodeExtension, KORExtIGeoVisu, GeometryVisualization)
KORImplementTIE(KORI3DGeoVisu, KORExtI3DGeoVisuBody)

namespace
{
const int bodyVisuRegistration =
  (KORDictionary::Instance().AddLateTypeExtension("KORMKBody", KORI3DGeoVisu::MetaObject(),
                                                  &KORExtI3DGeoVisuBody::CreateLinked),
   0);

constexpr int bodyShowLods = 0x01;
constexpr int bodyShowFreePoints = 0x80;
constexpr int bodyIsoPoints = 50;

// Read once, when the library is loaded.
const bool bodyUseEdgeGP = KORGetEnv("KORVisUseEdgeGP") != nullptr;
} // namespace

bool KORExtI3DGeoVisuBody::UsesEdgeGP()
{
  return bodyUseEdgeGP;
}

KORTrace& KORExtI3DGeoVisuBody::BuildTrace()
{
  static KORTrace trace("dbgKORGviBuildRep", "Body representations built", 0, "STDOUT", 512);
  return trace;
}

KORTrace& KORExtI3DGeoVisuBody::ModifyTrace()
{
  static KORTrace trace("dbgKORGviModifyRep", "Body representations restyled", 0, "STDOUT", 512);
  return trace;
}

KORTrace& KORExtI3DGeoVisuBody::DecodeTrace()
{
  static KORTrace trace("dbgKORGviDecodeRep", "Body picks and highlights", 0, "STDOUT", 512);
  return trace;
}

KORExtI3DGeoVisuBody::KORExtI3DGeoVisuBody() : _display(KORVisGetSettings()) {}

KORExtI3DGeoVisuBody::KORExtI3DGeoVisuBody(KORBaseUnknown* iExtended)
  : KORExtIGeoVisu(iExtended), _display(KORVisGetSettings())
{
}

KORExtI3DGeoVisuBody::~KORExtI3DGeoVisuBody() = default;

KORExtensionAdapter* KORExtI3DGeoVisuBody::CreateLinked(KORBaseUnknown* iObject)
{
  return KORGviLinkedExtension<KORExtI3DGeoVisuBody>(iObject);
}

KORRep* KORExtI3DGeoVisuBody::BuildRep()
{
  KORBRepBody* body = KORBRepBody::From(GetExtendedObject());
  if (!body)
    return nullptr;
  _identificators.Empty();
  const auto& faces = body->GetFaces();
  const auto& edges = body->GetEdges();
  const auto& vertices = body->GetVertices();
  if (faces.empty() && edges.empty() && vertices.size() == 1)
  {
    _bodyKind = MonoVertex;
    return BuildBodyMonoVertex(vertices.front());
  }
  if (vertices.size() == 4 && edges.size() == 4 && !faces.empty() && faces.front()->IsInfinite())
  {
    _bodyKind = PlaneBody;
    return BuildBodyPlane(faces.front());
  }
  _bodyKind = Surfacic;
  return BuildSurfacicRep(*body);
}

KORRep* KORExtI3DGeoVisuBody::BuildBodyMonoVertex(KORBRepVertex* iVertex)
{
  BuildTrace().TraPrint("KORExtI3DGeoVisuBody::BuildBodyMonoVertex\n");
  if (!(_display & bodyShowFreePoints) || !iVertex)
    return nullptr;
  const KORMathPoint& p = iVertex->GetPoint();
  const float point[3] = {static_cast<float>(p.GetX()), static_cast<float>(p.GetY()), static_cast<float>(p.GetZ())};
  // A point that is not finite cannot be shown.
  if (!std::isfinite(point[0]) || !std::isfinite(point[1]) || !std::isfinite(point[2]))
    return nullptr;
  auto* rep = new KOR3DCustomRep;
  rep->AddGP(new KOR3DMarkerGP(point, 1, 1), KORGraphicAttributeSet(0xFD015000u, 0x000000FFu));
  rep->SetBoundingElement(KOR3DBoundingSphere(point, 0.0f, 1.0f));
  _identificators.AddIdent(KORIdentFreePoint, iVertex);
  return rep;
}

KORRep* KORExtI3DGeoVisuBody::BuildBodyPlane(KORBRepFace* iFace)
{
  BuildTrace().TraPrint("KORExtI3DGeoVisuBody::BuildBodyPlane\n");
  auto* rep = new KOR3DCustomRep;
  KOR3DFixedPlanGP* symbol = iFace ? KORGviPlaneSymbol(iFace->GetSurface(), PlaneSymbolSize) : nullptr;
  if (!symbol)
    return rep;
  const float origin[3] = {symbol->GetOrigin()[0], symbol->GetOrigin()[1], symbol->GetOrigin()[2]};
  rep->AddGP(symbol);
  rep->SetBoundingElement(KOR3DBoundingSphere(origin, 0.0f, PlaneBoundingValue));
  _identificators.AddIdent(KORIdentPlaneFace, iFace);
  return rep;
}

KORRep* KORExtI3DGeoVisuBody::BuildSurfacicRep(KORBRepBody& iBody)
{
  BuildTrace().TraPrint("KORExtI3DGeoVisuBody::BuildSurfacicRep\n");
  void* answer = nullptr;
  KORISurfacicGraphicProperties* properties = nullptr;
  if (iBody.QueryInterface(KORISurfacicGraphicProperties::ClassId(), &answer) == S_OK)
    properties = static_cast<KORISurfacicGraphicProperties*>(answer);
  const int mode = properties ? properties->GetVisualizationMode() : 0;
  const int nbIsoU = properties ? properties->GetIsoparsNumberInU() : 0;
  const int nbIsoV = properties ? properties->GetIsoparsNumberInV() : 0;
  if (properties)
    properties->Release();

  auto* rep = new KORSurfacicRep;
  _identificators.Empty();
  rep->SetIdentificators(&_identificators);
  KOR3DBoundingSphere sphere;
  float sag = 0.0f;
  float curveSag = 1.0f;
  ComputeBoundingAndSag(&iBody, sphere, &sag, &curveSag);
  if (KORTopBodyTools::GetInfinite(&iBody))
    sphere.SetInfinite();
  rep->SetBoundingElement(sphere);
  rep->SetGeomSag(sag);
  rep->GetGraphicAttributeSet() = KORGraphicAttributeSet(0xFD014030u, 0x000000FFu);

  KORTessSettings settings(sag);
  const bool vadr4 = KORVADR4() != 0;
  if (vadr4)
  {
    settings.SetCalIsopare(mode & 1 ? (mode & 2 ? 1 : 0) : (mode & 2 ? 2 : 1));
    settings.SetSag1D(curveSag);
  }
  KORTessellate tessellate(&iBody, settings);
  {
    KORTessStoreVisu store(*rep, _identificators, settings, &iBody);
    if (bodyUseEdgeGP)
      store.AskForCurveDataAsPointsFace();
    tessellate.Run(store);
    if (vadr4)
    {
      tessellate.GetVertices(store);
      tessellate.GetEdges(store);
      if (mode & 3)
        tessellate.GetFaces(store);
    }
    else
    {
      if (mode & 1)
        tessellate.GetFaces(store);
      tessellate.GetEdges(store);
      tessellate.GetVertices(store);
      BuildTrace().TraPrint("visualizationMode = %d\n", mode);
    }
  }
  if (!vadr4 && (mode & 2))
    BuildIsoCurves(iBody, *rep, nbIsoU, nbIsoV);
  TraceCounts(*rep);
  if (_identificators.GetCount(KORIdentFace) > 0 && (_display & bodyShowLods))
    MakeLod(*rep);
  return rep;
}

void KORExtI3DGeoVisuBody::BuildIsoCurves(KORBRepBody& iBody, KORSurfacicRep& ioRep, int iNbU, int iNbV)
{
  // Counts beyond what a display can tell apart are refused, not allocated.
  constexpr int maxLines = 1000;
  if (iNbU < 0 || iNbV < 0 || iNbU + iNbV == 0 || iNbU > maxLines || iNbV > maxLines)
    return;
  float points[3 * bodyIsoPoints];
  for (KORBRepFace* face : iBody.GetFaces())
  {
    KORGviFaceParameters parameters;
    if (!face || KORTopBodyTools::GetInfinite(&iBody, face) || !parameters.Compute(*face))
      continue;
    auto* lines = new KORGraphicPrimitive*[static_cast<size_t>(iNbU + iNbV)];
    for (int i = 0; i < iNbU + iNbV; ++i)
    {
      // Lines of constant v first, then of constant u.
      const bool alongU = i < iNbU;
      const double fixed = alongU ? (i + 1.) / (iNbU + 1.) : (i - iNbU + 1.) / (iNbV + 1.);
      for (int j = 0; j < bodyIsoPoints; ++j)
      {
        const double running = j / (bodyIsoPoints - 1.);
        const KORMathPoint p = alongU ? parameters.Eval(running, fixed) : parameters.Eval(fixed, running);
        points[3 * j] = static_cast<float>(p.GetX());
        points[3 * j + 1] = static_cast<float>(p.GetY());
        points[3 * j + 2] = static_cast<float>(p.GetZ());
      }
      lines[i] = new KOR3DLineGP(points, bodyIsoPoints, 1, 1);
    }
    ioRep.AddGeomIso(lines, new KORGraphicAttributeSet(KORTessStoreVisu::IsoSet), iNbU + iNbV);
    _identificators.AddIdent(KORIdentIsoFace, face);
  }
}

void KORExtI3DGeoVisuBody::TraceCounts(KORSurfacicRep& iRep) const
{
  const KORTrace& trace = BuildTrace();
  if (!trace.IsActive())
    return;
  trace.TraPrint("nb surface           %d\n", iRep.GetFaceCount());
  trace.TraPrint("nb edge boundary     %d\n", iRep.GetGeomEltCount(0));
  trace.TraPrint("nb edge interSharpe  %d\n", iRep.GetGeomEltCount(1));
  trace.TraPrint("nb edge interSmooth  %d\n", iRep.GetGeomEltCount(2));
  trace.TraPrint("nb edge free         %d\n", iRep.GetGeomEltCount(8));
  trace.TraPrint("nb point end         %d\n", iRep.GetGeomEltCount(3));
  trace.TraPrint("nb point interSharpe %d\n", iRep.GetGeomEltCount(4));
  trace.TraPrint("nb point interSmooth %d\n", iRep.GetGeomEltCount(5));
  trace.TraPrint("nb point surfacic    %d\n", iRep.GetGeomEltCount(6));
  trace.TraPrint("nb point free        %d\n", iRep.GetGeomEltCount(7));
  trace.TraPrint("nb plane             %d\n", iRep.GetGeomEltCount(9));
  trace.TraPrint("nb iso               %d\n", iRep.GetIsoGroupCount());
}

void KORExtI3DGeoVisuBody::MakeLod(KORSurfacicRep& ioRep) const
{
  BuildTrace().TraPrint("KORExtI3DGeoVisuBody::MakeLod\n");
  KORLodMesh grouped;
  if (!ioRep.GroupFaces(grouped))
    return;
  int count = LodCount;
  std::vector<float> sags;
  std::vector<KORLodMesh> meshes;
  if (!MakeLods(grouped, count, LodRatios, ioRep.GetGeomSag(), 0, sags, meshes))
    return;
  for (int i = 0; i < count && i < static_cast<int>(meshes.size()); ++i)
  {
    const KORLodMesh& level = meshes[static_cast<size_t>(i)];
    const int points = static_cast<int>(level.vertices.size());
    auto* face = new KOR3DFaceGP(
      level.vertices.data(), points, level.normals.empty() ? nullptr : level.normals.data(),
      static_cast<int>(level.normals.size()), level.triangles.empty() ? nullptr : level.triangles.data(),
      static_cast<int>(level.triangles.size() / 3), nullptr, 0, nullptr, nullptr, 0, nullptr, nullptr, 3, 5);
    ioRep.AddLOD(face, new KORGraphicAttributeSet(ioRep.DominantAttribute()), sags[static_cast<size_t>(i)]);
  }
  ClearLods(sags, meshes);
}
