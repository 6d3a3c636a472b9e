#include "KORSurfacicRep.h"

#include "KOR3DFaceGP.h"
#include "KORGraphicPrimitive.h"
#include "KORLodMesh.h"

#include <utility>

namespace
{
bool KORSurfacicTypeInRange(int iType)
{
  return iType >= 0 && iType < KORSurfacicRep::ElementTypeCount;
}
} // namespace

KORSurfacicRep::KORSurfacicRep() = default;

KORSurfacicRep::~KORSurfacicRep()
{
  for (Item& face : _faces)
    KORGraphicPrimitive::Destroy(face.primitive);
  for (auto& elements : _elements)
    for (Item& element : elements)
      KORGraphicPrimitive::Destroy(element.primitive);
  for (IsoGroup& group : _isos)
    for (KORGraphicPrimitive* line : group.lines)
      KORGraphicPrimitive::Destroy(line);
  for (Item& lod : _lods)
    KORGraphicPrimitive::Destroy(lod.primitive);
}

void KORSurfacicRep::AddGeomFace(KORGraphicPrimitive* iFace, KORGraphicAttributeSet* iSet)
{
  std::unique_ptr<KORGraphicAttributeSet> set(iSet);
  if (!iFace)
    return;
  if (!set)
    set = std::make_unique<KORGraphicAttributeSet>();
  _faces.push_back(Item{iFace, std::move(set), _nextSubElement++});
  _flatValid = false;
}

void KORSurfacicRep::AddGeomElt(int iType, KORGraphicPrimitive* iElement, KORGraphicAttributeSet* iSet)
{
  std::unique_ptr<KORGraphicAttributeSet> set(iSet);
  if (!iElement)
    return;
  if (!KORSurfacicTypeInRange(iType))
  {
    iElement->Release();
    return;
  }
  _elements[iType].push_back(Item{iElement, std::move(set), _nextSubElement++});
  _flatValid = false;
}

void KORSurfacicRep::AddGeomIso(KORGraphicPrimitive** iLines, KORGraphicAttributeSet* iSet, int iCount)
{
  std::unique_ptr<KORGraphicAttributeSet> set(iSet);
  std::unique_ptr<KORGraphicPrimitive*[]> lines(iLines);
  if (!lines || iCount <= 0)
    return;
  IsoGroup group;
  for (int i = 0; i < iCount; ++i)
    if (lines[i])
      group.lines.push_back(lines[i]);
  if (group.lines.empty())
    return;
  group.set = set ? std::move(set) : std::make_unique<KORGraphicAttributeSet>();
  group.subElement = _nextSubElement++;
  _isos.push_back(std::move(group));
  _flatValid = false;
}

void KORSurfacicRep::AddLOD(KORGraphicPrimitive* iFace, KORGraphicAttributeSet* iSet, float iSag)
{
  std::unique_ptr<KORGraphicAttributeSet> set(iSet);
  if (!iFace)
    return;
  if (!set)
    set = std::make_unique<KORGraphicAttributeSet>();
  _lods.push_back(Item{iFace, std::move(set), -1, iSag});
}

void KORSurfacicRep::SetGeomEltAttribut(int iType, const KORGraphicAttributeSet& iSet)
{
  if (KORSurfacicTypeInRange(iType))
    _shared[iType] = iSet;
}

KORGraphicAttributeSet* KORSurfacicRep::GeomEltAttribut(int iType, int iIndex)
{
  if (iIndex < 0 || iIndex >= GetGeomEltCount(iType))
    return nullptr;
  Item& element = _elements[iType][iIndex];
  return element.set ? element.set.get() : &_shared[iType];
}

bool KORSurfacicRep::ReplaceGeomElt(int iType, KORGraphicPrimitive* iNew, int iIndex)
{
  if (!iNew)
    return false;
  if (iIndex < 0 || iIndex >= GetGeomEltCount(iType))
  {
    iNew->Release();
    return false;
  }
  KORGraphicPrimitive::Destroy(std::exchange(_elements[iType][iIndex].primitive, iNew));
  _flatValid = false;
  return true;
}

int KORSurfacicRep::GetGeomEltCount(int iType) const
{
  return KORSurfacicTypeInRange(iType) ? static_cast<int>(_elements[iType].size()) : 0;
}

KORGraphicPrimitive* KORSurfacicRep::GetGeomElt(int iType, int iIndex) const
{
  return iIndex >= 0 && iIndex < GetGeomEltCount(iType) ? _elements[iType][iIndex].primitive : nullptr;
}

KORGraphicPrimitive* KORSurfacicRep::GetFace(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetFaceCount() ? _faces[iIndex].primitive : nullptr;
}

