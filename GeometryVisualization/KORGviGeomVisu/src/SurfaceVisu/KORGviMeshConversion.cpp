#include "SurfaceVisu/KORGviMeshConversion.h"

#include "KOR3DFaceGP.h"
#include "KOR3DPlanarFaceGP.h"
#include "KORIMeshGraphicProperties.h"
#include "KORMathVector.h"
#include "KORModifyAttribut.h"
#include "KORTessPointIter.h"
#include "KORTessStripeIter.h"
#include "KORTessTrianIter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace
{
// The host's two last construction arguments of a mesh primitive.
constexpr int meshConversionFlag1 = 3;
constexpr int meshConversionFlag2 = 5;

bool MeshConversionFinite(const std::vector<float>& iValues)
{
  return std::all_of(iValues.begin(), iValues.end(), [](float value) { return std::isfinite(value); });
}

// Point numbers of a mesh of iPoints points turned into offsets into its float array (times 3);
// false at the first number out of the mesh.
bool MeshConversionOffsets(int* ioNumbers, long iCount, long iPoints)
{
  for (long k = 0; k < iCount; ++k)
  {
    if (ioNumbers[k] < 0 || ioNumbers[k] >= iPoints)
      return false;
    ioNumbers[k] *= 3;
  }
  return true;
}

// The triangles, read up to the count the iterator gives (so that an iterator that never ends stops).
bool MeshConversionTriangles(KORTessTrianIter* iTriangles, long iPoints, std::vector<int>& oIndices)
{
  const long count = iTriangles ? iTriangles->GetNumberOfTriangles() : 0;
  if (count == 0)
    return true;
  if (count < 0 || count > INT_MAX / 3)
    return false;
  oIndices.resize(3 * static_cast<size_t>(count));
  long read = 0;
  for (iTriangles->Reset(); !iTriangles->IsExhausted() && read < count; iTriangles->GoToNext(), ++read)
  {
    int* corners = oIndices.data() + 3 * read;
    iTriangles->GetTrianNuPts(corners);
    if (!MeshConversionOffsets(corners, 3, iPoints))
      return false;
  }
  return read == count;
}

// The strips one after the other with one count each; every strip is checked to fit what is left of
// the total before its numbers are read.
bool MeshConversionStrips(KORTessStripeIter* iStrips, long iPoints, std::vector<int>& oIndices,
                          std::vector<int>& oCounts)
{
  const long strips = iStrips ? iStrips->GetNumberOfStrips() : 0;
  const long total = iStrips ? iStrips->GetNumberOfIndices() : 0;
  if (strips == 0)
    return true;
  if (strips < 0 || total <= 0 || total > INT_MAX || strips > INT_MAX)
    return false;
  oIndices.resize(static_cast<size_t>(total));
  oCounts.resize(static_cast<size_t>(strips));
  long read = 0, offset = 0;
  for (iStrips->Reset(); !iStrips->IsExhausted() && read < strips; iStrips->GoToNext(), ++read)
  {
    const int count = iStrips->GetStriNbPts();
    if (count < 0 || count > total - offset)
      return false;
    iStrips->GetStriNuPts(oIndices.data() + offset);
    if (!MeshConversionOffsets(oIndices.data() + offset, count, iPoints))
      return false;
    oCounts[static_cast<size_t>(read)] = count;
    offset += count;
  }
  return read == strips && offset == total;
}
} // namespace

namespace KORGviSurfaceVisu
{
KOR3DFaceGP* MeshPrimitive(int iPlanar, KORTessPointIter* iPoints, KORTessStripeIter* iStrips,
                           KORTessTrianIter* iTriangles)
{
  const long points = iPoints ? iPoints->GetNumberOfPoints() : 0;
  if (points <= 0 || points > INT_MAX / 3)
    return nullptr;
  const int floats = static_cast<int>(3 * points);
  std::vector<float> vertices(static_cast<size_t>(floats));
  iPoints->GetPointXyzAll(vertices.data());
  std::vector<float> normals;
  if (iPlanar)
  {
    iPoints->Reset();
    KORMathVector normal;
    iPoints->GetPointNor(normal);
    normals = {static_cast<float>(normal.GetX()), static_cast<float>(normal.GetY()), static_cast<float>(normal.GetZ())};
  }
  else
  {
    normals.resize(static_cast<size_t>(floats));
    iPoints->GetPointNorAll(normals.data());
  }
  // Coordinates beyond the range of floats would reach the display as infinities.
  if (!MeshConversionFinite(vertices) || !MeshConversionFinite(normals))
    return nullptr;
  std::vector<int> triangles, strips, stripCounts;
  if (!MeshConversionTriangles(iTriangles, points, triangles) ||
      !MeshConversionStrips(iStrips, points, strips, stripCounts))
    return nullptr;
  const int triangleCount = static_cast<int>(triangles.size() / 3);
  const int stripCount = static_cast<int>(stripCounts.size());
  const int* triangleData = triangles.empty() ? nullptr : triangles.data();
  const int* stripData = strips.empty() ? nullptr : strips.data();
  const int* countData = stripCounts.empty() ? nullptr : stripCounts.data();
  KOR3DFaceGP* mesh = nullptr;
  if (iPlanar)
    mesh = new KOR3DPlanarFaceGP(vertices.data(), floats, normals.data(), triangleData, triangleCount, stripData,
                                 stripCount, countData, nullptr, 0, nullptr, nullptr, meshConversionFlag1,
                                 meshConversionFlag2);
  else
    mesh = new KOR3DFaceGP(vertices.data(), floats, normals.data(), floats, triangleData, triangleCount, stripData,
                           stripCount, countData, nullptr, 0, nullptr, nullptr, meshConversionFlag1,
                           meshConversionFlag2);
  if (mesh->IsValid())
    return mesh;
  KORGraphicPrimitive::Destroy(mesh);
  return nullptr;
}

const KORModifyAttribut* MeshChange(const KORNotification& iNotification)
{
  const KORModifyAttribut* change = iNotification.AsModifyAttribut();
  return change && change->GetInterfaceIID() == IID_KORIMeshGraphicProperties ? change : nullptr;
}

KORIMeshGraphicProperties* MeshProperties(const KORModifyAttribut& iChange)
{
  KORIMeshGraphicProperties* properties = nullptr;
  if (!iChange.GetAttribut() || FAILED(iChange.GetAttribut()->QueryInterface(
                                  IID_KORIMeshGraphicProperties, reinterpret_cast<void**>(&properties))))
    return nullptr;
  return properties;
}

bool StyleOfChange(const KORModifyAttribut& iChange, MeshStyle& oStyle)
{
  KORIMeshGraphicProperties* properties = MeshProperties(iChange);
  if (!properties)
    return false;
  properties->GetColor(oStyle.red, oStyle.green, oStyle.blue);
  oStyle.opacity = Opacity(properties->GetOpacity());
  oStyle.pick = properties->GetPickMode();
  properties->Release();
  return true;
}

int Opacity(int iOpacity) { return std::clamp(iOpacity, 0, 255); }
} // namespace KORGviSurfaceVisu
