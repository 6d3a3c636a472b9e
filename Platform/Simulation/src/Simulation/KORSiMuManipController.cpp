#include "KORSiMuManipController.h"

#include "KORISelectMove3D.h"

#include <algorithm>
#include <vector>

KORImplementClass(KORSiMuManipController, Implementation, KORBaseUnknown, Simulation)

namespace
{
// The live controllers, as the host's manipulation framework lists them.
std::vector<KORSiMuManipController*>& KORSiMuControllers()
{
  static std::vector<KORSiMuManipController*> controllers;
  return controllers;
}
} // namespace

KORSiMuManipController::KORSiMuManipController() { KORSiMuControllers().push_back(this); }

KORSiMuManipController::~KORSiMuManipController()
{
  auto& controllers = KORSiMuControllers();
  controllers.erase(std::remove(controllers.begin(), controllers.end(), this), controllers.end());
  if (KORISelectMove3D* driven = Driven())
  {
    driven->DetachManipulator();
    driven->Release();
  }
}

KORSiMuManipController* KORSiMuManipController::GetManipController(KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? iObject->GetImpl(0) : nullptr;
  if (!implementation)
    return nullptr;
  for (KORSiMuManipController* controller : KORSiMuControllers())
  {
    if (controller->_object && controller->_object->GetImpl(0) == implementation)
      return controller;
  }
  return nullptr;
}

KORISelectMove3D* KORSiMuManipController::Driven() const
{
  KORISelectMove3D_var driven(_object.GetPointer());
  KORISelectMove3D* answer = driven;
  if (answer)
    answer->AddRef();
  return answer;
}

void KORSiMuManipController::SetObject(KORBaseUnknown* iObject)
{
  if (KORISelectMove3D* driven = Driven())
  {
    driven->DetachManipulator();
    driven->Release();
  }
  _object = nullptr;
  if (!iObject)
    return;
  // One controller per object: another one lets go of it.
  if (KORSiMuManipController* other = GetManipController(iObject))
    other->SetObject(nullptr);
  _object = iObject;
  if (KORISelectMove3D* driven = Driven())
  {
    driven->AttachManipulator(this);
    driven->Release();
  }
}

void KORSiMuManipController::SetPosition(const KORMathAxis& iAxis, KORISelectMove3D*)
{
  _axis = iAxis;
  ++_setPositions;
}

void KORSiMuManipController::Follow(const KORMathTransformation* iTransformation)
{
  if (iTransformation)
    _axis = *iTransformation * _startAxis;
}

void KORSiMuManipController::BeginManipulation(const KORMathTransformation* iTransformation)
{
  _startAxis = _axis;
  Follow(iTransformation);
  if (KORISelectMove3D* driven = Driven())
  {
    driven->BeginMove(iTransformation);
    driven->Release();
  }
}

void KORSiMuManipController::Step(const KORMathTransformation* iTransformation)
{
  Follow(iTransformation);
  if (KORISelectMove3D* driven = Driven())
  {
    driven->Move(iTransformation);
    driven->Release();
  }
}

void KORSiMuManipController::EndManipulation(const KORMathTransformation* iTransformation)
{
  Follow(iTransformation);
  if (KORISelectMove3D* driven = Driven())
  {
    driven->EndMove(iTransformation);
    driven->Release();
  }
}
