#ifndef KORFEUpdateNotification_h
#define KORFEUpdateNotification_h

#include "KORNotification.h"

#include <string>

// The update an editor object dispatches: it carries the number of the change, so that a change
// reaching an object twice is passed on once.
class KORFEUpdateNotification : public KORNotification
{
public:
  explicit KORFEUpdateNotification(const char* iEventName);
  KORFEUpdateNotification(const KORFEUpdateNotification&) = default;

  std::unique_ptr<KORNotification> Clone() const override;
  const char* GetName() const override { return ClassName(); }

  static const char* ClassName() { return "KORFEUpdateNotification"; }
  const char* IsA() const { return ClassName(); }
  // True for the class' own name and for "KORNotification"; false for null.
  int IsAKindOf(const char* iName) const;

  void SetNotificationNumber(int iNumber) { _number = iNumber; }
  int GetNotificationNumber() const { return _number; }
  const char* GetEventName() const { return _eventName.c_str(); }

private:
  int _number = 0;
  std::string _eventName;
};

#endif
