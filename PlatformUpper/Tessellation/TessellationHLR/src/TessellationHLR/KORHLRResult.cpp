#include "KORHLRResult.h"

#include "KORCrvParam.h"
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

long KORHLRResult::GetNumberOfCurves() const { return _current ? static_cast<long>(_current->curves.size()) : 0; }

const KORHLRCurve* KORHLRResult::GetCurve(long iCurve) const
{
  return iCurve >= 0 && iCurve < GetNumberOfCurves() ? &_current->curves[static_cast<size_t>(iCurve)].curve : nullptr;
}

long KORHLRResult::GetNumberOfParts(long iCurve) const
{
  return iCurve >= 0 && iCurve < GetNumberOfCurves()
           ? static_cast<long>(_current->curves[static_cast<size_t>(iCurve)].parts.size())
           : 0;
}

int KORHLRResult::IsPartHidden(long iCurve, long iPart) const
{
  if (iPart < 0 || iPart >= GetNumberOfParts(iCurve))
    throw KORHLRInputError();
  return _current->curves[static_cast<size_t>(iCurve)].parts[static_cast<size_t>(iPart)].hidden;
}

void KORHLRResult::GetPartParameters(long iCurve, long iPart, KORCrvParam& oStart, KORCrvParam& oEnd) const
{
  if (iPart < 0 || iPart >= GetNumberOfParts(iCurve))
    throw KORHLRInputError();
  const Part& part = _current->curves[static_cast<size_t>(iCurve)].parts[static_cast<size_t>(iPart)];
  oStart.SetParam(part.start, KORHLRCurve::GetParamReference());
  oEnd.SetParam(part.end, KORHLRCurve::GetParamReference());
}
