// Links, dump and the default operations of every modeler object.

#include "KORTOVObject.h"

#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORITOVObject.h"
#include "KORListPtrKORGeometry.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListPtrKORTOVAttribute.h"
#include "KORListValKORString.h"
#include "KORRawCollint.h"
#include "KORTOVAttributeOld.h"
#include "ObjectModel/KORTOVModelServices.h"
#include "KORTOVOutput.h"
#include "Persistence/KORTOVStreamRecords.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
constexpr const char* DoubleRule = "========================================================";
constexpr const char* SingleRule = "--------------------------------------------------------";

void ClearVisitMarks(const KORListPtrKORITOVObject& iLinks)
{
  for (KORITOVObject* link : iLinks)
  {
    if (KORTOVObject* impl = KORTOVObject::GetImpl(link))
      impl->ResetExclusiveTemporary();
  }
}

// Closure of the links, breadth first, each object once; bit 30 marks the visited objects.
void CollectClosure(const KORTOVObject& iStart, KORListPtrKORITOVObject& oLinks)
{
  KORListPtrKORITOVObject direct;
  const KORTOVObject* current = &iStart;
  for (int k = 0;;)
  {
    direct.RemoveAll();
    if (current)
      current->GetLinksTOV(direct, KORTOVDirectLinks, nullptr, nullptr);
    for (KORITOVObject* link : direct)
    {
      KORTOVObject* impl = KORTOVObject::GetImpl(link);
      if (!impl || impl->IsExclusiveTemporary())
        continue;
      oLinks.Append(link);
      impl->SetExclusiveTemporary();
    }
    if (++k > oLinks.Size())
      return;
    current = KORTOVObject::GetImpl(oLinks[k]);
  }
}

void DumpOldAttribute(KORTOVOutput& oOutput, KORTOVAttributeOld& iAttribute)
{
  long length = 0;
  const void* buffer = iAttribute.GetBuffer(length);
  oOutput << " - Key = " << iAttribute.GetKey() << ", Length = " << length << KORTOVOutput::endl;
  if (length == 0)
    return;
  if (reinterpret_cast<uintptr_t>(buffer) % 4 != 0)
  {
    oOutput << "    Not Aligned Value.";
  }
  else
  {
    oOutput << "   Hexa Value = ";
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    for (long offset = 0; offset + 4 <= length; offset += 4)
    {
      uint32_t word = 0;
      std::memcpy(&word, bytes + offset, sizeof(word));
      char text[16];
      std::snprintf(text, sizeof(text), "%x ", static_cast<unsigned int>(word));
      oOutput << text;
    }
    if (length % 4 != 0)
      oOutput << "... ";
  }
  oOutput << KORTOVOutput::endl;
}
} // namespace

void KORTOVObject::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType, KORRawCollint* oTypes,
                               KORListValKORString* oNames) const
{
  ClearLinks(oLinks, oTypes, oNames);
}

void KORTOVObject::ClearLinks(KORListPtrKORITOVObject& oLinks, KORRawCollint* oTypes, KORListValKORString* oNames)
{
  oLinks.RemoveAll();
  if (oTypes)
    oTypes->RemoveAll();
  if (oNames)
    oNames->RemoveAll();
}

void KORTOVObject::AddLink(KORITOVObject* iObject, int iKind, const char* iName, KORListPtrKORITOVObject& oLinks,
                           KORRawCollint* oTypes, KORListValKORString* oNames)
{
  if (!iObject)
    return;
  oLinks.Append(iObject);
  if (oTypes)
    oTypes->Append(iKind);
  if (oNames)
    oNames->Append(KORString(iName));
}

void KORTOVObject::GetLinks(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                            KORListValKORString* oNames) const
{
  if (iLinkType != KORTOVAllLinks)
  {
    GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
    return;
  }
  oLinks.RemoveAll();
  try
  {
    CollectClosure(*this, oLinks);
  }
  catch (...)
  {
    ClearVisitMarks(oLinks);
    throw;
  }
  ClearVisitMarks(oLinks);
}

