#ifndef KORTOVTestObjects_h
#define KORTOVTestObjects_h

#include "KORITOVObject.h"
#include "KORListPtrKORITOVObject.h"
#include "KORRootContainerTOV.h"
#include "KORTOVContainer.h"
#include "KORTOVObject.h"
#include "KORTOVOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

// A point-like modeler object that can rest on others (its supports) and counts its destructions.
class KORTOVTestObject : public KORTOVObject
{
  KORDeclareClass

public:
  KORTOVTestObject();
  ~KORTOVTestObject() override;

  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int iTypeCode) const override;
  int GetType() const override { return _type; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
  void GetLinksTOV(KORListPtrKORITOVObject& oLinks, KORTOVLinkType iLinkType, KORRawCollint* oTypes,
                   KORListValKORString* oNames) const override;
  void Clear() override;

  // Rests on iSupport (one use of it); Clear gives every use back.
  void Use(KORTOVTestObject* iSupport);
  // Stops resting on iSupport: gives its use back.
  void Unuse(KORTOVTestObject* iSupport);
  // A link that is not counted as a use (for link walks only).
  void Link(KORTOVObject* iOther);
  KORITOVObject* Interface() const { return static_cast<KORITOVObject*>(GetInterface()); }

  static int _Destroyed;
  int _type = 10;

private:
  std::vector<KORITOVObject*> _supports;
  std::vector<KORITOVObject*> _links;
};

// A container that can itself sit in a container's ring.
class KORTOVTestContainer : public KORTOVContainer
{
  KORDeclareClass

public:
  KORTOVTestContainer();
  long GetSize() const override { return static_cast<long>(sizeof(*this)); }
  int IsATypeOf(unsigned int) const override { return 0; }
  int GetType() const override { return 2; }
  void Stream(KORTOVStream&) const override {}
  void UnStream(KORTOVStream&) override {}
};

// Collects the notifications of a factory.
class KORTOVNotificationSink : public KORBaseUnknown
{
public:
  void OnEvent(KORBaseUnknown* iObject, KORTOVObject::KORTOVNotification iKind)
  {
    _objects.push_back(iObject);
    _kinds.push_back(static_cast<int>(iKind));
  }
  static KORTOVObject::KORTOVCallbackMethod Method()
  {
    return static_cast<KORTOVObject::KORTOVCallbackMethod>(&KORTOVNotificationSink::OnEvent);
  }
  std::vector<KORBaseUnknown*> _objects;
  std::vector<int> _kinds;
};

// Captures the modeler's standard and error outputs for the life of the object.
class KORTOVCapturedOutput
{
public:
  KORTOVCapturedOutput()
    : _out(KORTOVOutput::_std_out.SetStream(&_outText)), _err(KORTOVOutput::_std_err.SetStream(&_errText))
  {
  }
  ~KORTOVCapturedOutput()
  {
    KORTOVOutput::_std_out.SetStream(_out);
    KORTOVOutput::_std_err.SetStream(_err);
  }
  std::string Out() const { return _outText.str(); }
  std::string Err() const { return _errText.str(); }

private:
  std::ostringstream _outText;
  std::ostringstream _errText;
  std::ostream* _out;
  std::ostream* _err;
};

// An explicit factory root; objects are made in its implicit (working) container.
class KORTOVFactoryFixture : public ::testing::Test
{
protected:
  void SetUp() override;
  void TearDown() override;

  KORRootContainerTOV* NewRoot();
public:
  static void CloseRoot(KORRootContainerTOV* iRoot);

protected:
  // A new object in iRoot's working container with the next tag.
  KORTOVTestObject* NewObject(KORTOVMode iMode = KORTOVImplicit, KORRootContainerTOV* iRoot = nullptr);
  static bool InRing(KORTOVContainer* iContainer, const KORTOVObject* iObject);

  KORRootContainerTOV* _root = nullptr;
  KORRootContainerTOV* _working = nullptr;
  int _destroyedAtStart = 0;
};

#endif
