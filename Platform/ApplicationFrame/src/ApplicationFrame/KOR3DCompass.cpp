#include "KOR3DCompass.h"

unsigned long KOR3DCompass::Release()
{
  if (--_count > 0)
    return _count;
  delete this;
  return 0;
}

void KOR3DCompass::SetState(int iState)
{
  _state = iState;
  Modified();
}

void KOR3DCompass::SetAxis(const KORMathAxis& iAxis)
{
  _axis = iAxis;
  Modified();
}

void KOR3DCompass::Move(const KORMathTransformation& iTransformation)
{
  _moves.push_back(iTransformation);
  _axis = iTransformation * _axis;
  Modified();
}

void KOR3DCompass::Destroyed()
{
  if (_destroyedSent)
    return;
  _destroyedSent = true;
  // A subscriber may release the compass from its callback: keep it meanwhile.
  AddRef();
  GetCallbackManager()->DispatchCallbacks(GetDestroyedEventName(), nullptr, this);
  Release();
}

void KOR3DCompass::Modified()
{
  AddRef();
  GetCallbackManager()->DispatchCallbacks(GetModifiedEventName(), nullptr, this);
  Release();
}
