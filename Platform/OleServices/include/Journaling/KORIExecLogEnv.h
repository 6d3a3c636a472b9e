#ifndef KORIExecLogEnv_h
#define KORIExecLogEnv_h

#include <string>
#include <vector>

// The session journal, recorded only: whether it records, the steps that forbid and allow journaling
// again, the items inserted and its closing. A test switches it on with a KORIExecLogEnv::Scope; it is
// off otherwise.
class KORIExecLogEnv
{
public:
  struct Item
  {
    std::string name;
    std::string object;
  };

  static int IsLogActive();
  static void LogForbidden();
  static void LogAuthorized();
  // 1 while journaling is forbidden (more LogForbidden than LogAuthorized calls).
  static int IsLogForbidden();
  static void InsertLogItem(const std::string& iName, const std::string& iObject);
  static void CloseLog();

  // A journal that records while the scope lives; the former state comes back when it ends.
  class Scope
  {
  public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    const std::vector<Item>& GetItems() const { return _items; }
    int GetCloseCount() const { return _closeCount; }
    // How often the undo journal was ended (UndoJournal::End) while this journal recorded.
    int GetUndoJournalEndCount() const { return _undoJournalEndCount; }

  private:
    friend class KORIExecLogEnv;
    friend class UndoJournal;
    Scope* _former = nullptr;
    std::vector<Item> _items;
    int _forbidden = 0;
    int _closeCount = 0;
    int _undoJournalEndCount = 0;
  };

private:
  friend class UndoJournal;
  // The journal recording now, or null.
  static Scope* Current();
};

#endif
