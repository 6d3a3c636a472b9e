#include "KOR2DManipulatorAgent.h"
#include "KORCSO.h"
#include "KORCSOChangeNotification.h"
#include "KOREditTranslateHeader.h"

KORImplementClass(KOR2DManipulatorAgent, Implementation, KORBaseUnknown, ApplicationFrame)

KOR2DManipulatorAgent::KOR2DManipulatorAgent(const KORMathPoint2D& iOrigin) : _origin(iOrigin) {}

void KOR2DManipulatorAgent::SetCurrentMove(const KORMathTransformation2D& iMove)
{
  _move = iMove;
  _log.emplace_back("SetCurrentMove");
}

void KOR2DManipulatorAgent::BeginManipulateModel(int iMode)
{
  _log.push_back("BeginManipulateModel " + std::to_string(iMode));
}

void KOR2DManipulatorAgent::MoveManipulators()
{
  _origin = _move * _origin;
  for (KORMathPoint2D& point : _points)
    point = _move * point;
  _log.emplace_back("MoveManipulators");
}

void KOR2DManipulatorAgent::EndManipulateModel(int iMode)
{
  _log.push_back("EndManipulateModel " + std::to_string(iMode));
}

KOREditTranslateHeader::KOREditTranslateHeader() : KORCommandHeader("EditTranslation") {}

KOREditTranslateHeader::~KOREditTranslateHeader()
{
  for (KORBaseUnknown* agent : _agents)
    agent->Release();
}

void KOREditTranslateHeader::AddAgent(KORBaseUnknown* iAgent)
{
  if (!iAgent)
    return;
  iAgent->AddRef();
  _agents.Append(iAgent);
}

int KORCSO::NotifyChange()
{
  KORCSOChangeNotification notification;
  return GetCallbackManager()->DispatchCallbacks(notification.GetName(), &notification, this);
}
