#include "KORBRepMakers.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
struct KORBRepReleaser
{
  void operator()(KORBRepBody* iBody) const { iBody->Release(); }
};
using KORBRepBodyHolder = std::unique_ptr<KORBRepBody, KORBRepReleaser>;

bool KORBRepPositive(double iValue) { return std::isfinite(iValue) && iValue > 0.; }

bool KORBRepFinite(const KORMathPoint& iPoint)
{
  return std::isfinite(iPoint.GetX()) && std::isfinite(iPoint.GetY()) && std::isfinite(iPoint.GetZ());
}

KORBRepSurface KORBRepPlane(const KORMathPoint& iOrigin, const KORMathVector& iNormal)
{
  KORBRepSurface plane;
  plane.origin = iOrigin;
  plane.direction = iNormal;
  return plane;
}

KORBRepCurve KORBRepLine() { return {}; }

// The creations of a new body, faces first, then edges, then vertices.
void KORBRepJournalMake(const KORBRepBody& iBody, KORTOVJournalList* iJournal)
{
  KORBRepJournal journal(iJournal);
  const KORListPtrKORGeometry none;
  for (KORBRepFace* face : iBody.GetFaces())
    journal.Creation(none, face);
  for (KORBRepEdge* edge : iBody.GetEdges())
    journal.Creation(none, edge);
  for (KORBRepVertex* vertex : iBody.GetVertices())
    journal.Creation(none, vertex);
}

// A closed shell bounding a new volume, every face outward (orientation 1 in the shell).
void KORBRepCloseShell(KORBRepBody& ioBody)
{
  KORBRepShell* shell = ioBody.CreateShell();
  for (KORBRepFace* face : ioBody.GetFaces())
  {
    shell->Faces().emplace_back(face, 1);
    face->SetShell(shell);
  }
  KORBRepVolume* volume = ioBody.CreateVolume();
  volume->AddShell(shell);
  shell->SetVolume(volume);
}

// A right prism over a polygon given counterclockwise about +z: the base (the polygon's plane, normal
// +z, reversed), the top, then one side per polygon edge.
KORBRepBody* KORBRepExtrude(KORBRepFactory& iFactory, const std::vector<KORMathPoint>& iPolygon, double iHeight,
                            KORTOVJournalList* iJournal)
{
  const size_t n = iPolygon.size();
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  const KORMathVector up(0., 0., iHeight);
  std::vector<KORBRepVertex*> bottom, top;
  for (const KORMathPoint& point : iPolygon)
    bottom.push_back(body->CreateVertex(point));
  for (const KORMathPoint& point : iPolygon)
    top.push_back(body->CreateVertex(point + up));
  std::vector<KORBRepEdge*> bottomEdges, topEdges, sideEdges;
  for (size_t i = 0; i < n; ++i)
    bottomEdges.push_back(body->CreateEdge(bottom[i], bottom[(i + 1) % n], KORBRepLine()));
  for (size_t i = 0; i < n; ++i)
    topEdges.push_back(body->CreateEdge(top[i], top[(i + 1) % n], KORBRepLine()));
  for (size_t i = 0; i < n; ++i)
    sideEdges.push_back(body->CreateEdge(bottom[i], top[i], KORBRepLine()));

  const KORMathVector z(0., 0., 1.);
  KORBRepFace* base = body->CreateFace(KORBRepPlane(iPolygon[0], z), -1);
  std::vector<std::pair<KORBRepEdge*, short>> baseLoop;
  for (size_t i = n; i-- > 0;)
    baseLoop.emplace_back(bottomEdges[i], -1);
  base->AddLoop(std::move(baseLoop));
  KORBRepFace* roof = body->CreateFace(KORBRepPlane(iPolygon[0] + up, z), 1);
  std::vector<std::pair<KORBRepEdge*, short>> roofLoop;
  for (size_t i = 0; i < n; ++i)
    roofLoop.emplace_back(topEdges[i], 1);
  roof->AddLoop(std::move(roofLoop));
  for (size_t i = 0; i < n; ++i)
  {
    const KORMathVector along = iPolygon[(i + 1) % n] - iPolygon[i];
    KORMathVector outward(along.GetY(), -along.GetX(), 0.);
    outward.Normalize();
    KORBRepFace* side = body->CreateFace(KORBRepPlane(iPolygon[i], outward), 1);
    side->AddLoop({{bottomEdges[i], 1}, {sideEdges[(i + 1) % n], 1}, {topEdges[i], -1}, {sideEdges[i], -1}});
  }
  KORBRepCloseShell(*body);
  body->TopologyChanged();
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}
} // namespace

