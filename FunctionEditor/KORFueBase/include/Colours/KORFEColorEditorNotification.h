#ifndef KORFEColorEditorNotification_h
#define KORFEColorEditorNotification_h

#include "KORNotification.h"

// What the colour editor tells its father when the user releases the mouse in one of its fields.
class KORFEColorEditorNotification : public KORNotification
{
public:
  KORFEColorEditorNotification() = default;
  std::unique_ptr<KORNotification> Clone() const override
  {
    return std::make_unique<KORFEColorEditorNotification>(*this);
  }
  const char* GetName() const override { return ClassName(); }
  static const char* ClassName() { return "KORFEColorEditorNotification"; }
  const char* IsA() const { return ClassName(); }
  // True for the class' own name and for "KORNotification"; false for null.
  int IsAKindOf(const char* iName) const;
};

#endif
