#include "KOR2DArcCircleGP.h"
#include "KOR2DArcEllipseGP.h"
#include "KOR2DLineGP.h"
#include "KOR2DMarkerGP.h"
#include "KOR3DArcCircleGP.h"
#include "KOR3DArcEllipseGP.h"
#include "KOR3DEdgeGP.h"
#include "KOR3DFaceGP.h"
#include "KOR3DFixedPlanGP.h"
#include "KOR3DLineGP.h"
#include "KOR3DMarkerGP.h"

#include <cmath>
#include <numbers>

namespace
{
std::vector<float> KORCopyFloats(const float* iValues, int iCount, int iPerItem)
{
  if (!iValues || iCount <= 0)
    return {};
  return std::vector<float>(iValues, iValues + static_cast<size_t>(iCount) * static_cast<size_t>(iPerItem));
}

std::array<float, 3> KORCopy3(const float* iValues)
{
  return iValues ? std::array<float, 3>{iValues[0], iValues[1], iValues[2]} : std::array<float, 3>{};
}

// The points of an arc of a conic: centre + a cos t X + b sin t (N x X), 64 chords per full turn.
void KORAppendArcPolyline(const std::array<float, 3>& iCentre, const std::array<float, 3>& iNormal,
                          const std::array<float, 3>& iAxis, double iA, double iB, double iStart, double iEnd,
                          std::vector<float>& oPoints, std::vector<int>& oCounts)
{
  const double sweep = iEnd - iStart;
  if (!std::isfinite(sweep) || !std::isfinite(iA) || !std::isfinite(iB))
    return;
  const double y[3] = {double(iNormal[1]) * iAxis[2] - double(iNormal[2]) * iAxis[1],
                       double(iNormal[2]) * iAxis[0] - double(iNormal[0]) * iAxis[2],
                       double(iNormal[0]) * iAxis[1] - double(iNormal[1]) * iAxis[0]};
  const int chords = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (2.0 * std::numbers::pi) * 64.0)));
  const int count = std::min(chords, 4096) + 1;
  for (int i = 0; i < count; ++i)
  {
    const double t = iStart + sweep * i / (count - 1);
    for (int k = 0; k < 3; ++k)
      oPoints.push_back(static_cast<float>(iCentre[k] + iA * std::cos(t) * iAxis[k] + iB * std::sin(t) * y[k]));
  }
  oCounts.push_back(count);
}

bool KORValidIndices(const std::vector<int>& iIndices, int iVertexFloats)
{
  for (int index : iIndices)
    if (index < 0 || index % 3 != 0 || index >= iVertexFloats)
      return false;
  return true;
}

// Copies the point counts and their indices; false for counts without indices, a count below 3 or
// indices missing.
bool KORCopyGroups(const int* iIndices, int iGroupCount, const int* iCounts, std::vector<int>& oIndices,
                   std::vector<int>& oCounts)
{
  if (iGroupCount <= 0)
    return true;
  if (!iIndices || !iCounts)
    return false;
  size_t total = 0;
  for (int i = 0; i < iGroupCount; ++i)
  {
    if (iCounts[i] < 3)
      return false;
    total += static_cast<size_t>(iCounts[i]);
  }
  oCounts.assign(iCounts, iCounts + iGroupCount);
  oIndices.assign(iIndices, iIndices + total);
  return true;
}
} // namespace

void KORGraphicPrimitive::Release()
{
  if (--_count == 0)
    delete this;
}

void KORGraphicPrimitive::GetPickPolylines(std::vector<float>&, std::vector<int>&) const {}

void KORGraphicPrimitive::GetPickTriangles(std::vector<float>&) const {}

KOR3DLineGP::KOR3DLineGP(const float* iPoints, int iCount, int iFlag1, int iFlag2)
  : _points(KORCopyFloats(iPoints, iCount, 3)), _flag1(iFlag1), _flag2(iFlag2)
{
}

void KOR3DLineGP::GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const
{
  if (_points.empty())
    return;
  oPoints.insert(oPoints.end(), _points.begin(), _points.end());
  oCounts.push_back(GetPointCount());
}

