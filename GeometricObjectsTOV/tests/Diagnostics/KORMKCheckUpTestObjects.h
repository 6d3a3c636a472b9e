#ifndef KORMKCheckUpTestObjects_h
#define KORMKCheckUpTestObjects_h

#include "KORMK_CHECKUP.h"
#include "Support/KORTOVTestObjects.h"

#include <functional>

// A test object whose check-up records what the test asks.
class KORTOVBrokenObject : public KORTOVTestObject
{
  KORDeclareClass

public:
  void CheckUp(KORMK_CHECKUP* iRun) override
  {
    if (_check)
      _check(iRun, this);
  }

  std::function<void(KORMK_CHECKUP*, KORTOVBrokenObject*)> _check;
};

// A factory whose working container receives broken objects.
class KORMKCheckUpFixture : public KORTOVFactoryFixture
{
protected:
  KORTOVBrokenObject* NewBroken(std::function<void(KORMK_CHECKUP*, KORTOVBrokenObject*)> iCheck)
  {
    auto* object = new KORTOVBrokenObject;
    object->_check = std::move(iCheck);
    object->SetContainerImpl(_working);
    _working->Add(object, 1);
    return object;
  }
};

#endif
