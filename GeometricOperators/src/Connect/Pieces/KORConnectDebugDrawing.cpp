#include "Connect/Pieces/KORConnectDebugDrawing.h"

#include "KORGeoFactory.h"
#include "KORTOVEntryPoints.h"

#include <utility>
#include <vector>

namespace
{
std::mutex& KORConnectDebugMutex()
{
  static std::mutex mutex;
  return mutex;
}

// Never closed, and reachable to the end: the drawings are there for whoever looks.
std::vector<std::pair<double, KORGeoFactory*>>& KORConnectDebugContainers()
{
  static auto* containers = new std::vector<std::pair<double, KORGeoFactory*>>();
  return *containers;
}

// Under the mutex.
KORGeoFactory* KORConnectDebugContainerOf(double iResolution)
{
  std::vector<std::pair<double, KORGeoFactory*>>& containers = KORConnectDebugContainers();
  for (const auto& [resolution, factory] : containers)
    if (resolution == iResolution)
      return factory;
  KORGeoFactory* factory = KORCreateTOVContainer(iResolution);
  if (factory)
    containers.emplace_back(iResolution, factory);
  return factory;
}
} // namespace

KORConnectDebugDrawing::KORConnectDebugDrawing(double iResolution)
  : _lock(KORConnectDebugMutex()), _factory(KORConnectDebugContainerOf(iResolution))
{
}

KORGeoFactory* KORConnectDebugDrawing::Container(double iResolution)
{
  const std::lock_guard<std::mutex> lock(KORConnectDebugMutex());
  return KORConnectDebugContainerOf(iResolution);
}