KOR3DMarkerGP::KOR3DMarkerGP(const float* iPoints, int iCount, int iSymbol)
  : _points(KORCopyFloats(iPoints, iCount, 3)), _symbol(iSymbol)
{
}

void KOR3DMarkerGP::GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const
{
  oPoints.insert(oPoints.end(), _points.begin(), _points.end());
  oCounts.insert(oCounts.end(), _points.size() / 3, 1);
}

KOR3DArcCircleGP::KOR3DArcCircleGP(const float iCentre[3], const float iNormal[3], float iRadius,
                                   const float iAxis[3], float iStartAngle, float iEndAngle, int iFlag)
  : _centre(KORCopy3(iCentre)), _normal(KORCopy3(iNormal)), _axis(KORCopy3(iAxis)), _radius(iRadius),
    _start(iStartAngle), _end(iEndAngle), _flag(iFlag)
{
}

void KOR3DArcCircleGP::GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const
{
  KORAppendArcPolyline(_centre, _normal, _axis, _radius, _radius, _start, _end, oPoints, oCounts);
}

KOR3DArcEllipseGP::KOR3DArcEllipseGP(const float iCentre[3], const float iNormal[3], float iMajor, float iMinor,
                                     const float iAxis[3], float iStartAngle, float iEndAngle, int iFlag)
  : _centre(KORCopy3(iCentre)), _normal(KORCopy3(iNormal)), _axis(KORCopy3(iAxis)), _major(iMajor),
    _minor(iMinor), _start(iStartAngle), _end(iEndAngle), _flag(iFlag)
{
}

void KOR3DArcEllipseGP::GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const
{
  KORAppendArcPolyline(_centre, _normal, _axis, _major, _minor, _start, _end, oPoints, oCounts);
}

KOR3DFixedPlanGP::KOR3DFixedPlanGP(const float iOrigin[3], const float iFirst[3], const float iSecond[3],
                                   float iSize)
  : _origin(KORCopy3(iOrigin)), _first(KORCopy3(iFirst)), _second(KORCopy3(iSecond)), _size(iSize)
{
}

KOR3DFaceGP::KOR3DFaceGP(const float* iVertices, int iVertexFloats, const float* iNormals, int iNormalFloats,
                         const int* iTriangles, int iTriangleCount, const int* iStrips, int iStripCount,
                         const int* iStripCounts, const int* iFans, int iFanCount, const int* iFanCounts,
                         const float* iTextures, int iFlag1, int iFlag2)
  : _flag1(iFlag1), _flag2(iFlag2)
{
  if (!iVertices || iVertexFloats <= 0 || iVertexFloats % 3 != 0 || !iNormals)
    return;
  if (iNormalFloats != 3 && iNormalFloats != iVertexFloats)
    return;
  if (iTriangleCount > 0 && !iTriangles)
    return;
  std::vector<int> triangles;
  if (iTriangleCount > 0)
    triangles.assign(iTriangles, iTriangles + 3 * static_cast<size_t>(iTriangleCount));
  std::vector<int> strips, stripCounts, fans, fanCounts;
  if (!KORCopyGroups(iStrips, iStripCount, iStripCounts, strips, stripCounts))
    return;
  // A fan count without fan data carries no fan.
  if (iFans && !KORCopyGroups(iFans, iFanCount, iFanCounts, fans, fanCounts))
    return;
  if (!KORValidIndices(triangles, iVertexFloats) || !KORValidIndices(strips, iVertexFloats) ||
      !KORValidIndices(fans, iVertexFloats))
    return;
  _vertices.assign(iVertices, iVertices + iVertexFloats);
  _normals.assign(iNormals, iNormals + iNormalFloats);
  _triangles = std::move(triangles);
  _strips = std::move(strips);
  _stripCounts = std::move(stripCounts);
  _fans = std::move(fans);
  _fanCounts = std::move(fanCounts);
  if (iTextures)
    _textures.assign(iTextures, iTextures + 2 * (_vertices.size() / 3));
  _valid = true;
}

bool KOR3DFaceGP::SetUV(const float* iUV, int iPointCount)
{
  if (!iUV || iPointCount != GetPointCount() || iPointCount == 0)
    return false;
  _textures.assign(iUV, iUV + 2 * static_cast<size_t>(iPointCount));
  return true;
}

