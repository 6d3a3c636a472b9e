#include "KORExtISavedMesh.h"

#include "BodyVisu/KORGviLinkedExtension.h"
#include "KORBRepBody.h"
#include "KORBRepEdge.h"
#include "KORBRepFace.h"
#include "KORDictionary.h"
#include "KORGraphicPrimitive.h"
#include "KORISavedMesh.h"
#include "TIE_KORISavedMesh.h"

#include <cmath>

KORImplementClass(KORExtISavedMesh, CodeExtension, KORExtensionAdapter, GeometryVisualization)
KORImplementTIE(KORISavedMesh, KORExtISavedMesh)

namespace
{
const int savedMeshRegistration = [] {
  KORDictionary& dictionary = KORDictionary::Instance();
  for (const char* lateType : {"KORMKBody", "KORMKFace", "KORMKEdge"})
    dictionary.AddLateTypeExtension(lateType, KORISavedMesh::MetaObject(), &KORExtISavedMesh::CreateLinked);
  return 0;
}();
} // namespace

KORExtISavedMesh::KORExtISavedMesh() = default;

KORExtISavedMesh::KORExtISavedMesh(KORBaseUnknown* iExtended) : KORExtensionAdapter(iExtended) {}

KORExtISavedMesh::~KORExtISavedMesh()
{
  for (Entry& entry : _entries)
    Free(entry);
}

KORExtensionAdapter* KORExtISavedMesh::CreateLinked(KORBaseUnknown* iObject)
{
  return KORGviLinkedExtension<KORExtISavedMesh>(iObject);
}

bool KORExtISavedMesh::IsOnBody() const { return KORBRepBody::From(GetExtendedObject()) != nullptr; }

int KORExtISavedMesh::Find(double iKeyA, double iKeyB, double iKeyC, int iKeyD) const
{
  for (size_t i = 0; i < _entries.size(); ++i)
  {
    const Entry& entry = _entries[i];
    // A NaN key matches nothing.
    if (!(std::fabs(entry.a - iKeyA) <= KeyTolerance && std::fabs(entry.b - iKeyB) <= KeyTolerance &&
          std::fabs(entry.c - iKeyC) <= KeyTolerance))
      continue;
    if (iKeyD != 0 && entry.d != iKeyD)
      continue;
    return static_cast<int>(i);
  }
  return -1;
}

void KORExtISavedMesh::Free(Entry& ioEntry)
{
  KORGraphicPrimitive::Destroy(ioEntry.primitive);
  ioEntry.primitive = nullptr;
  for (KORGraphicPrimitive* element : ioEntry.array)
    KORGraphicPrimitive::Destroy(element);
  ioEntry.array.clear();
}

void KORExtISavedMesh::MakeRoom(double iKeyA, double iKeyB, double iKeyC, int iKeyD)
{
  int found = Find(iKeyA, iKeyB, iKeyC, iKeyD);
  if (found < 0 && static_cast<int>(_entries.size()) >= MaxEntries)
    found = 0;
  if (found < 0)
    return;
  Free(_entries[static_cast<size_t>(found)]);
  _entries.erase(_entries.begin() + found);
}

KORGraphicPrimitive* KORExtISavedMesh::GetMesh(double iKeyA, double iKeyB, double iKeyC, int iKeyD)
{
  if (IsOnBody())
    return nullptr;
  const int found = Find(iKeyA, iKeyB, iKeyC, iKeyD);
  return found < 0 ? nullptr : _entries[static_cast<size_t>(found)].primitive;
}

void KORExtISavedMesh::SetMesh(KORGraphicPrimitive* iPrimitive, double iKeyA, double iKeyB, double iKeyC, int iKeyD)
{
  if (!iPrimitive || IsOnBody())
    return;
  iPrimitive->AddRef();
  // Taken before the room is made: the primitive may be the one the matching entry holds.
  MakeRoom(iKeyA, iKeyB, iKeyC, iKeyD);
  _entries.push_back({iKeyA, iKeyB, iKeyC, iKeyD, iPrimitive, {}});
}

KORGraphicPrimitive** KORExtISavedMesh::GetMeshArray(int& oCount, double iKeyA, double iKeyB, double iKeyC,
                                                     int iKeyD)
{
  oCount = 0;
  if (IsOnBody())
    return nullptr;
  const int found = Find(iKeyA, iKeyB, iKeyC, iKeyD);
  if (found < 0)
    return nullptr;
  std::vector<KORGraphicPrimitive*>& array = _entries[static_cast<size_t>(found)].array;
  if (array.empty())
    return nullptr;
  oCount = static_cast<int>(array.size());
  return array.data();
}

void KORExtISavedMesh::SetMeshArray(KORGraphicPrimitive** iPrimitives, int iCount, double iKeyA, double iKeyB,
                                    double iKeyC, int iKeyD)
{
  if (!iPrimitives || iCount <= 0 || IsOnBody())
    return;
  std::vector<KORGraphicPrimitive*> array(iPrimitives, iPrimitives + iCount);
  for (KORGraphicPrimitive* element : array)
  {
    if (element)
      element->AddRef();
  }
  MakeRoom(iKeyA, iKeyB, iKeyC, iKeyD);
  _entries.push_back({iKeyA, iKeyB, iKeyC, iKeyD, nullptr, std::move(array)});
}

namespace
{
template <class Cell>
void KORGviCleanCells(const std::vector<Cell*>& iCells)
{
  for (Cell* cell : iCells)
  {
    KORBRepExtensionLinks* links = KORBRepBody::ExtensionLinksOf(cell);
    KORExtensionAdapter* found = links ? links->Find(KORExtISavedMesh::MetaObject()) : nullptr;
    if (!found)
      continue;
    static_cast<KORExtISavedMesh*>(found)->CleanMeshes();
    found->Release();
  }
}
} // namespace

void KORExtISavedMesh::CleanMeshes()
{
  if (const KORBRepBody* body = KORBRepBody::From(GetExtendedObject()))
  {
    // Only cells that were cached have a saved-mesh extension linked.
    KORGviCleanCells(body->GetEdges());
    KORGviCleanCells(body->GetFaces());
    return;
  }
  std::vector<Entry> entries;
  entries.swap(_entries);
  for (Entry& entry : entries)
    Free(entry);
}
