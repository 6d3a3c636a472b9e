#ifndef KORNotification_h
#define KORNotification_h

#include <memory>

class KORModify;
class KORModifyAttribut;

// A notification of the scene: what a model object tells the visualisations of it. Copied by Clone
// into the logs of the scene.
class KORNotification
{
public:
  virtual ~KORNotification() = default;
  virtual std::unique_ptr<KORNotification> Clone() const = 0;
  // The name of the notification's class.
  virtual const char* GetName() const = 0;
  // The notification as a change of an object (null when it is none), and as a change of graphic
  // properties (null when it is none): the tests of kind callers make without a cast.
  virtual const KORModify* AsModify() const { return nullptr; }
  virtual const KORModifyAttribut* AsModifyAttribut() const { return nullptr; }

protected:
  KORNotification() = default;
  KORNotification(const KORNotification&) = default;
  KORNotification& operator=(const KORNotification&) = default;
};

#endif