void KORTOVObject::GetAllLinks(KORListPtrKORGeometry& oLinks) const
{
  oLinks.RemoveAll();
  KORListPtrKORITOVObject closure;
  GetLinks(closure, KORTOVAllLinks, nullptr, nullptr);
  for (KORITOVObject* link : closure)
  {
    const KORTOVObject* impl = GetImpl(link);
    if (impl && impl->IsATypeOf(0x00000001u))
    {
      if (auto* geometry = dynamic_cast<KORGeometry*>(link))
        oLinks.Append(geometry);
    }
  }
}

void KORTOVObject::DumpElem(KORTOVOutput& oOutput) const
{
  const bool xot = KORTOVModelServices::XotOutputOn() != 0;
  const char* typeName = KORTOVModelServices::ClassNameOfType(GetType());
  oOutput << DoubleRule << KORTOVOutput::endl;
  oOutput << " Tag = " << GetPersistentTag() << " Type = " << (typeName ? typeName : IsA());
  if (!xot)
    oOutput << "  " << GetSize() << " bytes ";
  oOutput << KORTOVOutput::endl;
  if (const KORTOVObject* previous = Prev())
  {
    oOutput << " Previous = " << previous->GetPersistentTag();
    if (const KORTOVObject* next = Next())
      oOutput << " Next = " << next->GetPersistentTag() << KORTOVOutput::endl;
  }

  oOutput << " UseCount   = " << GetUseCount() << (IsExplicit() ? " Explicit " : " Implicit ")
          << (IsNoShow() ? " NoShow " : " Show ") << (IsNoPick() ? " NoPick " : " Pick ");
  if (HasColor())
  {
    unsigned int red = 0, green = 0, blue = 0;
    GetColor(red, green, blue);
    oOutput << " Color (R=" << red << " V=" << green << " B=" << blue << ")";
  }
  else
  {
    oOutput << " Undefined Color";
  }
  oOutput << KORTOVOutput::endl;

  if (!xot)
  {
    oOutput << SingleRule << KORTOVOutput::endl;
    oOutput << "  (AddRef-Release)=" << static_cast<unsigned long>(GetOwnCount());
    if (IsNTOVVisible())
      oOutput << " Visualization-Identified ";
    if (IsRemoved())
      oOutput << " Removed ";
    if (IsRemovable())
      oOutput << " Removable ";
    oOutput << (IsModifiable() ? " Modifiable " : " Frozen ") << (GetTouched() ? " Touched " : " Untouched ")
            << KORTOVOutput::endl;
    if (_attributes)
    {
      oOutput << " Attributes : " << KORTOVOutput::endl;
      for (KORTOVAttribute* attribute : *_attributes)
      {
        KORTOVAttributeOld* old = nullptr;
        CastTo(attribute, old);
        if (old)
          DumpOldAttribute(oOutput, *old);
      }
    }
    oOutput << SingleRule << KORTOVOutput::endl;
  }
  Dump(oOutput);
  oOutput << DoubleRule << KORTOVOutput::endl;
}

void KORTOVObject::Dump(KORTOVOutput& oOutput) const
{
  oOutput << " NO DUMP for this Type of Element " << GetType() << KORTOVOutput::endl;
}

KORITOVObject* KORTOVObject::Clone(KORCloneManager&) const
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20001), KORTOVStreamRecords::ObjectSource, 437, "Clone", "Current");
}

void KORTOVObject::Move3D(KORTransfoManager&)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20001), KORTOVStreamRecords::ObjectSource, 449, "Move3D", "Current");
}

KORGeometry* KORTOVObject::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORCloneManager* cloneRole = KORTOVModelServices::CloneRoleOf(iManager);
  if (!cloneRole)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20001), KORTOVStreamRecords::ObjectSource, 437, "Clone",
                  "Current");
  KORITOVObject* clone = Clone(*cloneRole);
  if (KORTOVObject* impl = GetImpl(clone))
    impl->Move3D(iManager);
  return dynamic_cast<KORGeometry*>(clone);
}

unsigned char KORTOVObject::IsDeepConfused(KORTransfoManager&, const KORGeometry*) const { return 0; }
