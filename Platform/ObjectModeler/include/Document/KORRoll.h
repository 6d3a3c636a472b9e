#ifndef KORRoll_h
#define KORRoll_h

#include <string>
#include <vector>

class KORTrace;

// The roll trace ("RollSession"): null until a roll command makes it.
extern KORTrace* TraceRoll;

// The roll manager: where the work in progress of the session is kept between autosaves (the roll work
// space, a folder). There is none until one is made. While one lives, a document of type "starter"
// serves KORIBackup: its roll-in writes the other documents of the session beside its own file
// (DOC<n>.roll) and lists them in that file; its roll-out makes them again from there.
class KORRoll
{
public:
  KORRoll(const KORRoll&) = delete;
  KORRoll& operator=(const KORRoll&) = delete;

  // The main roll, null when none.
  static KORRoll* GetMain();
  // Makes the main roll on the folder (replacing one there is).
  static KORRoll* CreateMain(const char* iWorkSpace);
  static void DeleteMain();

  // The folder, empty when none was given.
  const std::string& GetRollWS() const { return _workSpace; }
  // The file of the session's starter document, "DOC1.starter" in the folder; empty without a folder.
  std::string GetStarterPath() const;
  // Milliseconds between two autosaves (0: none): the "TimeRollSetting" of the repository "WarmStart",
  // else 1800000, or 0 when the environment variable QYD_XOT_IN is set.
  static int ReadTimeRollSetting();
  // The session ended: rolling stops.
  void SessionEnd() { _ended = true; }
  bool IsSessionEnded() const { return _ended; }
  // A restore ended (the roll files stay until the next roll-in replaces them).
  void RollOutEnd(int iMode) { _rollOutEnds.push_back(iMode); }
  const std::vector<int>& GetRollOutEnds() const { return _rollOutEnds; }

private:
  explicit KORRoll(const char* iWorkSpace);
  ~KORRoll() = default;

  std::string _workSpace;
  bool _ended = false;
  std::vector<int> _rollOutEnds;
};

#endif
