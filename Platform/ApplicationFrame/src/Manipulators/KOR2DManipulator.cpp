#include "KOR2DManipulator.h"

#include "KOR2DIndication.h"

#include <algorithm>
#include <cstring>

namespace
{
// The live manipulators, to find the one gripping a representation.
std::vector<KOR2DManipulator*>& LiveManipulators()
{
  static std::vector<KOR2DManipulator*> sList;
  return sList;
}

const char* const sEventNames[KOR2DManipulator::EventCount] = {
  "KOR2DManipulatorPreactivate",  "KOR2DManipulatorActivate", "KOR2DManipulatorBeginManipulate",
  "KOR2DManipulatorManipulate",   "KOR2DManipulatorEndManipulate", "KOR2DManipulatorEdit",
  "KOR2DManipulatorEndEdit",      "KOR2DManipulatorContext",  "KOR2DManipulatorEndContext"};
} // namespace

KOR2DManipulator::KOR2DManipulator(const char* iName, KORRep* iRep, KORCommand* iFather, int iStyle, int iLast)
  : KORCommand(iName), _style(iStyle), _last(iLast)
{
  SetFather(iFather);
  AddRepToManipulate(iRep);
  for (int e = 0; e < EventCount; ++e)
    _notifications[e] = new KOR2DManipulatorNotification(sEventNames[e]);
  LiveManipulators().push_back(this);
}

KOR2DManipulator::~KOR2DManipulator()
{
  std::erase(LiveManipulators(), this);
  for (KOR2DManipulatorNotification* notification : _notifications)
    delete notification;
}

KOR2DManipulator* KOR2DManipulator::FindManipulator(const KORRep* iRep)
{
  if (!iRep)
    return nullptr;
  for (KOR2DManipulator* manipulator : LiveManipulators())
  {
    if (!manipulator->IsDestructionRequested() &&
        std::find(manipulator->_reps.begin(), manipulator->_reps.end(), iRep) != manipulator->_reps.end())
      return manipulator;
  }
  return nullptr;
}

void KOR2DManipulator::Destroy(KOR2DManipulator* iManipulator)
{
  if (iManipulator)
    iManipulator->RequestDelayedDestruction();
}

void KOR2DManipulator::AddRepToManipulate(KORRep* iRep)
{
  if (iRep && std::find(_reps.begin(), _reps.end(), iRep) == _reps.end())
    _reps.push_back(iRep);
}

void KOR2DManipulator::RemoveRepToManipulate(const KORRep* iRep) { std::erase(_reps, iRep); }

KORNotification* KOR2DManipulator::GetNotification(Event iEvent) const
{
  return iEvent >= 0 && iEvent < EventCount ? _notifications[iEvent] : nullptr;
}

void KOR2DManipulator::Fire(Event iEvent, const KORMathPoint2D& iPoint)
{
  if (iEvent < 0 || iEvent >= EventCount)
    return;
  _indicated = iPoint;
  SendNotification(GetFather(), _notifications[iEvent]);
}

void KOR2DManipulator::FireManipulate(double iDX, double iDY)
{
  _position.origin = KORMathPoint2D(_position.origin.GetX() + iDX, _position.origin.GetY() + iDY);
  _notifications[Manipulate]->SetTranslation(iDX, iDY);
  SendNotification(GetFather(), _notifications[Manipulate]);
}

void* KOR2DManipulator::SendCommandSpecificObject(const char* iClassName, KORNotification*)
{
  if (!iClassName || std::strcmp(iClassName, KOR2DIndication::ClassName()) != 0)
    return nullptr;
  return new KOR2DIndication(_indicated);
}