KORGraphicAttributeSet* KORSurfacicRep::GetFaceAttribut(int iIndex)
{
  return iIndex >= 0 && iIndex < GetFaceCount() ? _faces[iIndex].set.get() : nullptr;
}

int KORSurfacicRep::GetIsoLineCount(int iGroup) const
{
  return iGroup >= 0 && iGroup < GetIsoGroupCount() ? static_cast<int>(_isos[iGroup].lines.size()) : 0;
}

KORGraphicPrimitive* KORSurfacicRep::GetIsoLine(int iGroup, int iLine) const
{
  return iLine >= 0 && iLine < GetIsoLineCount(iGroup) ? _isos[iGroup].lines[iLine] : nullptr;
}

KORGraphicAttributeSet* KORSurfacicRep::GetIsoAttribut(int iGroup)
{
  return iGroup >= 0 && iGroup < GetIsoGroupCount() ? _isos[iGroup].set.get() : nullptr;
}

KORGraphicPrimitive* KORSurfacicRep::GetLod(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetLodCount() ? _lods[iIndex].primitive : nullptr;
}

KORGraphicAttributeSet* KORSurfacicRep::GetLodAttribut(int iIndex)
{
  return iIndex >= 0 && iIndex < GetLodCount() ? _lods[iIndex].set.get() : nullptr;
}

float KORSurfacicRep::GetLodSag(int iIndex) const
{
  return iIndex >= 0 && iIndex < GetLodCount() ? _lods[iIndex].sag : 0.0f;
}

const KORGraphicAttributeSet& KORSurfacicRep::DominantAttribute() const
{
  return _faces.empty() ? _ownSet : *_faces.front().set;
}

bool KORSurfacicRep::GroupFaces(KORLodMesh& oMesh) const
{
  oMesh = KORLodMesh();
  for (const Item& item : _faces)
  {
    const auto type = item.primitive->GetType();
    if (type != KORGraphicPrimitive::Type::Face3D && type != KORGraphicPrimitive::Type::PlanarFace3D)
      continue;
    const auto& face = static_cast<const KOR3DFaceGP&>(*item.primitive);
    if (!face.IsValid())
      continue;
    const int offset = static_cast<int>(oMesh.vertices.size());
    oMesh.vertices.insert(oMesh.vertices.end(), face.GetVertices().begin(), face.GetVertices().end());
    if (face.GetNormals().size() == 3)
      for (int i = 0; i < face.GetPointCount(); ++i)
        oMesh.normals.insert(oMesh.normals.end(), face.GetNormals().begin(), face.GetNormals().end());
    else
      oMesh.normals.insert(oMesh.normals.end(), face.GetNormals().begin(), face.GetNormals().end());
    for (int index : face.GetTriangles())
      oMesh.triangles.push_back(index + offset);
    for (int index : face.GetStrips())
      oMesh.strips.push_back(index + offset);
    oMesh.stripCounts.insert(oMesh.stripCounts.end(), face.GetStripCounts().begin(), face.GetStripCounts().end());
    for (int index : face.GetFans())
      oMesh.fans.push_back(index + offset);
    oMesh.fanCounts.insert(oMesh.fanCounts.end(), face.GetFanCounts().begin(), face.GetFanCounts().end());
  }
  return !oMesh.vertices.empty();
}

void KORSurfacicRep::Flatten() const
{
  if (_flatValid)
    return;
  _flat.clear();
  for (const Item& face : _faces)
    _flat.push_back(Flat{face.primitive, face.set.get(), face.subElement});
  for (int type = 0; type < ElementTypeCount; ++type)
    for (const Item& element : _elements[type])
      _flat.push_back(Flat{element.primitive, element.set ? element.set.get() : &_shared[type], element.subElement});
  for (const IsoGroup& group : _isos)
    for (const KORGraphicPrimitive* line : group.lines)
      _flat.push_back(Flat{line, group.set.get(), group.subElement});
  _flatValid = true;
}

int KORSurfacicRep::GetGraphicPrimitiveCount() const
{
  Flatten();
  return static_cast<int>(_flat.size());
}

const KORGraphicPrimitive* KORSurfacicRep::GetGraphicPrimitive(int iIndex) const
{
  Flatten();
  return iIndex >= 0 && iIndex < static_cast<int>(_flat.size()) ? _flat[iIndex].primitive : nullptr;
}

const KORGraphicAttributeSet* KORSurfacicRep::GetGraphicPrimitiveAttribut(int iIndex) const
{
  Flatten();
  return iIndex >= 0 && iIndex < static_cast<int>(_flat.size()) ? _flat[iIndex].set : nullptr;
}

int KORSurfacicRep::GetGraphicPrimitiveSubElement(int iIndex) const
{
  Flatten();
  return iIndex >= 0 && iIndex < static_cast<int>(_flat.size()) ? _flat[iIndex].subElement : -1;
}
