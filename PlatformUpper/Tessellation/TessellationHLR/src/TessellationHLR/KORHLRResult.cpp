#include "KORHLRResult.h"

#include "KORHLRInputError.h"
#include "KORHLRInternalError.h"

#include <algorithm>

void KORHLRResult::Position(long iBody)
{
  _current = nullptr;
  if (iBody < 1 || iBody > static_cast<long>(_bodies.size()))
    throw KORHLRInputError();
  const Body& body = _bodies[static_cast<size_t>(iBody - 1)];
  if (body.status == 1)
    throw KORHLRInputError();
  if (body.status == 2)
    throw KORHLRInternalError();
  _current = &body;
}

long KORHLRResult::GetNumberOfGroups() const { return _current ? static_cast<long>(_current->groups.size()) : 0; }

KORCell* KORHLRResult::GetGroupEdge(long iGroup) const
{
  return iGroup >= 0 && iGroup < GetNumberOfGroups() ? _current->groups[static_cast<size_t>(iGroup)].edge : nullptr;
}

long KORHLRResult::GetNumberOfSegments(long iGroup) const
{
  return iGroup >= 0 && iGroup < GetNumberOfGroups()
           ? static_cast<long>(_current->groups[static_cast<size_t>(iGroup)].segments.size())
           : 0;
}

void KORHLRResult::GetSegment(long iGroup, long iSegment, double oPoints[6]) const
{
  if (iSegment < 0 || iSegment >= GetNumberOfSegments(iGroup))
    throw KORHLRInputError();
  const auto& segment = _current->groups[static_cast<size_t>(iGroup)].segments[static_cast<size_t>(iSegment)];
  std::copy(segment.begin(), segment.end(), oPoints);
}
