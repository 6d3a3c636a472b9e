#include "KORTOVEntryPoints.h"

#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORITOVObject.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"

#include <string>

namespace
{
constexpr const char* EntryPointsSource = "GeometricObjects\\YP0LOGRP.m\\src\\KORTOVDebug";

// The container itself when it is a kind of that interface, else its answer to the query by name;
// otherwise the container is closed and 0x20003 is raised.
KORBaseUnknown* AsInterface(KORGeoFactory* iContainer, const char* iInterfaceName, int iLine)
{
  if (!iContainer)
    return nullptr;
  if (iInterfaceName && iContainer->IsAKindOf(iInterfaceName))
    return iContainer;
  void* answer = nullptr;
  if (iInterfaceName && iContainer->QueryInterface(iInterfaceName, &answer) == S_OK && answer)
    return static_cast<KORBaseUnknown*>(answer);
  const KORBaseUnknown* impl = iContainer->GetImpl();
  const std::string className = impl ? impl->IsA() : iContainer->IsA();
  KORTOVDebug::KORCloseTOVContainer(iContainer);
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20003), EntryPointsSource, iLine, className,
                iInterfaceName ? iInterfaceName : "");
}
} // namespace

KORGeoFactory* KORCreateTOVContainer(double iTolerance) { return KORTOVDebug::KORCreateTOVContainer(iTolerance); }

KORGeoFactory* KORLoadTOVContainer(std::istream& ioStream)
{
  return KORTOVDebug::KORLoadTOVContainer(ioStream, nullptr);
}

void KORSaveTOVContainer(const KORGeoFactory* iFactory, std::ostream& ioStream)
{
  KORTOVDebug::KORSaveTOVContainer(iFactory, ioStream);
}

void KORCloseTOVContainer(KORGeoFactory* iFactory) { KORTOVDebug::KORCloseTOVContainer(iFactory); }

KORBaseUnknown* TOVCreateRootContainer(void*, const char* iInterfaceName, double iTolerance)
{
  return AsInterface(KORTOVDebug::KORCreateTOVContainer(iTolerance), iInterfaceName, 448);
}

KORBaseUnknown* TOVLoadRootContainer(std::istream& ioStream, const char* iInterfaceName,
                                     const KORTOVVersionDefinition** oVersion)
{
  return AsInterface(KORTOVDebug::KORLoadTOVContainer(ioStream, oVersion), iInterfaceName, 495);
}

KORGeoFactory* TOVLoadRootContainer(KORTOVStream& ioStream, const KORTOVVersionDefinition** oVersion)
{
  return KORTOVDebug::TOVLoadRootContainer(ioStream, oVersion);
}

void TOVCloseRootContainer(KORGeoFactory* iFactory) { KORTOVDebug::KORCloseTOVContainer(iFactory); }

unsigned long TOVGiveObjectTag(KORBaseUnknown* iObject)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << " ************ Ne Plus Appeler : TOVGiveObjectTag(obj)   " << KORTOVOutput::endl;
  out << " ************ Mais            : obj->GetPersistentTag() " << KORTOVOutput::endl;
  auto* object = dynamic_cast<KORITOVObject*>(iObject);
  return object ? object->GetPersistentTag() : 0;
}

KORBaseUnknown* TOVFindObjectFromTag(KORGeoFactory* iFactory, unsigned long iTag)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << " ************ Ne Plus Appeler : TOVFindObjectFromTag(Factory,tag)   " << KORTOVOutput::endl;
  out << " ************ Mais            : Factory->FindObjectFromTag(tag) " << KORTOVOutput::endl;
  return iFactory ? iFactory->FindObjectFromTag(iTag) : nullptr;
}
