#include "KORBRepMakers.h"

#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORBRepJournal.h"
#include "KORBRepShell.h"
#include "KORBRepVertex.h"
#include "KORBRepVolume.h"
#include "KORBRepWire.h"

#include "KORMathAxis.h"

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

// A right-handed orthonormal frame with a finite origin; the makers build in it.
void KORBRepCheckFrame(const KORMathAxis& iFrame, const char* iMaker)
{
  const KORMathVector& u = iFrame.GetFirstDirection();
  const KORMathVector& v = iFrame.GetSecondDirection();
  const KORMathVector& w = iFrame.GetThirdDirection();
  constexpr double tolerance = 1e-9;
  bool sound = KORBRepFinite(iFrame.GetOrigin());
  for (const KORMathVector* direction : {&u, &v, &w})
    sound = sound && std::isfinite(direction->SquareNorm()) && std::abs(direction->SquareNorm() - 1.) <= tolerance;
  sound = sound && std::abs(u * v) <= tolerance && std::abs(v * w) <= tolerance && std::abs(w * u) <= tolerance &&
          (u ^ v) * w > 0.;
  if (!sound)
    KORBRepRaiseInput(iMaker, "the frame must be finite, orthonormal and right-handed");
}

const KORMathAxis& KORBRepWorldFrame(const KORMathPoint& iOrigin, KORMathAxis& oFrame)
{
  oFrame = KORMathAxis(iOrigin, KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.));
  return oFrame;
}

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

// A right prism over a polygon given counterclockwise about the unit iAxis: the base (the polygon's
// plane, normal iAxis, reversed), the top, then one side per polygon edge.
KORBRepBody* KORBRepExtrude(KORBRepFactory& iFactory, const std::vector<KORMathPoint>& iPolygon,
                            const KORMathVector& iAxis, double iHeight, KORTOVJournalList* iJournal)
{
  const size_t n = iPolygon.size();
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  const KORMathVector up = iHeight * iAxis;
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

  const KORMathVector& z = iAxis;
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
    KORMathVector outward = along ^ z;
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
  KORMathAxis frame;
  return MakeBox(iFactory, KORBRepWorldFrame(iOrigin, frame), iDx, iDy, iDz, iJournal);
}

KORBRepBody* KORBRepMakers::MakeBox(KORBRepFactory& iFactory, const KORMathAxis& iFrame, double iDx, double iDy,
                                    double iDz, KORTOVJournalList* iJournal)
{
  KORBRepCheckFrame(iFrame, "MakeBox");
  if (!KORBRepPositive(iDx) || !KORBRepPositive(iDy) || !KORBRepPositive(iDz))
    KORBRepRaiseInput("MakeBox", "the origin must be finite and the sizes positive");
  const KORMathPoint& origin = iFrame.GetOrigin();
  const KORMathVector u = iDx * iFrame.GetFirstDirection();
  const KORMathVector v = iDy * iFrame.GetSecondDirection();
  const std::vector<KORMathPoint> rectangle = {origin, origin + u, origin + u + v, origin + v};
  return KORBRepExtrude(iFactory, rectangle, iFrame.GetThirdDirection(), iDz, iJournal);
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
  return KORBRepExtrude(iFactory, polygon, KORMathVector(0., 0., 1.), iHeight, iJournal);
}

KORBRepBody* KORBRepMakers::MakeCylinder(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, double iRadius,
                                         double iHeight, KORTOVJournalList* iJournal)
{
  KORMathAxis frame;
  return MakeCylinder(iFactory, KORBRepWorldFrame(iOrigin, frame), iRadius, iHeight, iJournal);
}

