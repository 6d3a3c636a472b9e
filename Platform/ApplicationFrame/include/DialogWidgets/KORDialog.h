#ifndef KORDialog_h
#define KORDialog_h

#include "KORCommand.h"
#include "KORUnicodeString.h"

#include <initializer_list>
#include <string>
#include <vector>

// A widget: a command made with a parent, a name and style bits, that records what it would show
// (title, icon, visibility, sensitivity, layout) instead of drawing it. A widget deletes its children
// with it. Its texts come from the resource file of the window it is in, by key, unless code sets
// them; a missing key gives an empty text, on which callers fall back to their own.
//
// Visibility 2 shows, 4 hides (windows start hidden, other widgets shown); sensitivity 8 enables, 16
// disables. A user's action reaches only a widget shown and enabled with all its parents.
class KORDialog : public KORCommand
{
public:
  struct Attachment
  {
    bool horizontal;
    int line;
    int code;
    std::vector<KORDialog*> widgets;
  };

  KORDialog(KORDialog* iParent, const char* iName, unsigned long iStyle = 0);
  ~KORDialog() override;

  KORDialog* GetDialogParent() const { return _parent; }
  const std::vector<KORDialog*>& GetChildren() const { return _children; }
  unsigned long GetStyle() const { return _style; }
  virtual bool IsWindow() const { return false; }

  void SetTitle(const KORUnicodeString& iTitle);
  // The title code set, else the resource "<name>.Title" (a window's own: "Title").
  KORUnicodeString GetTitle() const;
  void SetIconName(const char* iIconName) { _iconName = iIconName ? iIconName : ""; }
  const std::string& GetIconName() const { return _iconName; }
  virtual void SetVisibility(int iVisibility);
  int GetVisibility() const { return _visibility; }
  void SetSensitivity(int iSensitivity) { _sensitivity = iSensitivity; }
  int GetSensitivity() const { return _sensitivity; }
  // Shown (or enabled) with every parent.
  bool IsShown() const;
  bool IsUsable() const;

  // The resource file of level iLevel (0: the class's own name; further levels: its bases', empty past
  // the last). Overridden by dialogs with resources of their own.
  virtual std::string GetResourceFilename(int iLevel) const;
  // The text of the key in the resource files of the window this widget is in, level 0 first; empty
  // when no file has it (see HasResourceKey).
  KORUnicodeString GetResourceValueFromKey(const char* iKey) const;
  // The same telling a missing key from an empty text: 1 found (oText set), 0 missing (oText kept).
  int GetResourceValueFromKey(const char* iKey, KORUnicodeString& oText) const;
  int HasResourceKey(const char* iKey) const;

  void SetHorizontalAttachment(int iLine, int iCode, std::initializer_list<KORDialog*> iWidgets);
  void SetVerticalAttachment(int iLine, int iCode, std::initializer_list<KORDialog*> iWidgets);
  void Attach4Sides(KORDialog* iWidget);
  const std::vector<Attachment>& GetAttachments() const { return _attachments; }

  KORNotification* GetWindCloseNotification() const;

  bool ReceiveUserEvent(const KORUserEvent& iEvent) override;

protected:
  // Sends a notification of this widget to its subscribers and up to its fathers.
  void Send(KORNotification* iNotification);
  // The event once the widget is known usable; the base handles the close box of windows.
  virtual bool HandleUserEvent(const KORUserEvent& iEvent);
  const KORDialog* GetWindow() const;

private:
  bool FindResource(const char* iKey, std::string& oText) const;

  KORDialog* _parent;
  std::vector<KORDialog*> _children;
  unsigned long _style;
  KORUnicodeString _title;
  bool _titleSet = false;
  std::string _iconName;
  int _visibility;
  int _sensitivity = 8;
  std::vector<Attachment> _attachments;
};

#endif
