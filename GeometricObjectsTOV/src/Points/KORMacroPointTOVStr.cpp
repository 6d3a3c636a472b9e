#include "KORMacroPointTOV.h"

#include "Curves/KORCurveServices.h"
#include "KORCloneManager.h"
#include "KORGeoThrow.h"
#include "KORListPtrKORITOVObject.h"
#include "KORListValKORString.h"
#include "KORMK_CHECKUP.h"
#include "KORMathPoint.h"
#include "KORPoint.h"
#include "KORRawCollint.h"
#include "KORTOVCheck.h"
#include "KORTOVOutput.h"
#include "KORTOVRecordValues.h"
#include "KORTOVStream.h"

#include <algorithm>
#include <vector>

// Dump, record, check-up, size, links and copy of the macro point.

long KORMacroPointTOV::GetSize() const { return static_cast<long>(sizeof(KORMacroPointTOV)); }

int KORMacroPointTOV::GetType() const { return KORMacroPointTOVConstants.typeNumber; }

void KORMacroPointTOV::ReleaseComponents()
{
  // The list is emptied first: a component that goes with its last use finds nothing to take out.
  const std::vector<KORPoint*> components = _data.Items();
  _data.RemoveAll();
  _bestPoint = nullptr;
  for (KORPoint* component : components)
    SubscribeTo(nullptr, component, KORUseCountOnly);
}

void KORMacroPointTOV::Clear()
{
  ReleaseComponents();
  KORGeometryTOV::Clear();
}

void KORMacroPointTOV::GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                                   KORListValKORString* oNames) const
{
  KORGeometryTOV::GetLinksTOV(oLinks, iLinkType, oTypes, oNames);
  int rank = 0;
  for (KORPoint* component : _data.Items())
  {
    oLinks.Append(component);
    if (oTypes)
      oTypes->Append(0);
    if (oNames)
    {
      KORTOVOutput name;
      name.CollectString();
      name << "Component " << ++rank;
      oNames->Append(KORString(name.GetString().c_str()));
    }
  }
}

KORITOVObject* KORMacroPointTOV::Clone(KORCloneManager& iManager) const
{
  std::vector<KORPoint*> images;
  for (KORPoint* component : _data.Items())
  {
    auto* image = dynamic_cast<KORPoint*>(iManager.ComputeImage(component));
    if (!image)
      KORGeoThrowInternalError(0x20002, IsA());
    if (std::find(images.begin(), images.end(), image) == images.end())
      images.push_back(image);
  }
  auto* copy = KORCurveServices::NewInFactory<KORMacroPointTOV>(iManager.GetFactory());
  for (KORPoint* image : images)
    copy->AppendComponent(image);
  return static_cast<KORITOVObject*>(copy->GetInterface());
}

void KORMacroPointTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (!iRun || HasBeenCheckup())
    return;
  KORPoint* best = GetBestPoint(0);
  if (!best)
  {
    iRun->PotDeVin(KORTOVCheck::Incomplete, this, "IsDefined", "Nothing", 0, nullptr, 0, nullptr, 0, nullptr);
    return;
  }
  const double tolerance = GetResolution(KORResolutionC0);
  KORMathPoint position;
  best->GetMathPoint(position);
  const KORTOVObject* bestImpl = GetImpl(best);
  int count = 0;
  double largest = 0.0;
  bool gap = false;
  for (KORPoint* component : _data.Items())
  {
    ++count;
    KORTOVObject* impl = GetImpl(component);
    if (impl)
      impl->CheckUp(iRun);
    KORMathPoint other;
    component->GetMathPoint(other);
    const double distance = position.DistanceTo(other);
    largest = std::max(largest, distance);
    if (distance <= tolerance)
      continue;
    gap = true;
    const KORTOVObject* objects[2] = {bestImpl, impl};
    const KORString texts[2] = {KORCurveServices::Number(distance), KORCurveServices::Number(tolerance)};
    if (tolerance * 100.0 >= distance)
      iRun->Warning(this, "Geometry", "Gap", 2, objects, 0, nullptr, 2, texts);
    else
      iRun->PotDeVin(KORTOVCheck::Gap, this, "Geometry", "Gap", 2, objects, 0, nullptr, 2, texts);
  }
  if (gap || !iRun->IsWithRespect())
    return;
  const int integers[1] = {count};
  const KORString texts[5] = {KORCurveServices::Number(largest), KORCurveServices::Number(tolerance),
                              KORCurveServices::Number(position.GetX()), KORCurveServices::Number(position.GetY()),
                              KORCurveServices::Number(position.GetZ())};
  iRun->Respect(this, "IsDefined", 0, nullptr, 1, integers, 5, texts);
}

void KORMacroPointTOV::Dump(KORTOVOutput& oOutput) const
{
  oOutput << "  Dump Macro-Point values : " << KORTOVOutput::endl;
  oOutput << "  ------------------------- " << KORTOVOutput::endl;
  oOutput << "  Number of components    : " << static_cast<int>(_data.Size()) << KORTOVOutput::endl;
  int rank = 0;
  for (KORPoint* component : _data.Items())
  {
    const KORTOVObject* impl = GetImpl(component);
    oOutput << "    Component #" << ++rank << " : " << (impl ? impl->GetPersistentTag() : 0UL) << KORTOVOutput::endl;
  }
}

void KORMacroPointTOV::Stream(KORTOVStream& ioStream) const
{
  const auto count = static_cast<unsigned long>(_data.Size());
  ioStream.WriteLinkedObjectsCount(count);
  for (KORPoint* component : _data.Items())
    ioStream.WriteObject(component);
  ioStream.WriteULong(count);
}

void KORMacroPointTOV::UnStream(KORTOVStream& ioStream)
{
  KORListPtrKORITOVObject links;
  ioStream.ReadListOfLinkedObjects(links);
  unsigned long count = 0;
  ioStream.ReadULong(count);
  KORTOVRecordValues::Require(count <= static_cast<unsigned long>(links.Size()) &&
                              count <= static_cast<unsigned long>(KORMacroPointTOVData::MaxSize));
  std::vector<KORPoint*> components;
  for (unsigned long rank = 1; rank <= count; ++rank)
  {
    auto* point = dynamic_cast<KORPoint*>(links[static_cast<int>(rank)]);
    const bool valid = point && std::find(components.begin(), components.end(), point) == components.end() &&
                       !Holds(point);
    KORTOVRecordValues::Require(valid);
    components.push_back(point);
  }
  for (KORPoint* component : components)
    GetImplTOV(component);
  ReleaseComponents();
  for (KORPoint* component : components)
    AppendComponent(component);
}
