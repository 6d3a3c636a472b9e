#ifndef KORDiaNoEngine_h
#define KORDiaNoEngine_h

// An editor's undo engine, recorded: its availability and how many times it was emptied.
class KORDiaNoEngine
{
public:
  void Empty() { ++_emptied; }
  int GetEmptyCount() const { return _emptied; }
  void SetAvailability(int iAvailable) { _available = iAvailable; }
  int GetAvailability() const { return _available; }

private:
  int _emptied = 0;
  int _available = 1;
};

#endif
