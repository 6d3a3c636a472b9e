#include "KOR2DManipulatorAgent.h"
#include "KORCSO.h"
#include "KORCSOChangeNotification.h"
#include "KOREditTranslateHeader.h"

KORImplementClass(KOR2DManipulatorAgent, Implementation, KORBaseUnknown, ApplicationFrame)

KOR2DVisuHandle::KOR2DVisuHandle(KOR2DManipulatorAgent*, const char* iName, int, int, const KORRep* iRep, int,
                                 void*)
  : _name(iName ? iName : ""), _rep(iRep)
{
}

KOR2DManipulatorAgent::KOR2DManipulatorAgent(const KORMathPoint2D& iOrigin)
  : KORDialogAgent("KOR2DManipulatorAgent"), _origin(iOrigin)
{
}

KOR2DManipulatorAgent::KOR2DManipulatorAgent(KORBaseUnknown* iObject)
  : KORDialogAgent("KOR2DManipulatorAgent"), _object(iObject)
{
}

KOR2DManipulatorAgent::~KOR2DManipulatorAgent() = default;

void KOR2DManipulatorAgent::UpdateManipulators()
{
  ++_updates;
  _log.emplace_back("UpdateManipulators");
}

void KOR2DManipulatorAgent::Set2DAxis(const Point& iOrigin, const Point& iFirst, const Point& iSecond)
{
  _axis = {iOrigin, iFirst, iSecond};
}

void KOR2DManipulatorAgent::Set2DBounds(const Point& iCorner1, const Point& iCorner2) { _bounds = {iCorner1, iCorner2}; }

void KOR2DManipulatorAgent::AddTranslationHandle(std::unique_ptr<KOR2DVisuHandle> iHandle)
{
  if (iHandle)
    _translations.push_back(std::move(iHandle));
}

void KOR2DManipulatorAgent::Add2DScaleHandle(std::unique_ptr<KOR2DVisuHandle> iHandle)
{
  if (iHandle)
    _scales.push_back(std::move(iHandle));
}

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