void KOR3DFaceGP::AppendAllTriangles(std::vector<int>& oIndices) const
{
  oIndices.insert(oIndices.end(), _triangles.begin(), _triangles.end());
  size_t start = 0;
  for (int count : _stripCounts)
  {
    for (int i = 0; i + 2 < count; ++i)
    {
      const int* corner = &_strips[start + static_cast<size_t>(i)];
      if (i % 2 == 0)
        oIndices.insert(oIndices.end(), {corner[0], corner[1], corner[2]});
      else
        oIndices.insert(oIndices.end(), {corner[1], corner[0], corner[2]});
    }
    start += static_cast<size_t>(count);
  }
  start = 0;
  for (int count : _fanCounts)
  {
    for (int i = 1; i + 1 < count; ++i)
      oIndices.insert(oIndices.end(), {_fans[start], _fans[start + i], _fans[start + i + 1]});
    start += static_cast<size_t>(count);
  }
}

void KOR3DFaceGP::GetPickTriangles(std::vector<float>& oCorners) const
{
  std::vector<int> indices;
  AppendAllTriangles(indices);
  for (int index : indices)
    oCorners.insert(oCorners.end(), _vertices.begin() + index, _vertices.begin() + index + 3);
}

KOR3DEdgeGP::KOR3DEdgeGP(KOR3DFaceGP* iFirstFace, KOR3DFaceGP* iSecondFace, const int* iOffsets, int iCount)
  : _faces{iFirstFace, iSecondFace}
{
  for (KOR3DFaceGP* face : _faces)
    if (face)
      face->AddRef();
  const KOR3DFaceGP* source = iFirstFace ? iFirstFace : iSecondFace;
  if (!source || !iOffsets || iCount <= 0)
    return;
  std::vector<int> offsets(iOffsets, iOffsets + iCount);
  if (!KORValidIndices(offsets, static_cast<int>(source->GetVertices().size())))
    return;
  _offsets = std::move(offsets);
  for (int offset : _offsets)
    _points.insert(_points.end(), source->GetVertices().begin() + offset,
                   source->GetVertices().begin() + offset + 3);
}

KOR3DEdgeGP::~KOR3DEdgeGP()
{
  for (KOR3DFaceGP* face : _faces)
    KORGraphicPrimitive::Destroy(face);
}

void KOR3DEdgeGP::GetPickPolylines(std::vector<float>& oPoints, std::vector<int>& oCounts) const
{
  if (_points.empty())
    return;
  oPoints.insert(oPoints.end(), _points.begin(), _points.end());
  oCounts.push_back(static_cast<int>(_points.size() / 3));
}

KOR2DLineGP::KOR2DLineGP(const float* iPoints, int iCount, int iFlag1, int iFlag2)
  : _points(KORCopyFloats(iPoints, iCount, 2)), _flag1(iFlag1), _flag2(iFlag2)
{
}

KOR2DMarkerGP::KOR2DMarkerGP(const float* iPoints, int iCount, int iSymbol)
  : _points(KORCopyFloats(iPoints, iCount, 2)), _symbol(iSymbol)
{
}

KOR2DArcCircleGP::KOR2DArcCircleGP(const float iCentre[2], float iRadius, float iStartAngle, float iEndAngle,
                                   int iFlag1, int iFlag2)
  : _centre(iCentre ? std::array<float, 2>{iCentre[0], iCentre[1]} : std::array<float, 2>{}), _radius(iRadius),
    _start(iStartAngle), _end(iEndAngle), _flags{iFlag1, iFlag2}
{
}

KOR2DArcEllipseGP::KOR2DArcEllipseGP(const float iCentre[2], float iMajor, float iMinor, float iStartAngle,
                                     float iEndAngle, float iOffsetAngle, int iFlag1, int iFlag2)
  : _centre(iCentre ? std::array<float, 2>{iCentre[0], iCentre[1]} : std::array<float, 2>{}), _major(iMajor),
    _minor(iMinor), _start(iStartAngle), _end(iEndAngle), _offset(iOffsetAngle), _flags{iFlag1, iFlag2}
{
}
