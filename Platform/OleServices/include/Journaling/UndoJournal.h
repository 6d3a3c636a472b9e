#ifndef UndoJournal_h
#define UndoJournal_h

// The undo journal kept beside the session journal: it ends with it when the application quits. Ending
// it is recorded on the session journal recording then (KORIExecLogEnv::Scope); without one there is
// no undo journal and nothing is ended.
class UndoJournal
{
public:
  // 1 when a recording journal took the end, 0 when none was active.
  static int End();
};

#endif
