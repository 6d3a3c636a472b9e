#include "KOR2DManipulatorAgent.h"

KOR2DVisuHandle::KOR2DVisuHandle(KOR2DManipulatorAgent*, const char* iName, int, int, const KORRep* iRep, int,
                                 void*)
  : _name(iName ? iName : ""), _rep(iRep)
{
}

KOR2DManipulatorAgent::KOR2DManipulatorAgent(KORBaseUnknown* iObject)
  : KORDialogAgent("KOR2DManipulatorAgent"), _object(iObject)
{
}

KOR2DManipulatorAgent::~KOR2DManipulatorAgent() = default;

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
