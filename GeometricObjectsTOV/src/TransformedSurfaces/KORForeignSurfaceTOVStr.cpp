#include "KORForeignSurfaceTOV.h"

#include "Geometry/KORForeignGeometryBinding.h"
#include "KORForeignSurfaceData.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"

// Copies, moves, links, dump and record of the foreign surface.

KORForeignSurfaceTOV::~KORForeignSurfaceTOV()
{
  KORForeignGeometryBinding::Unbind(*this, _data, _attrId, "KORForeignSurfaceTOV");
}

long KORForeignSurfaceTOV::GetSize() const
{
  const long own = static_cast<long>(sizeof(KORForeignSurfaceTOV));
  if (KORTOVDebug::XotStreamOn)
    return own;
  const KORForeignSurfaceData* data = FindData();
  return data ? own + data->GetSize() : own;
}

int KORForeignSurfaceTOV::GetType() const { return KORForeignSurfaceTOVConstants.typeNumber; }

KORITOVObject* KORForeignSurfaceTOV::Clone(KORCloneManager& iManager) const
{
  return KORForeignGeometryBinding::Clone<KORForeignSurfaceTOV>(*GetData(), iManager);
}

void KORForeignSurfaceTOV::Move3D(KORTransfoManager& iManager)
{
  GetData()->Move3D(iManager);
  IsModified();
}

KORGeometry* KORForeignSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  return GetData()->CloneAndMove3D(iManager);
}

void KORForeignSurfaceTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                                       KORListValKORString* oNames) const
{
  KORForeignGeometryBinding::GetLinks(FindData(), oLinks, oTypes, oNames);
}

void KORForeignSurfaceTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " Foreign Surface  : " << GetPersistentTag();
  if (KORTOVDebug::XotStreamOn)
    return;
  if (const KORForeignSurfaceData* data = FindData())
    data->Dump(oOutput);
}

void KORForeignSurfaceTOV::Stream(KORTOVStream& ioStream) const
{
  KORForeignGeometryBinding::Stream(ioStream, FindData() != nullptr, _attrId);
}

void KORForeignSurfaceTOV::UnStream(KORTOVStream& ioStream)
{
  if (const KORTOVAttrId* id = KORForeignGeometryBinding::UnStream(ioStream))
    _attrId = id;
}
