#include "KORPrintScene.h"

#include "KOR2DArcCircleGP.h"
#include "KOR2DArcEllipseGP.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KORGraphicAttributeSet.h"
#include "KORGraphicPrimitive.h"
#include "KORRep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace
{
using PrintColour = std::array<uint8_t, 3>;

// Chords per full turn of an arc in a parameter plane (as the 3D arcs are picked).
constexpr int PrintArcChordsPerTurn = 64;

bool PrintFinite(const float* iPoint)
{
  return std::isfinite(iPoint[0]) && std::isfinite(iPoint[1]) && std::isfinite(iPoint[2]);
}

void PrintAppend(std::vector<float>& ioPositions, std::vector<uint8_t>& ioColours, const float* iPoint,
                 const PrintColour& iColour)
{
  ioPositions.insert(ioPositions.end(), iPoint, iPoint + 3);
  ioColours.insert(ioColours.end(), iColour.begin(), iColour.end());
}

PrintColour PrintSetColour(const KORGraphicAttributeSet* iSet)
{
  const KORGraphicAttributeSet set = iSet ? *iSet : KORGraphicAttributeSet();
  unsigned int red = 0, green = 0, blue = 0, alpha = 0;
  set.GetColorRGBA(red, green, blue, alpha);
  return {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
}

// Polylines given as points (three floats each) with the point count of each: one point is a point,
// more are segments between neighbours.
void PrintAddPolylines(KORPrintScene& ioScene, const std::vector<float>& iPoints, const std::vector<int>& iCounts,
                       const PrintColour& iColour)
{
  size_t at = 0;
  const size_t total = iPoints.size() / 3;
  for (const int count : iCounts)
  {
    if (count <= 0 || static_cast<size_t>(count) > total - at)
      return;
    const float* first = iPoints.data() + 3 * at;
    if (count == 1 && PrintFinite(first))
      PrintAppend(ioScene.pointPositions, ioScene.pointColours, first, iColour);
    for (int i = 1; i < count; ++i)
    {
      const float* a = first + 3 * (i - 1);
      const float* b = first + 3 * i;
      if (!PrintFinite(a) || !PrintFinite(b))
        continue;
      PrintAppend(ioScene.linePositions, ioScene.lineColours, a, iColour);
      PrintAppend(ioScene.linePositions, ioScene.lineColours, b, iColour);
    }
    at += static_cast<size_t>(count);
  }
}

void PrintAddTriangles(KORPrintScene& ioScene, const std::vector<float>& iCorners, const PrintColour& iColour)
{
  for (size_t i = 0; i + 9 <= iCorners.size(); i += 9)
  {
    const float* corner = iCorners.data() + i;
    if (!PrintFinite(corner) || !PrintFinite(corner + 3) || !PrintFinite(corner + 6))
      continue;
    for (int k = 0; k < 3; ++k)
      PrintAppend(ioScene.trianglePositions, ioScene.triangleColours, corner + 3 * k, iColour);
  }
}

// A 2D polyline or marker set of (u, v) points, into the scratch arrays as 3D points at z = 0.
void PrintPlanarPoints(KORPrintScene& ioScene, const std::vector<float>& iUV, bool iMarkers)
{
  const size_t count = iUV.size() / 2;
  for (size_t i = 0; i < count; ++i)
    ioScene.scratchPoints.insert(ioScene.scratchPoints.end(), {iUV[2 * i], iUV[2 * i + 1], 0.0f});
  if (iMarkers)
    ioScene.scratchCounts.insert(ioScene.scratchCounts.end(), count, 1);
  else if (count != 0)
    ioScene.scratchCounts.push_back(static_cast<int>(count));
}

// An arc of ellipse (a circle when both radii agree) of the parameter plane, turned by iOffset.
void PrintPlanarArc(KORPrintScene& ioScene, const std::array<float, 2>& iCentre, double iMajor, double iMinor,
                    double iStart, double iEnd, double iOffset)
{
  const double sweep = iEnd - iStart;
  if (!std::isfinite(sweep) || !std::isfinite(iMajor) || !std::isfinite(iMinor) || !std::isfinite(iOffset))
    return;
  const double turns = std::min(std::abs(sweep) / (2.0 * std::numbers::pi), 16.0);
  const int chords = std::max(1, static_cast<int>(std::ceil(turns * PrintArcChordsPerTurn)));
  const double c = std::cos(iOffset);
  const double s = std::sin(iOffset);
  for (int i = 0; i <= chords; ++i)
  {
    const double angle = iStart + sweep * i / chords;
    const double x = iMajor * std::cos(angle);
    const double y = iMinor * std::sin(angle);
    ioScene.scratchPoints.insert(ioScene.scratchPoints.end(), {static_cast<float>(iCentre[0] + c * x - s * y),
                                                               static_cast<float>(iCentre[1] + s * x + c * y), 0.0f});
  }
  ioScene.scratchCounts.push_back(chords + 1);
}

void PrintPlanarPrimitive(KORPrintScene& ioScene, const KORGraphicPrimitive& iPrimitive)
{
  switch (iPrimitive.GetType())
  {
  case KORGraphicPrimitive::Type::Line2D:
    PrintPlanarPoints(ioScene, static_cast<const KOR2DLineGP&>(iPrimitive).GetPoints(), false);
    break;
  case KORGraphicPrimitive::Type::Marker2D:
    PrintPlanarPoints(ioScene, static_cast<const KOR2DMarkerGP&>(iPrimitive).GetPoints(), true);
    break;
  case KORGraphicPrimitive::Type::ArcCircle2D:
  {
    const auto& arc = static_cast<const KOR2DArcCircleGP&>(iPrimitive);
    PrintPlanarArc(ioScene, arc.GetCentre(), arc.GetRadius(), arc.GetRadius(), arc.GetStartAngle(), arc.GetEndAngle(), 0.0);
    break;
  }
  case KORGraphicPrimitive::Type::ArcEllipse2D:
  {
    const auto& arc = static_cast<const KOR2DArcEllipseGP&>(iPrimitive);
    PrintPlanarArc(ioScene, arc.GetCentre(), arc.GetMajorRadius(), arc.GetMinorRadius(), arc.GetStartAngle(),
                   arc.GetEndAngle(), arc.GetOffsetAngle());
    break;
  }
  default:
    break;
  }
}

void PrintOwnPrimitives(KORPrintScene& ioScene, const KORRep& iRep)
{
  for (const KORRep::Primitive& primitive : iRep.GetPrimitives())
  {
    PrintColour colour{};
    for (int c = 0; c < 3; ++c)
      colour[c] = static_cast<uint8_t>(std::clamp(primitive.colour[c], 0, 255));
    ioScene.scratchPoints.assign(primitive.coordinates.begin(), primitive.coordinates.end());
    const int count = static_cast<int>(ioScene.scratchPoints.size() / 3);
    switch (primitive.kind)
    {
    case KORRep::Kind::Triangles:
      PrintAddTriangles(ioScene, ioScene.scratchPoints, colour);
      break;
    case KORRep::Kind::Polyline:
      ioScene.scratchCounts.assign(1, count);
      PrintAddPolylines(ioScene, ioScene.scratchPoints, ioScene.scratchCounts, colour);
      break;
    case KORRep::Kind::Points:
      ioScene.scratchCounts.assign(static_cast<size_t>(count), 1);
      PrintAddPolylines(ioScene, ioScene.scratchPoints, ioScene.scratchCounts, colour);
      break;
    }
  }
}

void PrintGraphicPrimitives(KORPrintScene& ioScene, const KORRep& iRep, bool iPlanar)
{
  const int count = iRep.GetGraphicPrimitiveCount();
  for (int i = 0; i < count; ++i)
  {
    const KORGraphicPrimitive* primitive = iRep.GetGraphicPrimitive(i);
    if (!primitive)
      continue;
    const PrintColour colour = PrintSetColour(iRep.GetGraphicPrimitiveAttribut(i));
    ioScene.scratchPoints.clear();
    ioScene.scratchCounts.clear();
    if (iPlanar)
    {
      PrintPlanarPrimitive(ioScene, *primitive);
      PrintAddPolylines(ioScene, ioScene.scratchPoints, ioScene.scratchCounts, colour);
      continue;
    }
    primitive->GetPickTriangles(ioScene.scratchPoints);
    PrintAddTriangles(ioScene, ioScene.scratchPoints, colour);
    ioScene.scratchPoints.clear();
    primitive->GetPickPolylines(ioScene.scratchPoints, ioScene.scratchCounts);
    PrintAddPolylines(ioScene, ioScene.scratchPoints, ioScene.scratchCounts, colour);
  }
}

void PrintGatherRep(KORPrintScene& ioScene, const KORRep& iRep, bool iPlanar)
{
  if (std::find(ioScene.scratchPath.begin(), ioScene.scratchPath.end(), &iRep) != ioScene.scratchPath.end())
    return;
  ioScene.scratchPath.push_back(&iRep);
  PrintOwnPrimitives(ioScene, iRep);
  PrintGraphicPrimitives(ioScene, iRep, iPlanar);
  // The children are listed into the shared scratch array, behind those of the callers still walking it.
  const size_t first = ioScene.scratchChildren.size();
  iRep.ListChildren(ioScene.scratchChildren);
  const size_t last = ioScene.scratchChildren.size();
  for (size_t i = first; i < last; ++i)
    if (const KORRep* child = ioScene.scratchChildren[i])
      PrintGatherRep(ioScene, *child, iPlanar);
  ioScene.scratchChildren.resize(first);
  ioScene.scratchPath.pop_back();
}
} // namespace

void KORPrintScene::Clear()
{
  trianglePositions.clear();
  triangleColours.clear();
  linePositions.clear();
  lineColours.clear();
  pointPositions.clear();
  pointColours.clear();
}

void KORPrintScene::Gather(const KORRep& iRep, bool iPlanar)
{
  Clear();
  scratchPath.clear();
  scratchChildren.clear();
  PrintGatherRep(*this, iRep, iPlanar);
}
