#ifndef KOROlvCurrentModelScope_h
#define KOROlvCurrentModelScope_h

#include "KOROlvRoutines.h"

// Makes a legacy model current for a scope and gives the former current model back at its end. Valid()
// is false when the model could not be made current; nothing is read then.
class KOROlvCurrentModelScope
{
public:
  explicit KOROlvCurrentModelScope(int iModel)
  {
    int code = 0;
    gimcur(_former, code);
    if (code)
      _former = 0;
    giuchg(iModel, code);
    _valid = code == 0;
  }
  KOROlvCurrentModelScope(const KOROlvCurrentModelScope&) = delete;
  KOROlvCurrentModelScope& operator=(const KOROlvCurrentModelScope&) = delete;
  ~KOROlvCurrentModelScope()
  {
    int code = 0;
    if (_former)
      giuchg(_former, code);
  }
  bool Valid() const { return _valid; }

private:
  int _former = 0;
  bool _valid = false;
};

#endif
