#ifndef KORRecord_h
#define KORRecord_h

// The host's recorder of user sessions, reduced to whether a record is being replayed: dialogs then
// offer widgets a replay can drive in place of the system's own controls. Off unless a test sets it.
class KORRecord
{
public:
  static KORRecord* GetMain();
  int IsReplay() const { return _replay ? 1 : 0; }
  void SetReplay(int iReplay) { _replay = iReplay != 0; }

private:
  bool _replay = false;
};

#endif
