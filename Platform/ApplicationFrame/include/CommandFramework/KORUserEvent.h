#ifndef KORUserEvent_h
#define KORUserEvent_h

#include <string>
#include <vector>

class KORCommand;

// What a user does to one widget, as a test feeds it to the event loop. The target is a widget by
// name (the latest one alive with that name) or by pointer (checked alive before delivery).
struct KORUserEvent
{
  enum Kind
  {
    OK,
    Apply,
    Cancel,
    Yes,
    No,
    Close,       // the window's close box
    Activate,    // a push button pressed
    Modify,      // a check or radio button's state, an editor's text, a spinner's value
    Select,      // list or combo lines selected
    DoubleClick  // a list line double-clicked
  };

  Kind kind = OK;
  std::string targetName;
  KORCommand* target = nullptr;
  // Modify: the text of an editor, or "1"/"0" for a check or radio button; Select/DoubleClick: the
  // lines; OK of a file dialog: the files chosen and the filter index.
  std::string text;
  std::vector<int> lines;
  std::vector<std::string> files;
  int filterIndex = 0;

  static KORUserEvent On(const std::string& iTargetName, Kind iKind)
  {
    KORUserEvent event;
    event.kind = iKind;
    event.targetName = iTargetName;
    return event;
  }
};

#endif
