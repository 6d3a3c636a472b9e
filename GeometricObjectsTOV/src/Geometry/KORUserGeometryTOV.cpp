#include "KORUserGeometryTOV.h"

#include "KORMathBox.h"
#include "KORTOVClassTailImpl.h"
#include "KORWriteUneSeuleFois.h"
#include "TIE_KORUserGeometry.h"

#include <atomic>

KORImplementTOVClass(KORUserGeometryTOV, KORGeometryTOV)
KORImplementTIE(KORUserGeometry, KORUserGeometryTOV)

KORUserGeometryTOV::KORUserGeometryTOV() : _geometry(nullptr)
{
  BindInterfaceInPlace<TIEKORUserGeometry<KORUserGeometryTOV>>(this);
}

KORUserGeometryTOV::~KORUserGeometryTOV() { Set(nullptr); }

void KORUserGeometryTOV::Set(KORGeometry* iGeometry)
{
  if (iGeometry == _geometry)
    return;
  if (iGeometry)
    iGeometry->AddRef();
  KORGeometry* previous = _geometry;
  _geometry = iGeometry;
  if (previous)
    previous->Release();
}

void KORUserGeometryTOV::SetGeometry(KORGeometry* iGeometry)
{
  Set(iGeometry);
  IsModified();
}

KORGeometry* KORUserGeometryTOV::GetGeometry() const
{
  if (!_geometry)
    return nullptr;
  const KORTOVObject* wrapped = GetImpl(_geometry);
  const int removed = wrapped ? wrapped->IsNull() : _geometry->IsNull();
  return removed ? nullptr : _geometry;
}

void KORUserGeometryTOV::ApplyTransformation(const KORMathTransformation& iTransformation)
{
  if (KORGeometry* geometry = GetGeometry())
    geometry->ApplyTransformation(iTransformation);
  IsModified();
}

void KORUserGeometryTOV::GetBoundingBox(KORMathBox& oBox) const
{
  if (const KORGeometry* geometry = GetGeometry())
    geometry->GetBoundingBox(oBox);
  else
    oBox.SetToEmpty();
}

KORMathBox KORUserGeometryTOV::GetBoundingBox() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathBox KORUserGeometryTOV::GetBoundingBox(...). "
                               "Remplacer par void KORUserGeometryTOV::GetBoundingBox(...).");
  KORMathBox box;
  GetBoundingBox(box);
  return box;
}

void KORUserGeometryTOV::Clear()
{
  Set(nullptr);
  KORGeometryTOV::Clear();
}

void KORUserGeometryTOV::Dump(KORTOVOutput&) const {}

long KORUserGeometryTOV::GetSize() const { return static_cast<long>(sizeof(KORUserGeometryTOV)); }

int KORUserGeometryTOV::GetType() const { return KORUserGeometryTOVConstants.typeNumber; }

void KORUserGeometryTOV::Stream(KORTOVStream&) const {}

void KORUserGeometryTOV::UnStream(KORTOVStream&) {}