KORBRepBody* KORBRepMakers::MakeBox(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iDx, double iDy,
                                    double iDz, KORTOVJournalList* iJournal)
{
  if (!KORBRepFinite(iOrigin) || !KORBRepPositive(iDx) || !KORBRepPositive(iDy) || !KORBRepPositive(iDz))
    KORBRepRaiseInput("MakeBox", "the origin must be finite and the sizes positive");
  const std::vector<KORMathPoint> rectangle = {iOrigin, iOrigin + KORMathVector(iDx, 0., 0.),
                                               iOrigin + KORMathVector(iDx, iDy, 0.), iOrigin + KORMathVector(0., iDy, 0.)};
  return KORBRepExtrude(iFactory, rectangle, iDz, iJournal);
}

KORBRepBody* KORBRepMakers::MakePrism(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, int iSides,
                                      double iRadius, double iHeight, KORTOVJournalList* iJournal)
{
  if (!KORBRepFinite(iOrigin) || iSides < 3 || !KORBRepPositive(iRadius) || !KORBRepPositive(iHeight))
    KORBRepRaiseInput("MakePrism", "at least 3 sides, a finite origin, a positive radius and height");
  std::vector<KORMathPoint> polygon;
  for (int i = 0; i < iSides; ++i)
  {
    const double angle = 2. * std::numbers::pi * i / iSides;
    polygon.push_back(iOrigin + KORMathVector(iRadius * std::cos(angle), iRadius * std::sin(angle), 0.));
  }
  return KORBRepExtrude(iFactory, polygon, iHeight, iJournal);
}

KORBRepBody* KORBRepMakers::MakeCylinder(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iRadius,
                                         double iHeight, KORTOVJournalList* iJournal)
{
  if (!KORBRepFinite(iOrigin) || !KORBRepPositive(iRadius) || !KORBRepPositive(iHeight))
    KORBRepRaiseInput("MakeCylinder", "a finite origin, a positive radius and height");
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  const KORMathVector z(0., 0., 1.);
  const KORMathVector up(0., 0., iHeight);
  KORBRepVertex* low = body->CreateVertex(iOrigin + KORMathVector(iRadius, 0., 0.));
  KORBRepVertex* high = body->CreateVertex(iOrigin + KORMathVector(iRadius, 0., iHeight));
  KORBRepCurve circle;
  circle.kind = KORBRepCurve::Circle;
  circle.center = iOrigin;
  circle.axis = z;
  circle.radius = iRadius;
  KORBRepEdge* lowCircle = body->CreateEdge(low, low, circle);
  circle.center = iOrigin + up;
  KORBRepEdge* highCircle = body->CreateEdge(high, high, circle);
  KORBRepEdge* seam = body->CreateEdge(low, high, KORBRepLine());

  KORBRepFace* base = body->CreateFace(KORBRepPlane(iOrigin, z), -1);
  base->AddLoop({{lowCircle, -1}});
  KORBRepFace* roof = body->CreateFace(KORBRepPlane(iOrigin + up, z), 1);
  roof->AddLoop({{highCircle, 1}});
  KORBRepSurface cylinder;
  cylinder.kind = KORBRepSurface::Cylinder;
  cylinder.origin = iOrigin;
  cylinder.direction = z;
  cylinder.radius = iRadius;
  KORBRepFace* lateral = body->CreateFace(cylinder, 1);
  lateral->AddLoop({{lowCircle, 1}, {seam, 1}, {highCircle, -1}, {seam, -1}});
  KORBRepCloseShell(*body);
  body->TopologyChanged();
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}

KORBRepBody* KORBRepMakers::MakeWire(KORBRepFactory& iFactory, const std::vector<KORMathPoint>& iPoints,
                                     KORTOVJournalList* iJournal)
{
  if (iPoints.size() < 2)
    KORBRepRaiseInput("MakeWire", "at least two points");
  for (size_t i = 0; i < iPoints.size(); ++i)
  {
    if (!KORBRepFinite(iPoints[i]) || (i > 0 && (iPoints[i] - iPoints[i - 1]).SquareNorm() == 0.))
      KORBRepRaiseInput("MakeWire", "finite points, consecutive ones distinct");
  }
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  std::vector<KORBRepVertex*> vertices;
  for (const KORMathPoint& point : iPoints)
    vertices.push_back(body->CreateVertex(point));
  std::vector<std::pair<KORBRepEdge*, short>> edges;
  for (size_t i = 0; i + 1 < vertices.size(); ++i)
    edges.emplace_back(body->CreateEdge(vertices[i], vertices[i + 1], KORBRepLine()), 1);
  body->CreateWire(std::move(edges));
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}