KORBRepBody* KORBRepMakers::MakeCylinder(KORBRepFactory& iFactory, const KORMathAxis& iFrame, double iRadius,
                                         double iHeight, KORTOVJournalList* iJournal)
{
  KORBRepCheckFrame(iFrame, "MakeCylinder");
  if (!KORBRepPositive(iRadius) || !KORBRepPositive(iHeight))
    KORBRepRaiseInput("MakeCylinder", "a finite origin, a positive radius and height");
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  const KORMathPoint& origin = iFrame.GetOrigin();
  const KORMathVector z = iFrame.GetThirdDirection();
  const KORMathVector up = iHeight * z;
  const KORMathVector toSeam = iRadius * iFrame.GetFirstDirection();
  KORBRepVertex* low = body->CreateVertex(origin + toSeam);
  KORBRepVertex* high = body->CreateVertex(origin + toSeam + up);
  KORBRepCurve circle;
  circle.kind = KORBRepCurve::Circle;
  circle.center = origin;
  circle.axis = z;
  circle.radius = iRadius;
  KORBRepEdge* lowCircle = body->CreateEdge(low, low, circle);
  circle.center = origin + up;
  KORBRepEdge* highCircle = body->CreateEdge(high, high, circle);
  KORBRepEdge* seam = body->CreateEdge(low, high, KORBRepLine());

  KORBRepFace* base = body->CreateFace(KORBRepPlane(origin, z), -1);
  base->AddLoop({{lowCircle, -1}});
  KORBRepFace* roof = body->CreateFace(KORBRepPlane(origin + up, z), 1);
  roof->AddLoop({{highCircle, 1}});
  KORBRepSurface cylinder;
  cylinder.kind = KORBRepSurface::Cylinder;
  cylinder.origin = origin;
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

KORBRepBody* KORBRepMakers::MakeVertex(KORBRepFactory& iFactory, const KORMathPoint& iPoint, KORTOVJournalList* iJournal)
{
  if (!KORBRepFinite(iPoint))
    KORBRepRaiseInput("MakeVertex", "a finite point");
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  body->CreateVertex(iPoint);
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}

namespace
{
// The skin of MakeSkin, its plane through iPlaneOrigin.
KORBRepBody* KORBRepSkin(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, const KORMathVector& iU,
                         const KORMathVector& iV, const KORMathPoint& iPlaneOrigin, KORTOVJournalList* iJournal)
{
  KORMathVector normal = iU ^ iV;
  const double area = normal.Norm();
  // Sides that are (nearly) parallel span no face.
  if (!KORBRepFinite(iOrigin) || !std::isfinite(area) || area <= 1e-12 * (iU.SquareNorm() + iV.SquareNorm()))
    KORBRepRaiseInput("MakeSkin", "a finite origin and two finite sides spanning an area");
  normal.Normalize();
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  const std::vector<KORMathPoint> corners = {iOrigin, iOrigin + iU, iOrigin + iU + iV, iOrigin + iV};
  std::vector<KORBRepVertex*> vertices;
  for (const KORMathPoint& corner : corners)
    vertices.push_back(body->CreateVertex(corner));
  std::vector<std::pair<KORBRepEdge*, short>> loop;
  for (size_t i = 0; i < vertices.size(); ++i)
    loop.emplace_back(body->CreateEdge(vertices[i], vertices[(i + 1) % vertices.size()], KORBRepLine()), 1);
  KORBRepFace* face = body->CreateFace(KORBRepPlane(iPlaneOrigin, normal), 1);
  face->AddLoop(std::move(loop));
  KORBRepShell* shell = body->CreateShell();
  shell->Faces().emplace_back(face, 1);
  face->SetShell(shell);
  body->TopologyChanged();
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}
} // namespace

KORBRepBody* KORBRepMakers::MakeSkin(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, const KORMathVector& iU,
                                     const KORMathVector& iV, KORTOVJournalList* iJournal)
{
  return KORBRepSkin(iFactory, iOrigin, iU, iV, iOrigin, iJournal);
}

KORBRepBody* KORBRepMakers::MakePlane(KORBRepFactory& iFactory, const KORMathPoint& iOrigin, const KORMathVector& iU,
                                      const KORMathVector& iV, double iHalfSide, KORTOVJournalList* iJournal)
{
  const double u = iU.Norm(), v = iV.Norm();
  if (!KORBRepPositive(iHalfSide) || !KORBRepPositive(u) || !KORBRepPositive(v))
    KORBRepRaiseInput("MakePlane", "two finite sides spanning an area and a positive half side");
  const KORMathVector side1 = (iHalfSide / u) * iU, side2 = (iHalfSide / v) * iV;
  KORBRepBody* body = KORBRepSkin(iFactory, iOrigin - side1 - side2, 2. * side1, 2. * side2, iOrigin, iJournal);
  for (KORBRepFace* face : body->GetFaces())
    face->SetInfinite(1);
  for (KORBRepEdge* edge : body->GetEdges())
    edge->SetInfinite(1);
  for (KORBRepVertex* vertex : body->GetVertices())
    vertex->SetInfinite(1);
  return body;
}

KORBRepBody* KORBRepMakers::MakeEdgeWire(KORBRepFactory& iFactory, const KORMathPoint& iStart, const KORMathPoint& iEnd,
                                         const KORBRepCurve& iCurve, KORTOVJournalList* iJournal)
{
  if (iCurve.kind == KORBRepCurve::Line)
    return MakeWire(iFactory, {iStart, iEnd}, iJournal);
  if (iCurve.kind == KORBRepCurve::Free)
    return MakeFreeWire(iFactory, iCurve, iJournal);
  const double scale = std::abs(iCurve.radius);
  auto onCircle = [&](const KORMathPoint& iPoint) {
    const KORMathVector offset = iPoint - iCurve.center;
    return KORBRepFinite(iPoint) && std::abs(offset * iCurve.axis) <= 1e-9 * scale &&
           std::abs(offset.Norm() - iCurve.radius) <= 1e-9 * scale;
  };
  if (iCurve.kind != KORBRepCurve::Circle || !KORBRepPositive(iCurve.radius) || !KORBRepFinite(iCurve.center) ||
      !std::isfinite(iCurve.axis.SquareNorm()) || std::abs(iCurve.axis.SquareNorm() - 1.) > 1e-9 || !onCircle(iStart) ||
      !onCircle(iEnd))
    KORBRepRaiseInput("MakeEdgeWire", "a line, or a circle of unit axis and positive radius through both points");
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  KORBRepVertex* start = body->CreateVertex(iStart);
  const bool closed = (iEnd - iStart).Norm() <= 1e-9 * scale;
  KORBRepVertex* end = closed ? start : body->CreateVertex(iEnd);
  body->CreateWire({{body->CreateEdge(start, end, iCurve), 1}});
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}

KORBRepBody* KORBRepMakers::MakeFreeWire(KORBRepFactory& iFactory, const KORBRepCurve& iCurve,
                                         KORTOVJournalList* iJournal)
{
  if (iCurve.kind != KORBRepCurve::Free || !iCurve.curve)
    KORBRepRaiseInput("MakeFreeWire", "a free curve");
  const KORBRepCurve curve = KORBRepFreeCurve(iCurve.curve, iCurve.start, iCurve.end);
  const KORMathPoint start = KORBRepFreeCurvePoint(curve, 0.), end = KORBRepFreeCurvePoint(curve, 1.);
  if (!KORBRepFinite(start) || !KORBRepFinite(end))
    KORBRepRaiseInput("MakeFreeWire", "a curve whose ends are points");
  // A curve that comes back to its start within a millionth of its size is closed on one vertex.
  const KORMathPoint middle = KORBRepFreeCurvePoint(curve, 0.5);
  const bool closed = (end - start).Norm() <= 1e-6 * (middle - start).Norm();
  KORBRepBodyHolder body(new KORBRepBody(iFactory));
  KORBRepVertex* first = body->CreateVertex(start);
  KORBRepVertex* last = closed ? first : body->CreateVertex(end);
  body->CreateWire({{body->CreateEdge(first, last, curve), 1}});
  KORBRepJournalMake(*body, iJournal);
  return body.release();
}
