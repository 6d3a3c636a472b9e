#ifndef KORRoll_h
#define KORRoll_h

#include <string>

// The roll manager: where the work in progress of the session is kept between autosaves (the roll work
// space, a folder). There is none until one is made.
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
  // The session ended: rolling stops.
  void SessionEnd() { _ended = true; }
  bool IsSessionEnded() const { return _ended; }

private:
  explicit KORRoll(const char* iWorkSpace) : _workSpace(iWorkSpace ? iWorkSpace : "") {}
  ~KORRoll() = default;

  std::string _workSpace;
  bool _ended = false;
};

#endif
